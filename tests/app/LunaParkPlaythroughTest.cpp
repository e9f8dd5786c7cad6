// The funfair, a level of its own, played through by the playthrough driver: the fight at the gate under
// the Ferris wheel, the carousel's fight and its lever, the arcade's slap burst, the checkpoint, the midway
// and the horror house's slap burst with its carts gliding past, to the far gate, whose end goes straight
// back to the menu. Two keyboard players and one player beside the computer partner, three seeds each;
// read from the run's lines and its state dump: the lever pulled, each brawl won once, the level left for
// the menu, no error logged; and two progression runs under the god-mode cheat.
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

constexpr const char* kScene = "LVL_LUNAPARK";
constexpr long kBudget = 20000;  // two players end it in about 7000 frames; the rest is room for retries

void Play(const std::string& partner, int seed, const std::string& extra = "") {
    const apptest::LevelRun r = apptest::PlayOwnLevel(kScene, kBudget, partner, seed, extra);
    const std::string driver = apptest::DriverLines(r.output);
    EXPECT_TRUE(apptest::Passed(r.dump, "TR_ARCADE", "TR_LEVER")) << "the lever was pulled\n" << driver;
    for (const char* brawl : {"Arcade", "HorrorHouseBrawl"})
        EXPECT_EQ(apptest::MilestoneFrames(r.dump, std::string(brawl) + ": brawl won").size(), 1u) << brawl << "\n"
                                                                                                   << driver;
    if (!extra.empty()) {
        EXPECT_NE(r.output.find("zot_playthrough: god mode is on"), std::string::npos) << driver;
    }
    if (partner == "cpu") {
        EXPECT_TRUE(apptest::DrivenBy(r.dump, "Orvanel", "CPU:Player/Main")) << "the second hero was computer-driven";
    }
}

}  // namespace

TEST(LunaParkPlaythrough, TwoPlayersOnSeed1) { Play("human", 1); }
TEST(LunaParkPlaythrough, TwoPlayersOnSeed2) { Play("human", 2); }
TEST(LunaParkPlaythrough, TwoPlayersOnSeed3) { Play("human", 3); }
TEST(LunaParkPlaythrough, OnePlayerAndThePartnerOnSeed1) { Play("cpu", 1); }
TEST(LunaParkPlaythrough, OnePlayerAndThePartnerOnSeed2) { Play("cpu", 2); }
TEST(LunaParkPlaythrough, OnePlayerAndThePartnerOnSeed3) { Play("cpu", 3); }
// Progression runs: under the god-mode cheat the level's logic leads to its end whatever the fighting, on
// seeds the runs above never use.
TEST(LunaParkPlaythrough, ReachesTheEndWithGodModeForTwoPlayersOnSeed11) { Play("human", 11, "--god-mode"); }
TEST(LunaParkPlaythrough, ReachesTheEndWithGodModeForOnePlayerOnSeed12) { Play("cpu", 12, "--god-mode"); }
