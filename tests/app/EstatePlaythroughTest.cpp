// The third story level, the poacher's estate, played through by the playthrough driver: the drive, the
// garden's boxers, the stable doors, the cages and the checkpoint, to the level-complete screen; on three
// seeds for two players and for one player beside the computer partner. The level after it is the
// agency's training centre.
#include <gtest/gtest.h>

#include "StoryLevelRun.h"

namespace {

// Runs on seeds 1-3 end in a third to a half of the budget, which leaves room for the two retries the
// driver takes.
const apptest::StoryLevel kEstate{"LVL03_ESTATE", 20000};

}  // namespace

// One entry each, so that the six long runs spread over the test processes.
TEST(EstatePlaythrough, TwoPlayersOnSeed1) { apptest::PlayTheLevel(kEstate, "human", 1); }
TEST(EstatePlaythrough, TwoPlayersOnSeed2) { apptest::PlayTheLevel(kEstate, "human", 2); }
TEST(EstatePlaythrough, TwoPlayersOnSeed3) { apptest::PlayTheLevel(kEstate, "human", 3); }
TEST(EstatePlaythrough, OnePlayerAndThePartnerOnSeed1) { apptest::PlayWithTheComputerPartner(kEstate, 1); }
TEST(EstatePlaythrough, OnePlayerAndThePartnerOnSeed2) { apptest::PlayWithTheComputerPartner(kEstate, 2); }
TEST(EstatePlaythrough, OnePlayerAndThePartnerOnSeed3) { apptest::PlayWithTheComputerPartner(kEstate, 3); }
