// The second story level played through by the playthrough driver (zot_playthrough): from the start of
// the market to the level-complete screen, for two keyboard players and for one player beside the
// computer partner, on six seeds each and within a frame budget, passing its set pieces on the way:
// the push box set on its outline, the charged blow that launches the captain, the see-saw hammered,
// the bench carried by both heroes, the lifts ridden up to the gallery (which blocks their levers) and
// down again, and the warehouse climbed to the exit on its roof. The board throws the agile hero up the
// fish hall's wall, whether a player or the computer partner stands on it; beside the computer partner,
// the partner's own route breaks the crates and lets the long ladder down.
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

// Runs on seeds 1-6 ended between about 7,300 and 14,200 frames, most after one or two retries from the
// game-over menu; the budget leaves room for both retries the driver takes.
const apptest::StoryLevel kMarket{"LVL02_MARKET", 20000, false, {}};

bool Said(const apptest::LevelRun& r, const std::string& line) {
    return r.output.find("zot_playthrough: market: " + line) != std::string::npos;
}

void ExpectTheSetPieces(const apptest::LevelRun& r) {
    EXPECT_TRUE(Said(r, "push box placed on its outline")) << apptest::DriverLines(r.output);
    EXPECT_TRUE(Said(r, "charged-attack lesson launched the captain")) << apptest::DriverLines(r.output);
    EXPECT_TRUE(Said(r, "lifts ridden up to the gallery and down again")) << apptest::DriverLines(r.output);
    EXPECT_TRUE(Said(r, "see-saw threw the agile hero up the wall")) << apptest::DriverLines(r.output);
    EXPECT_TRUE(Said(r, "bench carried by both heroes")) << apptest::DriverLines(r.output);
    EXPECT_TRUE(Said(r, "both heroes climbed onto the warehouse roof")) << apptest::DriverLines(r.output);
}

void PlayWithTwoPlayers(int seed) {
    const apptest::LevelRun r = apptest::PlayTheLevel(kMarket, "human", seed);
    ExpectTheSetPieces(r);
}

void PlayWithTheComputerPartner(int seed) {
    const apptest::LevelRun r = apptest::PlayWithTheComputerPartner(kMarket, seed);
    ExpectTheSetPieces(r);
    // The warehouse route's script drove him, not the driver.
    EXPECT_TRUE(apptest::DrivenBy(r.dump, "Orvanel", "CPU:Common/ScriptDelegate")) << apptest::DriverLines(r.output);
}

}  // namespace

// One entry each, so that the twelve long runs spread over the test processes.
TEST(MarketPlaythrough, TwoPlayersOnSeed1) { PlayWithTwoPlayers(1); }
TEST(MarketPlaythrough, TwoPlayersOnSeed2) { PlayWithTwoPlayers(2); }
TEST(MarketPlaythrough, TwoPlayersOnSeed3) { PlayWithTwoPlayers(3); }
TEST(MarketPlaythrough, TwoPlayersOnSeed4) { PlayWithTwoPlayers(4); }
TEST(MarketPlaythrough, TwoPlayersOnSeed5) { PlayWithTwoPlayers(5); }
TEST(MarketPlaythrough, TwoPlayersOnSeed6) { PlayWithTwoPlayers(6); }
TEST(MarketPlaythrough, OnePlayerAndThePartnerOnSeed1) { PlayWithTheComputerPartner(1); }
TEST(MarketPlaythrough, OnePlayerAndThePartnerOnSeed2) { PlayWithTheComputerPartner(2); }
TEST(MarketPlaythrough, OnePlayerAndThePartnerOnSeed3) { PlayWithTheComputerPartner(3); }
TEST(MarketPlaythrough, OnePlayerAndThePartnerOnSeed4) { PlayWithTheComputerPartner(4); }
TEST(MarketPlaythrough, OnePlayerAndThePartnerOnSeed5) { PlayWithTheComputerPartner(5); }
TEST(MarketPlaythrough, OnePlayerAndThePartnerOnSeed6) { PlayWithTheComputerPartner(6); }
