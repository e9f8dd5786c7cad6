// The first story level played through by the playthrough driver (zot_playthrough): from the start of the
// village through the captain fight at the harbour to the level-complete screen, for two keyboard players
// and for one player beside the computer partner, on six seeds each and within a frame budget. The
// outcome is read from the state dump: the level's end reached, no error logged, both heroes on their
// feet, no enemy standing, both button lessons passed, the throw lesson's achievement earned, and the
// crane's achievement granted exactly when the crane spared the players. A short fixed key log checks the
// input path alone: keys answer the first lesson, walk a hero and make him punch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "StoryLevelRun.h"

namespace fs = std::filesystem;

namespace {

// With the lessons and the captain, the runs on seeds 1-6 end between about 6,900 and 16,800 frames (the
// throw lesson takes longest beside the partner: its players wait out the throws; the partner's runs
// retry the captain once); the budget leaves room for another retry. A run still playing at the budget
// stops and fails with the driver's account of where it stood. The throw lesson writes its achievement
// to the error log.
const apptest::StoryLevel kVillage{"LVL01_VILLAGE", 24000, false, {" MINIGAME ACHIEVEMENT "}};

bool Achieved(const eng::Json& dump, const char* id) {
    const eng::Json achievements = dump.is_object() ? dump["achievements"] : eng::Json();
    return achievements.is_array() && std::find(achievements.begin(), achievements.end(), id) != achievements.end();
}

apptest::LevelRun PlayTheVillage(const std::string& partner, int seed) {
    const apptest::LevelRun r = apptest::PlayTheLevel(kVillage, partner, seed);
    const std::string driver = apptest::DriverLines(r.output);
    // The first lesson after the opening hands over to the street fight once both heroes have struck,
    // and the block lesson before the fountain to its fight once both heroes have blocked.
    EXPECT_TRUE(apptest::Passed(r.dump, "EG_STREET", "TR_SWITCHLESSON")) << driver;
    EXPECT_TRUE(apptest::Passed(r.dump, "EG_FOUNTAIN", "TR_BLOCKLESSON")) << driver;
    // The throw lesson past the fountain is played, and the driver keeps its heroes clear of every throw:
    // the lesson's achievement is earned on every run.
    EXPECT_TRUE(apptest::Passed(r.dump, "MG_THROWTUTORIAL", "EG_FOUNTAIN")) << driver;
    EXPECT_TRUE(Achieved(r.dump, "ACHIEVEMENT_01")) << driver;
    // The captain fight at the harbour, begun from its checkpoint, is played to the captain's exit. Its
    // crane phase grants its achievement when the crane never hit a player's hero: in the last try, or
    // in an earlier one that got through the crane before the heroes fell.
    const long lastTry = apptest::PassedAt(r.dump, "BF_CAPTAIN", "TR_CAPTAIN", -1, true);
    if (lastTry < 0) {
        ADD_FAILURE() << "the captain fight never began\n" << driver;
        return r;
    }
    EXPECT_TRUE(apptest::PhaseSeen(r.dump, "MINIBOSS00_CAPTAIN", 2, lastTry)) << "the captain left\n" << driver;
    const std::vector<long> hits = apptest::MilestoneFrames(r.dump, "crane hit a player");
    const bool spared = hits.empty() || hits.back() < lastTry;
    const std::vector<long> granted = apptest::MilestoneFrames(r.dump, "achievement ACHIEVEMENT_03");
    const bool earlier = !granted.empty() && granted.front() < lastTry;
    EXPECT_EQ(Achieved(r.dump, "ACHIEVEMENT_03"), spared || earlier) << driver;
    return r;
}

void PlayWithTheComputerPartner(int seed) {
    const apptest::LevelRun r = PlayTheVillage("cpu", seed);
    EXPECT_TRUE(apptest::DrivenBy(r.dump, "Orvanel", "CPU:Player/Main")) << "the second hero was computer-driven";
    // The first lesson has the player take over each hero in turn with the switch button, the block
    // lesson hands him the hero who has to block, and the throw lesson the second hero for its second
    // wave; each gives the first one back at its end.
    const long lesson = apptest::PassedAt(r.dump, "TR_SWITCHLESSON");
    ASSERT_GE(lesson, 0);
    EXPECT_FALSE(apptest::DrivenBy(r.dump, "Orvanel", "PLAYER:", lesson)) << "no human drove the second hero";
    EXPECT_TRUE(apptest::DrivenBy(r.dump, "Orvanel", "PLAYER:")) << "but in the lessons";
}

}  // namespace

// One entry each, so that the twelve long runs spread over the test processes.
TEST(VillagePlaythrough, TwoPlayersOnSeed1) { PlayTheVillage("human", 1); }
TEST(VillagePlaythrough, TwoPlayersOnSeed2) { PlayTheVillage("human", 2); }
TEST(VillagePlaythrough, TwoPlayersOnSeed3) { PlayTheVillage("human", 3); }
TEST(VillagePlaythrough, TwoPlayersOnSeed4) { PlayTheVillage("human", 4); }
TEST(VillagePlaythrough, TwoPlayersOnSeed5) { PlayTheVillage("human", 5); }
TEST(VillagePlaythrough, TwoPlayersOnSeed6) { PlayTheVillage("human", 6); }
TEST(VillagePlaythrough, OnePlayerAndThePartnerOnSeed1) { PlayWithTheComputerPartner(1); }
TEST(VillagePlaythrough, OnePlayerAndThePartnerOnSeed2) { PlayWithTheComputerPartner(2); }
TEST(VillagePlaythrough, OnePlayerAndThePartnerOnSeed3) { PlayWithTheComputerPartner(3); }
TEST(VillagePlaythrough, OnePlayerAndThePartnerOnSeed4) { PlayWithTheComputerPartner(4); }
TEST(VillagePlaythrough, OnePlayerAndThePartnerOnSeed5) { PlayWithTheComputerPartner(5); }
TEST(VillagePlaythrough, OnePlayerAndThePartnerOnSeed6) { PlayWithTheComputerPartner(6); }

// The input path alone: once the opening has played, the scripted keys answer the first lesson's prompts
// with both heroes, then walk the first hero to the right and punch, as his logged input and his place in
// the dump show.
TEST(VillageInput, ScriptedKeysWalkAHeroAndMakeHimPunch) {
    const std::string script = apptest::InputScript("village_input.txt");
    const apptest::LevelRun r =
        apptest::RunLevel("LVL01_VILLAGE", apptest::ZotExecutable(),
                          "--seed 1 --frames 1560 --input " + apptest::ShellQuote(script), "keys");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(apptest::Passed(r.dump, "EG_STREET", "TR_SWITCHLESSON")) << "the lesson was answered";
    EXPECT_NE(r.output.find("QUAB[PLAYER:0 x=1 "), std::string::npos) << "the walk reached the hero's input";
    EXPECT_NE(r.output.find("QUAB[PLAYER:0 x=0 z=0 run=OFF a0=DOWN"), std::string::npos) << "so did the punch";
    EXPECT_NE(r.output.find("BeginAttack on buttonRelease"), std::string::npos) << "and he struck";
    ASSERT_TRUE(r.dump.is_object() && r.dump["characters"].is_array());
    EXPECT_EQ(r.dump.value("errors", -1), 0);
    bool found = false;
    for (const eng::Json& c : r.dump["characters"]) {
        if (c.value("name", "") != "Quab") continue;
        found = true;
        EXPECT_GT(c["position"][0].get<double>(), 0.0) << "from -1, where he starts";
    }
    EXPECT_TRUE(found);
}
