// The fourth story level, the agency's training centre, played through by the playthrough driver: the
// training hall with its dummies, the shooting range, the checkpoint, the showers (the trainees' bodies
// kept until the water gets them off) and the locker room, to the level-complete screen; on six seeds
// for two players and for one player beside the computer partner. Chinatown follows it.
#include <gtest/gtest.h>

#include "StoryLevelRun.h"

namespace {

// Runs end in a quarter to a half of the budget, which leaves room for the two retries the
// driver takes.
const apptest::StoryLevel kCia{"LVL04_CIA", 20000, false, {}};

}  // namespace

// One entry each, so that the twelve long runs spread over the test processes.
TEST(CiaPlaythrough, TwoPlayersOnSeed1) { apptest::PlayTheLevel(kCia, "human", 1); }
TEST(CiaPlaythrough, TwoPlayersOnSeed2) { apptest::PlayTheLevel(kCia, "human", 2); }
TEST(CiaPlaythrough, TwoPlayersOnSeed3) { apptest::PlayTheLevel(kCia, "human", 3); }
TEST(CiaPlaythrough, TwoPlayersOnSeed4) { apptest::PlayTheLevel(kCia, "human", 4); }
TEST(CiaPlaythrough, TwoPlayersOnSeed5) { apptest::PlayTheLevel(kCia, "human", 5); }
TEST(CiaPlaythrough, TwoPlayersOnSeed6) { apptest::PlayTheLevel(kCia, "human", 6); }
TEST(CiaPlaythrough, OnePlayerAndThePartnerOnSeed1) { apptest::PlayWithTheComputerPartner(kCia, 1); }
TEST(CiaPlaythrough, OnePlayerAndThePartnerOnSeed2) { apptest::PlayWithTheComputerPartner(kCia, 2); }
TEST(CiaPlaythrough, OnePlayerAndThePartnerOnSeed3) { apptest::PlayWithTheComputerPartner(kCia, 3); }
TEST(CiaPlaythrough, OnePlayerAndThePartnerOnSeed4) { apptest::PlayWithTheComputerPartner(kCia, 4); }
TEST(CiaPlaythrough, OnePlayerAndThePartnerOnSeed5) { apptest::PlayWithTheComputerPartner(kCia, 5); }
TEST(CiaPlaythrough, OnePlayerAndThePartnerOnSeed6) { apptest::PlayWithTheComputerPartner(kCia, 6); }
