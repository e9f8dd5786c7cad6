// The seventh story level, the bowling hall, played through by the playthrough driver: the bar with its
// bartender and pool player, the lanes where the balls keep rolling into the pins and the henchman door
// opens, the arcade corner, the pulley lift, the statues and the rotating platform, up through the door at
// the top of the stairs onto the roof, and the chimney sweep's fight there: his strikes from the chimneys,
// his fight on the roof, his helicopter's drops and its crash, to the level-complete screen. Two keyboard
// players and one player beside the computer partner, six seeds each; the outcome is read from the state
// dump: the level's end reached, no error logged but the strike's own line, both heroes on their feet, no
// enemy standing, both heroes through the roof's door (the partner after his partner), the sweep beaten on
// the roof and his helicopter come, hit, and the fight won. It is the configuration's last level for now.
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

// An enemy thrown into a pin set writes the strike's achievement line to the error log on purpose. A run
// takes about half the budget; the rest is room for the driver's retries.
const apptest::StoryLevel kBowling{"LVL07_BOWLING", 45000, false, {" STRIKE ACHIEVEMENT ", " ACHIEVEMENT EASTER EGG "}};

void Play(const std::string& partner, int seed) {
    const apptest::LevelRun r = partner == "cpu" ? apptest::PlayWithTheComputerPartner(kBowling, seed)
                                                 : apptest::PlayTheLevel(kBowling, partner, seed);
    // The roof's floor lies apart from the hall's: its trigger, which waits for both heroes, saw them both
    // come up through the door.
    EXPECT_TRUE(apptest::Passed(r.dump, "TR_CHECKPOINT_ROOF", "TR_ON_ROOF")) << "both heroes through the roof's door";
    EXPECT_TRUE(apptest::PhaseSeen(r.dump, "BOSS04_CHIMNEYSWEEP", 1))
        << "the sweep beaten on the roof, the helicopter came";
    EXPECT_TRUE(apptest::Reached(r.dump, "helicopter hit")) << "a hot dog was thrown back at the helicopter";
    EXPECT_TRUE(apptest::FightWon(r.dump, "BOSS04_CHIMNEYSWEEP")) << "the roof fight was won";
}

}  // namespace

// One entry each, so that the twelve long runs spread over the test processes.
TEST(BowlingPlaythrough, TwoPlayersOnSeed1) { Play("human", 1); }
TEST(BowlingPlaythrough, TwoPlayersOnSeed2) { Play("human", 2); }
TEST(BowlingPlaythrough, TwoPlayersOnSeed3) { Play("human", 3); }
TEST(BowlingPlaythrough, TwoPlayersOnSeed4) { Play("human", 4); }
TEST(BowlingPlaythrough, TwoPlayersOnSeed5) { Play("human", 5); }
TEST(BowlingPlaythrough, TwoPlayersOnSeed6) { Play("human", 6); }
TEST(BowlingPlaythrough, OnePlayerAndThePartnerOnSeed1) { Play("cpu", 1); }
TEST(BowlingPlaythrough, OnePlayerAndThePartnerOnSeed2) { Play("cpu", 2); }
TEST(BowlingPlaythrough, OnePlayerAndThePartnerOnSeed3) { Play("cpu", 3); }
TEST(BowlingPlaythrough, OnePlayerAndThePartnerOnSeed4) { Play("cpu", 4); }
TEST(BowlingPlaythrough, OnePlayerAndThePartnerOnSeed5) { Play("cpu", 5); }
TEST(BowlingPlaythrough, OnePlayerAndThePartnerOnSeed6) { Play("cpu", 6); }
