// The eighth story level, the theatre, played through by the playthrough driver: the foyer with the alien
// that hurls the props, the backstage under the falling sandbags with the alien that takes over a hero's
// mind, the stage elevator lowered by both heroes turning its two cranks together, the stalls' fight
// beside the pulley, the checkpoint in the wings and the theatre fight against the alien through its four
// phases, to the level-complete screen; on six seeds for two players and for one player beside the
// computer partner. It is the configuration's last level for now.
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

// A human never hit by a sandbag writes the sacks' achievement line to the error log on purpose.
const apptest::StoryLevel kTheater{"LVL08_THEATER", 40000, false, {" SACKS ACHIEVEMENT "}};

void Play(const std::string& partner, int seed) {
    const apptest::LevelRun r = partner == "cpu" ? apptest::PlayWithTheComputerPartner(kTheater, seed)
                                                 : apptest::PlayTheLevel(kTheater, partner, seed);
    EXPECT_TRUE(apptest::Passed(r.dump, "EG_STALLS", "TR_STALLS")) << "the heroes got past the scenery flat";
    EXPECT_TRUE(apptest::Passed(r.dump, "BF_BOSS05_THEATER")) << "the theatre fight was played";
}

}  // namespace

// One entry each, so that the twelve long runs spread over the test processes.
TEST(TheaterPlaythrough, TwoPlayersOnSeed1) { Play("human", 1); }
TEST(TheaterPlaythrough, TwoPlayersOnSeed2) { Play("human", 2); }
TEST(TheaterPlaythrough, TwoPlayersOnSeed3) { Play("human", 3); }
TEST(TheaterPlaythrough, TwoPlayersOnSeed4) { Play("human", 4); }
TEST(TheaterPlaythrough, TwoPlayersOnSeed5) { Play("human", 5); }
TEST(TheaterPlaythrough, TwoPlayersOnSeed6) { Play("human", 6); }
TEST(TheaterPlaythrough, OnePlayerAndThePartnerOnSeed1) { Play("cpu", 1); }
TEST(TheaterPlaythrough, OnePlayerAndThePartnerOnSeed2) { Play("cpu", 2); }
TEST(TheaterPlaythrough, OnePlayerAndThePartnerOnSeed3) { Play("cpu", 3); }
TEST(TheaterPlaythrough, OnePlayerAndThePartnerOnSeed4) { Play("cpu", 4); }
TEST(TheaterPlaythrough, OnePlayerAndThePartnerOnSeed5) { Play("cpu", 5); }
TEST(TheaterPlaythrough, OnePlayerAndThePartnerOnSeed6) { Play("cpu", 6); }
