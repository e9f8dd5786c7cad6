// The sixth story level, the sport centre, played through by the playthrough driver: the lobby's fans,
// the gym's boxers, the long bench carried by both heroes to its marks, the fight at the stadium turnstile
// (walked through; an enemy thrown into it is whirled and spat out, see SportCentreTurnstileTest), the
// checkpoint at the players' tunnel and the football fight against Wembric through its three phases (the
// pitch, the run with the ball, the last wave), to the level-complete screen; on six seeds for two
// players and for one player beside the computer partner.
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

// Runs end in a sixth to a half of the budget, which leaves room for the two retries the
// driver takes.
const apptest::StoryLevel kSportCentre{"LVL06_SPORTCENTER", 40000, false, {}};

void Play(const std::string& partner, int seed) {
    const apptest::LevelRun r = partner == "cpu" ? apptest::PlayWithTheComputerPartner(kSportCentre, seed)
                                                 : apptest::PlayTheLevel(kSportCentre, partner, seed);
    for (const char* hero : {"Quab", "Orvanel"})
        EXPECT_TRUE(apptest::Reached(r.dump, std::string("coop interaction: ") + hero))
            << hero << " took hold of the bench";
    EXPECT_TRUE(apptest::PhaseSeen(r.dump, "BOSS03_FOOTBALL", 1)) << "the football run was played";
    EXPECT_TRUE(apptest::FightWon(r.dump, "BOSS03_FOOTBALL")) << "the last wave was beaten";
}

}  // namespace

// One entry each, so that the twelve long runs spread over the test processes.
TEST(SportCentrePlaythrough, TwoPlayersOnSeed1) { Play("human", 1); }
TEST(SportCentrePlaythrough, TwoPlayersOnSeed2) { Play("human", 2); }
TEST(SportCentrePlaythrough, TwoPlayersOnSeed3) { Play("human", 3); }
TEST(SportCentrePlaythrough, TwoPlayersOnSeed4) { Play("human", 4); }
TEST(SportCentrePlaythrough, TwoPlayersOnSeed5) { Play("human", 5); }
TEST(SportCentrePlaythrough, TwoPlayersOnSeed6) { Play("human", 6); }
TEST(SportCentrePlaythrough, OnePlayerAndThePartnerOnSeed1) { Play("cpu", 1); }
TEST(SportCentrePlaythrough, OnePlayerAndThePartnerOnSeed2) { Play("cpu", 2); }
TEST(SportCentrePlaythrough, OnePlayerAndThePartnerOnSeed3) { Play("cpu", 3); }
TEST(SportCentrePlaythrough, OnePlayerAndThePartnerOnSeed4) { Play("cpu", 4); }
TEST(SportCentrePlaythrough, OnePlayerAndThePartnerOnSeed5) { Play("cpu", 5); }
TEST(SportCentrePlaythrough, OnePlayerAndThePartnerOnSeed6) { Play("cpu", 6); }
