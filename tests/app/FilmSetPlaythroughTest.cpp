// The film set, a level of its own, played through by the playthrough driver: the street set's fight,
// the café's slap burst, the barrels-and-branches set (its wall closes the street: the heroes climb up
// the scaffold's ladder and down the far one while barrels roll at them), the checkpoint and the
// backlot's fight beside the barman's stand, the tram stop's stretch, the extras leaping from the
// container, and the beer and sausages contest in the canteen, whose win ends the level back at the
// menu. Two keyboard players and one player beside the computer partner (who plays his lane of the
// contest himself and must be beaten), three seeds each; read from the run's lines and its state dump:
// the climbs, the contest won by a player's hero, the scene after the level loading, no error.
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

constexpr const char* kScene = "LVL_SET_draft";
constexpr long kBudget = 45000;

void Play(const std::string& partner, int seed, const std::string& extra = "") {
    const apptest::LevelRun r = apptest::PlayOwnLevel(kScene, kBudget, partner, seed, extra);
    const std::string driver = apptest::DriverLines(r.output);
    ASSERT_TRUE(r.dump.is_object()) << driver;
    const bool quabWon = apptest::Reached(r.dump, "beer contest: Quab wins");
    const bool orvanelWon = apptest::Reached(r.dump, "beer contest: Orvanel wins");
    EXPECT_TRUE(quabWon || orvanelWon) << "the contest was decided\n" << driver;
    for (const char* reached : {"Cafe: brawl won", "barman fights", "barman calms"})
        EXPECT_TRUE(apptest::Reached(r.dump, reached)) << reached << "\n" << driver;
    EXPECT_TRUE(apptest::Passed(r.dump, "TR_CONTAINER", "TR_TRAM_END")) << driver;
    EXPECT_TRUE(apptest::Passed(r.dump, "TR_BEER", "MG_CONTAINER")) << driver;
    // The set's wall closes the street: each hero goes up one ladder and down the other.
    EXPECT_GE(apptest::MilestoneFrames(r.dump, "ladder: floor").size(), 2u) << driver;
    EXPECT_GE(apptest::MilestoneFrames(r.dump, "ladder: roof").size(), 2u) << driver;
    if (partner == "cpu") {
        EXPECT_TRUE(quabWon) << "the player's hero beat the computer\n" << driver;
    }
    EXPECT_EQ(r.dump.value("errors", -1), 0) << driver;
    // The film set is in no story chain: its end goes back to the menu, through the loading screen.
    const std::string after = r.dump.value("scene", "");
    EXPECT_TRUE(after == "LOADING" || after == "MENU") << after << "\n" << driver;
    std::printf("[ %s ] partner %s, seed %d: %s", kScene, partner.c_str(), seed, driver.c_str());
}

}  // namespace

TEST(FilmSetPlaythrough, TwoPlayersOnSeed1) { Play("human", 1); }
TEST(FilmSetPlaythrough, TwoPlayersOnSeed2) { Play("human", 2); }
TEST(FilmSetPlaythrough, TwoPlayersOnSeed3) { Play("human", 3); }
TEST(FilmSetPlaythrough, OnePlayerAndThePartnerOnSeed1) { Play("cpu", 1); }
TEST(FilmSetPlaythrough, OnePlayerAndThePartnerOnSeed2) { Play("cpu", 2); }
TEST(FilmSetPlaythrough, OnePlayerAndThePartnerOnSeed3) { Play("cpu", 3); }

// Progression runs: under the god-mode cheat the level's logic leads to its end whatever the fighting, on
// seeds the runs above never use.
TEST(FilmSetPlaythrough, ReachesTheEndWithGodModeForTwoPlayersOnSeed11) { Play("human", 11, "--god-mode"); }
TEST(FilmSetPlaythrough, ReachesTheEndWithGodModeForOnePlayerOnSeed12) { Play("cpu", 12, "--god-mode"); }
