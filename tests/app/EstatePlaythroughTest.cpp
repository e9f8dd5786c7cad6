// The third story level, the poacher's estate, played through by the playthrough driver: the drive, the
// garden's boxers, the stable doors, the cages and the checkpoint, then the poacher's fight in all its
// phases (the cages and the lion, the ring, the bulldozer chase, the ending) to the level-complete screen;
// on six seeds for two players and for one player beside the computer partner. The level after it is
// the agency's training centre.
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

// Runs end in about a third of the budget, which leaves room for the two retries the driver
// takes (a retry in the fight begins it again, at the chase once that was reached).
const apptest::StoryLevel kEstate{"LVL03_ESTATE", 45000, false, {}};

// The level's end lies past the poacher's fight: the run went through its chase and its ending.
void PlayThroughTheFight(const std::string& partner, int seed) {
    const apptest::LevelRun r = partner == "cpu" ? apptest::PlayWithTheComputerPartner(kEstate, seed)
                                                 : apptest::PlayTheLevel(kEstate, partner, seed);
    EXPECT_TRUE(apptest::PhaseSeen(r.dump, "BOSS01_POACHER", 2)) << "the chase";
    EXPECT_TRUE(apptest::PhaseSeen(r.dump, "BOSS01_POACHER", 3)) << "the ending";
}

}  // namespace

// One entry each, so that the twelve long runs spread over the test processes.
TEST(EstatePlaythrough, TwoPlayersOnSeed1) { PlayThroughTheFight("human", 1); }
TEST(EstatePlaythrough, TwoPlayersOnSeed2) { PlayThroughTheFight("human", 2); }
TEST(EstatePlaythrough, TwoPlayersOnSeed3) { PlayThroughTheFight("human", 3); }
TEST(EstatePlaythrough, TwoPlayersOnSeed4) { PlayThroughTheFight("human", 4); }
TEST(EstatePlaythrough, TwoPlayersOnSeed5) { PlayThroughTheFight("human", 5); }
TEST(EstatePlaythrough, TwoPlayersOnSeed6) { PlayThroughTheFight("human", 6); }
TEST(EstatePlaythrough, OnePlayerAndThePartnerOnSeed1) { PlayThroughTheFight("cpu", 1); }
TEST(EstatePlaythrough, OnePlayerAndThePartnerOnSeed2) { PlayThroughTheFight("cpu", 2); }
TEST(EstatePlaythrough, OnePlayerAndThePartnerOnSeed3) { PlayThroughTheFight("cpu", 3); }
TEST(EstatePlaythrough, OnePlayerAndThePartnerOnSeed4) { PlayThroughTheFight("cpu", 4); }
TEST(EstatePlaythrough, OnePlayerAndThePartnerOnSeed5) { PlayThroughTheFight("cpu", 5); }
TEST(EstatePlaythrough, OnePlayerAndThePartnerOnSeed6) { PlayThroughTheFight("cpu", 6); }
