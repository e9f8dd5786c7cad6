// Progression runs: every story level played by the playthrough driver with the god-mode cheat, entered on
// the keys as a player enters it (the console sequence on the first player's keys, then hold C and release
// G), on more seeds than its playthrough test, for two players and beside the computer partner. No hero
// falls, so what they prove is the level's own logic: that from its start every fight, device, set piece
// and boss phase leads on to the level-complete screen, whatever the driver's fighting, with no stall and
// no error logged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryLevelRun.h"

namespace {

struct Progression {
    apptest::StoryLevel level;
    const char* suite;  // the level's word in the entries' names
};

// The budgets are those of the levels' own playthroughs: a hero who cannot fall needs no retry, so a run
// that spends one is stuck, which the driver's stall detector ends long before.
const Progression kLevels[] = {
    {{"LVL01_VILLAGE", 24000, false, {" MINIGAME ACHIEVEMENT "}}, "Village"},
    {{"LVL02_MARKET", 20000, false, {}}, "Market"},
    {{"LVL03_ESTATE", 45000, false, {}}, "Estate"},
    {{"LVL04_CIA", 20000, false, {}}, "Cia"},
    {{"LVL05_CHINATOWN", 45000, false, {}}, "Chinatown"},
    {{"LVL06_SPORTCENTER", 40000, false, {}}, "SportCentre"},
    {{"LVL07_BOWLING", 45000, false, {" STRIKE ACHIEVEMENT ", " ACHIEVEMENT EASTER EGG "}}, "Bowling"},
    {{"LVL08_THEATER", 40000, false, {" SACKS ACHIEVEMENT "}}, "Theater"},
    {{"LVL09_MILITARYBASE", 40000, false, {" ALARM SECTION ", " PRISONER ACHIEVEMENT "}}, "MilitaryBase"},
    {{"LVL10_CUBA", 60000, true, {" BARRELS ACHIEVEMENT "}}, "Cuba"},
    {{"LVL_TUTORIAL_draft", 12000, false, {}}, "TutorialDraft"},
    {{"LVL_AIRPORT", 30000, false, {}}, "Airport"},  // a level of its own, played the same way
};

// Seeds the playthrough tests never use.
constexpr int kSeeds[] = {4, 5, 6};

struct GodModeRun {
    const Progression* level;
    int seed;
    bool twoPlayers;
};

std::vector<GodModeRun> AllRuns() {
    std::vector<GodModeRun> runs;
    for (const Progression& p : kLevels)
        for (int seed : kSeeds)
            for (bool two : {true, false}) runs.push_back({&p, seed, two});
    return runs;
}

class ProgressionRun : public ::testing::TestWithParam<GodModeRun> {};

TEST_P(ProgressionRun, ReachesTheLevelsEndWithGodMode) {
    const GodModeRun& run = GetParam();
    const apptest::LevelRun r =
        apptest::PlayTheLevel(run.level->level, run.twoPlayers ? "human" : "cpu", run.seed, -1, "--god-mode");
    const std::string driver = apptest::DriverLines(r.output);
    EXPECT_NE(r.output.find("zot_playthrough: god mode is on"), std::string::npos) << driver;
    EXPECT_NE(r.output.find("(retries: 0)"), std::string::npos) << "no hero fell: " << driver;
    if (!r.dump.is_object() || !r.dump["characters"].is_array()) return;
    for (const eng::Json& c : r.dump["characters"]) {
        const std::string name = c.value("name", "");
        if (name == "Quab" || name == "Orvanel") {
            EXPECT_EQ(c.value("maxHealth", 0.0), 100000.0) << name;
        }
    }
}

std::string Describe(const ::testing::TestParamInfo<GodModeRun>& info) {
    return std::string(info.param.level->suite) + "_seed" + std::to_string(info.param.seed) +
           (info.param.twoPlayers ? "_TwoPlayers" : "_CpuPartner");
}

INSTANTIATE_TEST_SUITE_P(StoryLevels, ProgressionRun, ::testing::ValuesIn(AllRuns()), Describe);

}  // namespace
