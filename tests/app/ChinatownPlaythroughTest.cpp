// The Chinatown level played through by the playthrough driver (zot_playthrough): from the street's first
// ninjas, past the kick poles, the yellow pipe and the gardener, through the second fight and the shadow
// theatre to the checkpoint before the office, up into the office and through its fight's four phases,
// the boss's escape last, to the level-complete screen. Two keyboard players and one player beside the
// computer partner, six seeds each, within a frame budget; the outcome is read from the state dump: the
// level's end reached, no error logged, both heroes on their feet, no enemy standing, the shadow theatre
// and the office fight played.
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

// Runs end in about half the budget; the rest is room for the two retries the driver takes.
const apptest::StoryLevel kChinatown{"LVL05_CHINATOWN", 45000, false, {}};

void Play(const std::string& partner, int seed) {
    const apptest::LevelRun r = partner == "cpu" ? apptest::PlayWithTheComputerPartner(kChinatown, seed)
                                                 : apptest::PlayTheLevel(kChinatown, partner, seed);
    EXPECT_TRUE(apptest::Reached(r.dump, "shadow stage: Orvanel")) << "the agile hero went on the shadow stage";
    EXPECT_TRUE(apptest::FightWon(r.dump, "BOSS02_CHINATOWN")) << "the office fight was won";
}

}  // namespace

// One entry each, so that the twelve long runs spread over the test processes.
TEST(ChinatownPlaythrough, TwoPlayersOnSeed1) { Play("human", 1); }
TEST(ChinatownPlaythrough, TwoPlayersOnSeed2) { Play("human", 2); }
TEST(ChinatownPlaythrough, TwoPlayersOnSeed3) { Play("human", 3); }
TEST(ChinatownPlaythrough, TwoPlayersOnSeed4) { Play("human", 4); }
TEST(ChinatownPlaythrough, TwoPlayersOnSeed5) { Play("human", 5); }
TEST(ChinatownPlaythrough, TwoPlayersOnSeed6) { Play("human", 6); }
TEST(ChinatownPlaythrough, OnePlayerAndThePartnerOnSeed1) { Play("cpu", 1); }
TEST(ChinatownPlaythrough, OnePlayerAndThePartnerOnSeed2) { Play("cpu", 2); }
TEST(ChinatownPlaythrough, OnePlayerAndThePartnerOnSeed3) { Play("cpu", 3); }
TEST(ChinatownPlaythrough, OnePlayerAndThePartnerOnSeed4) { Play("cpu", 4); }
TEST(ChinatownPlaythrough, OnePlayerAndThePartnerOnSeed5) { Play("cpu", 5); }
TEST(ChinatownPlaythrough, OnePlayerAndThePartnerOnSeed6) { Play("cpu", 6); }
