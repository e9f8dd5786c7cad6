// The dune-buggy race "LVL_DUNEBUGGY" played through by the playthrough driver: two laps against the
// computer buggies, for two players and for one, three seeds each. A run passes when a human buggy is on
// the race board among the first three with its time, the same time (in hundredths of a second) is on the
// race's leaderboard, the race goes on to the menu by itself, and nothing was logged as an error. The first
// two-player seed plays under the sanitizers and draws its frames; the others play in the optimized driver.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "StoryLevelRun.h"

namespace {

void Race(const std::string& partner, int seed) {
    const bool drawn = seed == 1 && partner == "human";
    if (drawn) setenv("ZOT_PLAYTHROUGH_DRAW_EVERY", "4", 1);
    const apptest::LevelRun r = apptest::RunLevel(
        "LVL_DUNEBUGGY", drawn ? std::string(apptest::PlaythroughExecutable()) : apptest::OptimizedPlaythrough(),
        "--partner " + partner + " --seed " + std::to_string(seed) + " --frames 9000",
        "race-" + partner + std::to_string(seed), -1, drawn);
    unsetenv("ZOT_PLAYTHROUGH_DRAW_EVERY");
    const std::string driver = apptest::DriverLines(r.output);
    EXPECT_EQ(r.code, 0) << driver;
    ASSERT_TRUE(r.dump.is_object()) << driver;
    EXPECT_EQ(r.dump.value("errors", -1), 0) << driver;
    EXPECT_NE(r.output.find("zot_playthrough: the level was complete"), std::string::npos) << driver;
    // "1st - P1 - 0:36.28": a human among the first three, and his time.
    std::smatch line;
    const std::regex board("race board line ([123]) \"(1st|2nd|3rd) - P1 - (\\d+):(\\d\\d)\\.(\\d\\d)\"");
    ASSERT_TRUE(std::regex_search(r.output, line, board)) << driver;
    const long hundredths = std::stol(line[3]) * 6000 + std::stol(line[4]) * 100 + std::stol(line[5]);
    if (partner == "human") {
        EXPECT_TRUE(std::regex_search(r.output, std::regex("race board line [123] \"(1st|2nd|3rd) - P2 - ")))
            << "the second player's buggy raced too\n"
            << driver;
    } else {
        EXPECT_EQ(r.output.find(" - P2 - "), std::string::npos) << "one player drives one buggy\n" << driver;
    }
    // The board shows the time the clock face shows, truncated to hundredths; the board may round a
    // hundredth differently from the face.
    std::smatch score;
    ASSERT_TRUE(std::regex_search(r.output, score, std::regex("leaderboard LVL_DUNEBUGGY rank 1 \"[^\"]*\" (\\d+)")))
        << driver;
    EXPECT_NEAR(std::stol(score[1]), hundredths, 1) << driver;
    EXPECT_TRUE(apptest::Reached(r.dump, "next level")) << "the race went on by itself\n" << driver;
    std::printf("[ LVL_DUNEBUGGY ] partner %s, seed %d: %s", partner.c_str(), seed, driver.c_str());
}

}  // namespace

TEST(DuneBuggyPlaythrough, TwoPlayersOnSeed1) { Race("human", 1); }
TEST(DuneBuggyPlaythrough, TwoPlayersOnSeed2) { Race("human", 2); }
TEST(DuneBuggyPlaythrough, TwoPlayersOnSeed3) { Race("human", 3); }
TEST(DuneBuggyPlaythrough, OnePlayerOnSeed1) { Race("cpu", 1); }
TEST(DuneBuggyPlaythrough, OnePlayerOnSeed2) { Race("cpu", 2); }
TEST(DuneBuggyPlaythrough, OnePlayerOnSeed3) { Race("cpu", 3); }
