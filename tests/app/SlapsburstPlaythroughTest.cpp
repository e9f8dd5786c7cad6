// The slap-burst test level, played by the playthrough driver from its start to its end: the heroes walk
// into the base game, are taken straight into the direct one, walk into the café's, are taken into the
// saloon's brawl, walk into the container yard's, the arcade's (after its mini-boss and queue have been
// and gone) and the horror house's, and every brawl is won by hammering the attack buttons while the
// power bar shows. Two keyboard players and one player beside the computer partner, three seeds each;
// read from the run's lines and its state dump: each brawl won once, the level complete, no error logged.
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

constexpr const char* kScene = "LVL_SLAPSBURSTTEST";
constexpr long kBudget = 9000;  // the walk takes about 3200 frames with two players, 3900 with the partner

void Play(const std::string& partner, int seed) {
    const bool drawn = seed == 1 && partner == "human";
    if (drawn) setenv("ZOT_PLAYTHROUGH_DRAW_EVERY", "4", 1);
    const apptest::LevelRun r = apptest::RunLevel(
        kScene, drawn ? std::string(ZOT_PLAYTHROUGH_EXECUTABLE) : apptest::OptimizedPlaythrough(),
        "--partner " + partner + " --seed " + std::to_string(seed) + " --frames " + std::to_string(kBudget),
        partner + std::to_string(seed), -1, drawn);
    unsetenv("ZOT_PLAYTHROUGH_DRAW_EVERY");
    const std::string driver = apptest::DriverLines(r.output);
    EXPECT_EQ(r.code, 0) << driver;
    EXPECT_NE(r.output.find("zot_playthrough: the level was complete"), std::string::npos) << driver;
    for (const char* game : {"MG_SLAPSBURST", "MG_SLAPSBURST_DIRECT", "MG_PELOTACAFE", "MG_SALOON", "MG_CONTAINER",
                             "MG_ARCADE", "MG_HORRORHOUSE"}) {
        const std::string won = std::string(game) + ": the brawl is won";
        const auto at = r.output.find(won);
        EXPECT_NE(at, std::string::npos) << won << "\n" << driver;
        if (at != std::string::npos) EXPECT_EQ(r.output.find(won, at + 1), std::string::npos) << "won twice: " << game;
    }
    if (drawn) {
        EXPECT_GT(r.screenshotBytes, 0u);
    }
    ASSERT_TRUE(r.dump.is_object()) << driver;
    EXPECT_EQ(r.dump.value("errors", -1), 0) << driver;
    std::printf("[ %s ] partner %s, seed %d: %s", kScene, partner.c_str(), seed, driver.c_str());
}

}  // namespace

TEST(SlapsburstPlaythrough, OnePlayerBesideThePartnerOnSeed1) { Play("cpu", 1); }
TEST(SlapsburstPlaythrough, OnePlayerBesideThePartnerOnSeed2) { Play("cpu", 2); }
TEST(SlapsburstPlaythrough, OnePlayerBesideThePartnerOnSeed3) { Play("cpu", 3); }
TEST(SlapsburstPlaythrough, TwoPlayersOnSeed1) { Play("human", 1); }
TEST(SlapsburstPlaythrough, TwoPlayersOnSeed2) { Play("human", 2); }
TEST(SlapsburstPlaythrough, TwoPlayersOnSeed3) { Play("human", 3); }
