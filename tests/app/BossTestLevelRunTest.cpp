// The boss fights' test levels on their other runs: each fight's test (tests/game/bosses/) plays its test
// level in process under the sanitizers on seed 1 for two players, and looks inside the fight as it goes;
// seeds 2-3 for two players and seeds 1-3 beside the computer partner play here, in zot_playthrough (the
// optimized one where there is one, ZOT_OPTIMIZED_PLAYTHROUGH) over the tests' content, with the same
// frame budget, retries and difficulty as in process. Read from the run's lines and its state dump: the
// level complete, every phase of the fight named as it began, the first of them first, no error logged, and
// beside the partner the second hero driven by the computer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "StoryLevelRun.h"

namespace {

struct BossTestLevel {
    const char* scene;
    const char* word;  // the level's word in the entries' names, as in its in-process test's suite
    long frameBudget;
    int retries;  // game overs retried from the checkpoint before the fight, as a player would
    int phases;   // the fight's phases, each played from 0 on
};

const BossTestLevel kLevels[] = {
    {"LVL_ROOFTEST", "RoofTestLevel", 45000, 3, 2},       {"LVL_CLONETEST", "CloneTestLevel", 60000, 3, 4},
    {"LVL_OFFICETEST", "OfficeTestLevel", 30000, 0, 4},   {"LVL_THEATERTEST", "TheaterTestLevel", 30000, 2, 4},
    {"LVL_POACHERTEST", "PoacherTestLevel", 40000, 0, 4},
};

struct ChildRun {
    const BossTestLevel* level;
    int seed;
    bool twoPlayers;
};

// Every run but the first for two players, which plays in process.
std::vector<ChildRun> AllRuns() {
    std::vector<ChildRun> runs;
    for (const BossTestLevel& l : kLevels) {
        for (int seed : {2, 3}) runs.push_back({&l, seed, true});
        for (int seed : {1, 2, 3}) runs.push_back({&l, seed, false});
    }
    return runs;
}

class BossTestLevelRun : public ::testing::TestWithParam<ChildRun> {};

TEST_P(BossTestLevelRun, EveryPhaseToTheLevelEnd) {
    const ChildRun& run = GetParam();
    const BossTestLevel& level = *run.level;
    // The tests' scenes sit beside the game's content, in tests/content.
    const std::filesystem::path overlay =
        std::filesystem::path(apptest::ContentDir()).parent_path() / "tests" / "content";
    setenv("ZOT_PLAYTHROUGH_OVERLAY", overlay.c_str(), 1);
    setenv("ZOT_PLAYTHROUGH_RETRIES", std::to_string(level.retries).c_str(), 1);
    const std::string partner = run.twoPlayers ? "human" : "cpu";
    const apptest::LevelRun r = apptest::RunLevel(level.scene, apptest::OptimizedPlaythrough(),
                                                  "--partner " + partner + " --seed " + std::to_string(run.seed) +
                                                      " --frames " + std::to_string(level.frameBudget),
                                                  partner + std::to_string(run.seed));
    unsetenv("ZOT_PLAYTHROUGH_RETRIES");
    unsetenv("ZOT_PLAYTHROUGH_OVERLAY");
    const std::string driver = apptest::DriverLines(r.output);
    std::printf("[ %s ] partner %s, seed %d: %s", level.scene, partner.c_str(), run.seed, driver.c_str());

    EXPECT_EQ(r.code, 0) << driver;
    if (!run.twoPlayers) apptest::ExpectTheComputerPartner(r.dump);
    EXPECT_NE(r.output.find("zot_playthrough: the level was complete"), std::string::npos) << driver;
    ASSERT_TRUE(r.dump.is_object()) << "no state dump\n" << driver;
    EXPECT_EQ(r.dump.value("gameState", ""), "LEVELCOMPLETE") << driver;
    EXPECT_EQ(r.dump.value("errors", -1), 0) << driver;
    // In the order they began: a retry begins the checkpoint's phase again.
    const std::vector<int> named = apptest::PhasesSeen(r.dump);
    ASSERT_FALSE(named.empty()) << "no phase of the fight began\n" << driver;
    EXPECT_EQ(named.front(), 0) << "the fight began at its first phase\n" << driver;
    for (int phase = 0; phase < level.phases; ++phase)
        EXPECT_NE(std::find(named.begin(), named.end(), phase), named.end()) << "phase " << phase << " never came\n"
                                                                             << driver;
}

std::string Describe(const ::testing::TestParamInfo<ChildRun>& info) {
    return std::string(info.param.level->word) + "_seed" + std::to_string(info.param.seed) +
           (info.param.twoPlayers ? "_TwoPlayers" : "_CpuPartner");
}

INSTANTIATE_TEST_SUITE_P(OtherRuns, BossTestLevelRun, ::testing::ValuesIn(AllRuns()), Describe);

}  // namespace
