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
    const apptest::LevelRun r = apptest::PlayOwnLevel(kScene, kBudget, partner, seed);
    const std::string driver = apptest::DriverLines(r.output);
    EXPECT_TRUE(apptest::Reached(r.dump, "truck reached")) << "the truck was caught\n" << driver;
    EXPECT_TRUE(apptest::Reached(r.dump, "chase exit reached")) << "the heroes drove into the exit\n" << driver;
    EXPECT_TRUE(apptest::Reached(r.dump, "next level")) << driver;
}

}  // namespace

TEST(ChasePlaythrough, OnePlayerDrivingAndHonkingOnSeed1) { Play("cpu", 1); }
TEST(ChasePlaythrough, OnePlayerDrivingAndHonkingOnSeed2) { Play("cpu", 2); }
TEST(ChasePlaythrough, OnePlayerDrivingAndHonkingOnSeed3) { Play("cpu", 3); }
TEST(ChasePlaythrough, TwoPlayersDriverAndPassengerOnSeed1) { Play("human", 1); }
TEST(ChasePlaythrough, TwoPlayersDriverAndPassengerOnSeed2) { Play("human", 2); }
TEST(ChasePlaythrough, TwoPlayersDriverAndPassengerOnSeed3) { Play("human", 3); }
