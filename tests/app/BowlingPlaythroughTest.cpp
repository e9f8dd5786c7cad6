// The seventh story level's first half, the bowling hall, played through by the playthrough driver: the
// bar with its bartender and pool player, the lanes where the balls keep rolling into the pins and the
// henchman door opens, the arcade corner, the pulley lift, the statues and the rotating platform, to the
// checkpoint before the roof, where it ends for now. Two keyboard players and one player beside the
// computer partner, three seeds each; the outcome is read from the state dump: the level's end reached,
// no error logged but the strike's own line, both heroes on their feet, no enemy standing. It is the
// configuration's last level for now.
#include <gtest/gtest.h>

#include "StoryLevelRun.h"

namespace {

// An enemy thrown into a pin set writes the strike's achievement line to the error log on purpose.
const apptest::StoryLevel kBowling{"LVL07_BOWLING", 30000, false, " STRIKE ACHIEVEMENT "};

}  // namespace

// One entry each, so that the six long runs spread over the test processes.
TEST(BowlingPlaythrough, TwoPlayersOnSeed1) { apptest::PlayTheLevel(kBowling, "human", 1); }
TEST(BowlingPlaythrough, TwoPlayersOnSeed2) { apptest::PlayTheLevel(kBowling, "human", 2); }
TEST(BowlingPlaythrough, TwoPlayersOnSeed3) { apptest::PlayTheLevel(kBowling, "human", 3); }
TEST(BowlingPlaythrough, OnePlayerAndThePartnerOnSeed1) { apptest::PlayWithTheComputerPartner(kBowling, 1); }
TEST(BowlingPlaythrough, OnePlayerAndThePartnerOnSeed2) { apptest::PlayWithTheComputerPartner(kBowling, 2); }
TEST(BowlingPlaythrough, OnePlayerAndThePartnerOnSeed3) { apptest::PlayWithTheComputerPartner(kBowling, 3); }
