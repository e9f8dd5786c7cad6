// The airport, a level of its own, played through by the playthrough driver: the terminal's fight, the
// apron's self-scrolling stretch with the gang coming at the heroes from ahead, the hangar, and past the
// checkpoint the boss fight on the runway, where the bikes are struck down, their riders and the men on
// foot fought, and the heroes climb onto the parked bikes; then the plane chase on motorcycles, won before
// its countdown runs out. Two keyboard players and one player beside the computer partner, three seeds
// each; read from the state dump (the level's end reached, no error logged, both heroes on their feet, no
// enemy standing) and from the run's lines (both heroes mounted, the plane reached).
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

const apptest::StoryLevel kAirport{"LVL_AIRPORT", 30000, false, {}};

void Play(const std::string& partner, int seed) {
    const apptest::LevelRun r = partner == "cpu" ? apptest::PlayWithTheComputerPartner(kAirport, seed)
                                                 : apptest::PlayTheLevel(kAirport, partner, seed);
    for (const char* hero : {"Quab on his bike", "Orvanel on his bike"})
        EXPECT_TRUE(apptest::Reached(r.dump, hero)) << hero << ": the hero mounted his bike";
    EXPECT_TRUE(apptest::Reached(r.dump, "bike wrecked")) << "a bike the gang sent was wrecked";
    EXPECT_TRUE(apptest::Reached(r.dump, "plane reached")) << "the plane chase was won";
}

}  // namespace

TEST(AirportPlaythrough, TwoPlayersOnSeed1) { Play("human", 1); }
TEST(AirportPlaythrough, TwoPlayersOnSeed2) { Play("human", 2); }
TEST(AirportPlaythrough, TwoPlayersOnSeed3) { Play("human", 3); }
TEST(AirportPlaythrough, OnePlayerAndThePartnerOnSeed1) { Play("cpu", 1); }
TEST(AirportPlaythrough, OnePlayerAndThePartnerOnSeed2) { Play("cpu", 2); }
TEST(AirportPlaythrough, OnePlayerAndThePartnerOnSeed3) { Play("cpu", 3); }
