// The car chase, a level of its own, driven by the playthrough driver from the opening to the exit: the
// heroes' car weaves through the traffic, catches the truck before the road works, stays with it to the
// end of the street, and the exit's guide takes the car off the street and loads the menu through the
// loading screen. Two keyboard players (the first drives, the second works the horn, nitro and super
// horn) and one player doing both, three seeds each; read from the run's lines and its state dump: the
// truck reached, the heroes' car in the exit, the scene after the chase loading, no error logged.
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

constexpr const char* kScene = "LVL_CHASE";
constexpr long kBudget = 9000;  // the chase takes about 4100 frames, its exit's guide included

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
    EXPECT_NE(r.output.find("Chase: the truck is reached"), std::string::npos) << "the truck was caught\n" << driver;
    EXPECT_NE(r.output.find(" COLLISION WITH HORNS CAR"), std::string::npos) << "the heroes drove into the exit\n"
                                                                              << driver;
    EXPECT_NE(r.output.find("---->NEXT LEVEL"), std::string::npos) << driver;
    if (drawn) {
        EXPECT_GT(r.screenshotBytes, 0u);
    }
    ASSERT_TRUE(r.dump.is_object()) << driver;
    EXPECT_EQ(r.dump.value("errors", -1), 0) << driver;
    // The chase is in no story chain: its exit goes back to the menu, through the loading screen.
    const std::string after = r.dump.value("scene", "");
    EXPECT_TRUE(after == "LOADING" || after == "MENU") << after;
    std::printf("[ %s ] partner %s, seed %d: %s", kScene, partner.c_str(), seed, driver.c_str());
}

}  // namespace

TEST(ChasePlaythrough, OnePlayerDrivingAndHonkingOnSeed1) { Play("cpu", 1); }
TEST(ChasePlaythrough, OnePlayerDrivingAndHonkingOnSeed2) { Play("cpu", 2); }
TEST(ChasePlaythrough, OnePlayerDrivingAndHonkingOnSeed3) { Play("cpu", 3); }
TEST(ChasePlaythrough, TwoPlayersDriverAndPassengerOnSeed1) { Play("human", 1); }
TEST(ChasePlaythrough, TwoPlayersDriverAndPassengerOnSeed2) { Play("human", 2); }
TEST(ChasePlaythrough, TwoPlayersDriverAndPassengerOnSeed3) { Play("human", 3); }
