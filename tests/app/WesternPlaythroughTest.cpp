// The western, a level of its own, played through by the playthrough driver: the bridge crossing (the
// barrel dragged onto its mark, the climb onto it, the swing along the beams over the bank), the saloon's
// brawl, the two duels, the fights on the main street and at the station, and the train chase on
// horseback, whose boarding goes straight back to the menu. Two keyboard players and one player beside
// the computer partner, five seeds each; read from the run's lines and its state dump: the crossing made,
// the brawl and both duels won, the train boarded, the level left for the menu, no error logged; and two
// progression runs under the god-mode cheat.
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

constexpr const char* kScene = "LVL_WESTERN_draft";
constexpr long kBudget = 30000;  // two players end it in about 9000 to 13000 frames; the rest is room for retries

void Play(const std::string& partner, int seed, const std::string& extra = "") {
    const apptest::LevelRun r = apptest::PlayOwnLevel(kScene, kBudget, partner, seed, extra);
    const std::string driver = apptest::DriverLines(r.output);
    // Logic items passed, each from the one before it, and the set pieces' own steps.
    struct Step {
        const char* from;
        const char* to;
        const char* what;
    };
    const Step steps[] = {
        {"TR_TOWN", "MG_SALOON", "the river was crossed"},
        {"DUEL_1", "TR_MAINSTREET", "the first duel was won"},
        {"DUEL_2", "TR_CHECKPOINT_STATION", "the second duel was won"},
    };
    for (const Step& s : steps) EXPECT_TRUE(apptest::Passed(r.dump, s.to, s.from)) << s.what << "\n" << driver;
    EXPECT_TRUE(apptest::Reached(r.dump, "MG_SALOON: brawl won")) << "the saloon brawl was won\n" << driver;
    EXPECT_TRUE(apptest::Reached(r.dump, "CHASE: train boarded")) << "the train was boarded\n" << driver;
    if (!extra.empty()) {
        EXPECT_NE(r.output.find("zot_playthrough: god mode is on"), std::string::npos) << driver;
    }
    if (partner == "cpu") {
        EXPECT_TRUE(apptest::DrivenBy(r.dump, "Orvanel", "CPU:Player/MG_WesternBridgeAI_Orvanel"))
            << "the second hero was computer-driven, on the crossing's own chart";
    }
}

struct Run {
    const char* name;
    const char* partner;
    int seed;
    const char* extra;
};

// Progression runs under the god-mode cheat close the table: the level's logic leads to its end whatever
// the fighting, on seeds the other runs never use.
const Run kRuns[] = {
    {"TwoPlayersOnSeed1", "human", 1, ""},
    {"TwoPlayersOnSeed2", "human", 2, ""},
    {"TwoPlayersOnSeed3", "human", 3, ""},
    {"TwoPlayersOnSeed4", "human", 4, ""},
    {"TwoPlayersOnSeed5", "human", 5, ""},
    {"OnePlayerAndThePartnerOnSeed1", "cpu", 1, ""},
    {"OnePlayerAndThePartnerOnSeed2", "cpu", 2, ""},
    {"OnePlayerAndThePartnerOnSeed3", "cpu", 3, ""},
    {"OnePlayerAndThePartnerOnSeed4", "cpu", 4, ""},
    {"OnePlayerAndThePartnerOnSeed5", "cpu", 5, ""},
    {"ReachesTheEndWithGodModeForTwoPlayersOnSeed11", "human", 11, "--god-mode"},
    {"ReachesTheEndWithGodModeForOnePlayerOnSeed12", "cpu", 12, "--god-mode"},
};

class WesternPlaythrough : public ::testing::TestWithParam<Run> {};

TEST_P(WesternPlaythrough, PlaysToTheEnd) { Play(GetParam().partner, GetParam().seed, GetParam().extra); }

INSTANTIATE_TEST_SUITE_P(Runs, WesternPlaythrough, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<Run>& info) { return std::string(info.param.name); });

}  // namespace
