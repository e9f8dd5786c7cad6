// The progress document: next levels, unlocks, checkpoints, flags, attack records, the move of an older
// save into newer defaults, and a saved scene name the build does not have.
#include "game/save/SaveTestSupport.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/ContentPath.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Game.h"
#include "game/core/StoryBoard.h"
#include "game/save/GameConfig.h"
#include "game/save/Options.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/screens/boards/GUILevelSelection.h"

using zot::GameConfig;
using zot::Serializer;

namespace {

// "LVLnn_NAME": two digits, an underscore and a name in capitals (a hand-written check: GCC 12 warns
// inside <regex> under the sanitizers).
bool IsStoryLevelName(const std::string& name) {
    if (name.size() < 7 || name.compare(0, 3, "LVL") != 0 || name[5] != '_') return false;
    if (!std::isdigit(static_cast<unsigned char>(name[3])) || !std::isdigit(static_cast<unsigned char>(name[4])))
        return false;
    for (std::size_t i = 6; i < name.size(); ++i)
        if (name[i] < 'A' || name[i] > 'Z') return false;
    return true;
}

// Three levels in story order; the shipped defaults' version, so the loader takes it as saved.
const char* kProgress =
    "<GameConfig version=\"1\">"
    "<Level ID=\"L1\" sceneName=\"LVL_TESTBED\" unlocked=\"true\" nextLevelID=\"L2\">"
    "<Checkpoints><LevelCheckpoint ID=\"0\" unlocked=\"true\" name=\"TR_START\" />"
    "<LevelCheckpoint ID=\"1\" name=\"TR_A\" /><LevelCheckpoint ID=\"2\" name=\"TR_B\" /></Checkpoints></Level>"
    "<Level ID=\"L2\" sceneName=\"LVL_CAMERA_draft\" nextLevelID=\"L3\"><Checkpoints /></Level>"
    "<Level ID=\"L3\" sceneName=\"MAIN\"><Checkpoints><LevelCheckpoint ID=\"0\" /></Checkpoints></Level>"
    "<Flag ID=\"F1\">yes</Flag>"
    "<AttackGroup character=\"Quab\">"
    "<Attack ID=\"PUNCH\" names=\"A,B, C,,  ,D ,\" />"
    "<Attack ID=\"KICK\" names=\"Kick\" />"
    "</AttackGroup>"
    "</GameConfig>";

class GameConfigTest : public test::SaveFixture {
protected:
    // How many levels the shipped defaults list: the story grows level by level.
    static std::size_t ShippedLevels() {
        std::ifstream in(eng::Resources::Find("Settings/GAMECONFIG_MOBILE"));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t n = 0;
        for (std::size_t at = text.find("<Level "); at != std::string::npos; at = text.find("<Level ", at + 1)) ++n;
        return n;
    }
    GameConfig* Load(const std::string& text) {
        store.SetString("GAMECONFIG_MOBILE", text);
        StartManager();
        GameConfig::Empty();
        return GameConfig::instance();
    }
};

TEST_F(GameConfigTest, NextLevelFollowsTheStoryAndEndsWithNone) {
    GameConfig* g = Load(kProgress);
    struct Case {
        const char* from;
        const char* next;
        const char* logged;
    };
    const Case cases[] = {
        {"L1", "L2", nullptr},
        {"L2", "L3", nullptr},
        {"L3", nullptr, " NOT FOUND IN GAMECONFIG"},  // the last level: its empty next ID, then the text
        {"NOPE", nullptr, "NOPE NOT FOUND IN GAMECONFIG"},
    };
    for (const Case& c : cases) {
        errors.clear();
        GameConfig::Level* next = g->GetNextLevel(c.from);
        if (c.next) {
            ASSERT_TRUE(next) << c.from;
            EXPECT_EQ(next->ID, c.next);
            EXPECT_TRUE(errors.empty()) << c.from;
        } else {
            EXPECT_EQ(next, nullptr) << c.from;
            ASSERT_EQ(errors.size(), 1u) << c.from;
            EXPECT_EQ(errors[0], c.logged);
        }
    }
    EXPECT_EQ(g->GetLevelBySceneName("LVL_CAMERA_draft"), g->GetLevelByID("L2"));
    EXPECT_EQ(g->GetLevelBySceneName("LVL_NOWHERE"), nullptr);
}

// The scene flow asks for the level after the one being played: the last one has none and the menu
// follows, which is the plan and no error; a level named but missing still is one.
TEST_F(GameConfigTest, TheSceneAfterALevelIsItsSuccessorOrTheMenu) {
    GameConfig* g = Load(kProgress);
    struct Case {
        const char* scene;
        const char* target;
        std::size_t errors;
    };
    const Case cases[] = {
        {"LVL_TESTBED", "LVL_CAMERA_draft", 0},
        {"MAIN", "MENU", 0},         // L3, the last level
        {"LVL_NOWHERE", "MENU", 0},  // not a level of the story
    };
    for (const Case& c : cases) {
        errors.clear();
        eng::World::SetActiveScene(eng::World::CreateScene(c.scene));
        EXPECT_EQ(zot::StoryBoard::GetNextLevelName(true), c.target) << c.scene;
        EXPECT_EQ(errors.size(), c.errors) << c.scene;
    }
    EXPECT_TRUE(g->GetLevelByID("L2")->unlocked);
    g->GetLevelByID("L3")->nextLevelID = "L9";
    errors.clear();
    eng::World::SetActiveScene(eng::World::CreateScene("MAIN"));
    EXPECT_EQ(zot::StoryBoard::GetNextLevelName(false), "MENU");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "L9 NOT FOUND IN GAMECONFIG");
}

TEST_F(GameConfigTest, UnlockingALevelOpensItsFirstCheckpointMarksHardWinsAndSaves) {
    GameConfig* g = Load(kProgress);
    zot::Options::instance()->difficultyLevel->valueInt = 2;  // HARD
    saveBatches = 0;  // the options' first run saves them: count the progress saves from here

    g->UnlockLevel(g->GetLevelByID("L2"));  // no checkpoints: only the level
    EXPECT_TRUE(g->GetLevelByID("L2")->unlocked);
    EXPECT_TRUE(g->GetLevelByID("L2")->wonInHardMode);
    EXPECT_EQ(saveBatches, 1);

    zot::Options::instance()->difficultyLevel->valueInt = 1;
    GameConfig::Level* l3 = g->GetLevelByID("L3");
    g->UnlockLevel(l3);
    EXPECT_TRUE(l3->unlocked);
    EXPECT_TRUE(l3->checkpoints[0].unlocked);
    EXPECT_FALSE(l3->wonInHardMode);
    EXPECT_EQ(saveBatches, 2);

    g->UnlockLevel(nullptr);
    EXPECT_EQ(CountLogged("can't unlock null level"), 1);
    EXPECT_EQ(saveBatches, 2) << "nothing saved for a missing level";

    GameConfig::Empty();
    EXPECT_TRUE(GameConfig::instance()->GetLevelByID("L3")->checkpoints[0].unlocked) << "stored";

    g = GameConfig::instance();
    g->UnlockAllLevels();
    for (const GameConfig::Level& l : g->levels) {
        EXPECT_TRUE(l.unlocked) << l.ID;
        for (const GameConfig::LevelCheckpoint& c : l.checkpoints) EXPECT_TRUE(c.unlocked) << l.ID << c.ID;
    }
}

TEST_F(GameConfigTest, CheckpointQueriesStayInsideTheList) {
    GameConfig* g = Load(kProgress);
    GameConfig::Level* l1 = g->GetLevelByID("L1");
    EXPECT_TRUE(l1->IsUnlocked(0));
    EXPECT_FALSE(l1->IsUnlocked(1));
    EXPECT_FALSE(l1->IsUnlocked(3)) << "outside the checkpoints: locked, not a crash";
    EXPECT_FALSE(l1->IsUnlocked(-1));
    GameConfig::Level* l2 = g->GetLevelByID("L2");
    l2->unlocked = true;
    EXPECT_TRUE(l2->IsUnlocked(5)) << "one checkpoint or none: the level's own flag";

    EXPECT_EQ(l1->GetCheckPointByID(2)->name, "TR_B");
    EXPECT_EQ(l1->GetCheckPointByID(3), nullptr);
    EXPECT_EQ(l1->GetCheckPointByID(-1), nullptr);
    EXPECT_EQ(l2->GetCheckPointByID(0), nullptr);
    EXPECT_EQ(l1->GetCheckPointByName("TR_A")->ID, 1);
    EXPECT_EQ(l1->GetCheckPointByName("TR_Z"), nullptr);
    EXPECT_EQ(g->GetLevelByID("L3")->checkpoints[0].name, "TR_START") << "the name's default";
}

TEST_F(GameConfigTest, FlagsAreCreatedOnFirstAskAndSaved) {
    GameConfig* g = Load(kProgress);
    EXPECT_EQ(g->GetFlagByID("F1")->val, "yes");
    EXPECT_EQ(saveBatches, 0);

    g->SetFlag("NO_HITS_SUPERMARKET_1", "false");
    EXPECT_EQ(saveBatches, 2) << "once when the flag is created, once with its value";
    EXPECT_EQ(g->flags.size(), 2u);

    GameConfig::Empty();
    EXPECT_EQ(GameConfig::instance()->GetFlagByID("NO_HITS_SUPERMARKET_1")->val, "false");
}

TEST_F(GameConfigTest, AttackNamesSplitAtEveryCommaKeepingTheBlanks) {
    GameConfig* g = Load(kProgress);
    struct Case {
        const char* name;
        bool found;
    };
    const Case cases[] = {{"A", true},  {"B", true},  {" C", true}, {"C", false},
                          {"D ", true}, {"D", false}, {"", false},  {"  ", false}};
    for (const Case& c : cases) {
        GameConfig::AttackData* a = g->GetAttackByName("Quab", c.name);
        EXPECT_EQ(a != nullptr, c.found) << "'" << c.name << "'";
        if (a) {
            EXPECT_EQ(a->ID, "PUNCH");
        }
    }
    EXPECT_EQ(CountLogged("ATTACK DATA for NAME 'C' NOT FOUND"), 1);

    EXPECT_EQ(g->GetAttackGroup("Nobody"), nullptr);
    EXPECT_EQ(CountLogged("ATTACKGROUP DATA for 'Nobody' NOT FOUND"), 1);
    GameConfig::AttackGroupData* quab = g->GetAttackGroup("Quab");
    ASSERT_TRUE(quab);
    EXPECT_EQ(quab->GetAttackData("NOPE"), nullptr);
    EXPECT_EQ(CountLogged("ATTACK DATA for 'NOPE' NOT FOUND"), 1);

    quab->GetAttackData("KICK")->Use();
    g->Save();
    GameConfig::Empty();
    EXPECT_TRUE(GameConfig::instance()->GetAttackByName("Quab", "Kick")->used);
}

TEST_F(GameConfigTest, TheShippedLevelsPlayScenesThatShip) {
    StartManager();
    GameConfig::Empty();
    GameConfig* g = GameConfig::instance();
    ASSERT_FALSE(g->levels.empty());
    // Without the tests' own scenes, as the game runs.
    const std::vector<std::filesystem::path> overlays = eng::ContentPath::Overlays();
    eng::ContentPath::SetOverlays({});
    for (const GameConfig::Level& l : g->levels) {
        EXPECT_TRUE(eng::SceneManager::HasScene(l.sceneName)) << l.ID;
        // Story levels, and the race, a level of its own outside the chain that the configuration knows
        // for its board; the test levels are reached by the test menu and the tests, not the board.
        if (l.ID == "LVL_DUNEBUGGY") {
            EXPECT_TRUE(l.leaderboard);
            EXPECT_TRUE(l.nextLevelID.empty());
            for (const GameConfig::Level& other : g->levels) EXPECT_NE(other.nextLevelID, l.ID) << other.ID;
            continue;
        }
        EXPECT_TRUE(IsStoryLevelName(l.sceneName)) << l.sceneName;
    }
    eng::ContentPath::SetOverlays(overlays);
}

// A new player's story: the market follows the village, locked until the village is finished; the step
// to the next level from the village unlocks it (with its start) and saves, for the level board.
TEST_F(GameConfigTest, FinishingTheVillageUnlocksTheMarket) {
    StartManager();
    GameConfig::Empty();
    GameConfig* g = GameConfig::instance();
    GameConfig::Level* market = g->GetLevelByID("LVL02_MARKET");
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(g->GetNextLevel("LVL01_VILLAGE"), market);
    EXPECT_FALSE(market->unlocked);
    EXPECT_FALSE(market->IsUnlocked(0)) << "the board asks for the start, which waits for the village";
    eng::World::SetActiveScene(eng::World::CreateScene("LVL01_VILLAGE"));
    EXPECT_EQ(zot::StoryBoard::GetNextLevelName(true), "LVL02_MARKET");
    EXPECT_TRUE(market->unlocked);
    EXPECT_TRUE(market->checkpoints.front().unlocked);
    EXPECT_FALSE(market->checkpoints.back().unlocked) << "its checkpoint waits for play";
    const auto saved = Serializer::FromString<GameConfig>(store.GetString("GAMECONFIG_MOBILE"));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->GetLevelByID("LVL02_MARKET")->unlocked);
}

// The shipped main menu's board lists the ten story levels in story order; a fresh save can choose only the
// village, and finishing it makes the market the entry the board opens on. Levels the configuration does
// not list yet show their padlocks.
TEST_F(GameConfigTest, TheShippedBoardOpensOnTheMarketOnceTheVillageIsFinished) {
    StartManager();
    GameConfig::Empty();
    const std::vector<std::string> story = {"LVL01_VILLAGE",      "LVL02_MARKET",      "LVL03_ESTATE",  "LVL04_CIA",
                                            "LVL05_CHINATOWN",    "LVL06_SPORTCENTER", "LVL07_BOWLING", "LVL08_THEATER",
                                            "LVL09_MILITARYBASE", "LVL10_CUBA"};
    // The levels the board lets a player choose, and the one it selects.
    const auto open = [&](std::string& selected) {
        std::vector<std::string> choosable;
        if (!eng::SceneManager::LoadSceneNow("MENU")) return choosable;
        auto* board = eng::World::FindFirst<zot::GUILevelSelectionContainer>(true);
        if (!board) return choosable;
        std::vector<std::string> order;
        for (const auto& b : board->levelButtons) order.push_back(b ? b->levelID : "");
        EXPECT_EQ(order, story);
        board->Open();
        Step(3);
        for (const auto& b : board->levelButtons) {
            if (!b) continue;
            if (b->enabled()) choosable.push_back(b->levelID);
            EXPECT_EQ(b->lockSprite && b->lockSprite->activeSelf(), !b->enabled()) << b->levelID;
        }
        auto* current = dynamic_cast<zot::GUILevelButton*>(zot::GUIManager::instance()->currentElement.Get());
        selected = current ? current->levelID : "";
        return choosable;
    };
    std::string selected;
    EXPECT_EQ(open(selected), std::vector<std::string>{"LVL01_VILLAGE"});
    EXPECT_EQ(selected, "LVL01_VILLAGE");

    // The village's end, as the level-complete screen hands over to the next level.
    eng::World::SetActiveScene(eng::World::CreateScene("LVL01_VILLAGE"));
    zot::StoryBoard::UnlockNextLevel();
    EXPECT_EQ(open(selected), (std::vector<std::string>{"LVL01_VILLAGE", "LVL02_MARKET"}));
    EXPECT_EQ(selected, "LVL02_MARKET");
}

TEST_F(GameConfigTest, AnOlderSaveMovesItsProgressIntoTheNewerDefaults) {
    // The shipped defaults: the village unlocked with its start, its checkpoint locked, the levels after it
    // locked; one flag.
    const char* old =
        "<GameConfig version=\"0\" LastPlayedLevel=\"LVL01_VILLAGE\">"
        "<Level ID=\"LVL01_VILLAGE\" sceneName=\"LVL_OLD\" unlocked=\"false\" wonInHardMode=\"true\">"
        "<Checkpoints><LevelCheckpoint ID=\"1\" unlocked=\"true\" /><LevelCheckpoint ID=\"7\" unlocked=\"true\" />"
        "</Checkpoints></Level>"
        "<Level ID=\"GONE\" unlocked=\"true\" />"
        "<FirstPlay>false</FirstPlay>"
        "<Flag ID=\"NO_HITS_SUPERMARKET_1\">true</Flag><Flag ID=\"OLD_ONLY\">x</Flag>"
        "</GameConfig>";
    GameConfig* g = Load(old);
    EXPECT_EQ(g->version, 1);
    EXPECT_TRUE(g->fromSave);
    ASSERT_EQ(g->levels.size(), ShippedLevels()) << "the level table is the shipped one";
    EXPECT_EQ(g->GetLevelByID("GONE"), nullptr);
    GameConfig::Level* village = g->GetLevelByID("LVL01_VILLAGE");
    EXPECT_TRUE(village->unlocked) << "a level locked in the save keeps the defaults' unlock";
    EXPECT_EQ(village->sceneName, "LVL01_VILLAGE");
    EXPECT_TRUE(village->wonInHardMode);
    EXPECT_TRUE(village->checkpoints[1].unlocked) << "unlocked in the save, copied by the old checkpoint's ID";
    EXPECT_FALSE(g->firstPlay);
    EXPECT_EQ(g->GetFlagByID("NO_HITS_SUPERMARKET_1")->val, "true");
    EXPECT_EQ(g->GetFlagByID("OLD_ONLY")->val, "x");
    EXPECT_EQ(g->lastPlayedLevel, "") << "the last played level is not carried over";
    EXPECT_EQ(Serializer::FromString<GameConfig>(store.GetString("GAMECONFIG_MOBILE"))->version, 1)
        << "the migrated document was saved";

    // The arcade cabinet keeps the shipped unlocks; the first-play flag and the flags still come over.
    zot::Game::IS_CAB = true;
    GameConfig* cab = Load(old);
    zot::Game::IS_CAB = false;
    EXPECT_FALSE(cab->GetLevelByID("LVL01_VILLAGE")->checkpoints[1].unlocked);
    EXPECT_FALSE(cab->firstPlay);
    EXPECT_EQ(cab->GetFlagByID("OLD_ONLY")->val, "x");
}

TEST_F(GameConfigTest, MigrationFinishesInMemoryAndSavesOnce) {
    std::string old = "<GameConfig version=\"0\">";
    for (int i = 0; i < 100; ++i) old += "<Flag ID=\"OLD_" + std::to_string(i) + "\">v" + std::to_string(i) + "</Flag>";
    old += "</GameConfig>";
    store.SetString("GAMECONFIG_MOBILE", old);
    StartManager();
    // What the store holds each time a save batch completes: a kill between two batches leaves that.
    std::vector<std::string> stored;
    manager->OnSaveAllCompleted.Add([&](bool) { stored.push_back(store.GetString("GAMECONFIG_MOBILE")); });
    GameConfig::Empty();
    GameConfig* g = GameConfig::instance();
    ASSERT_EQ(stored.size(), 1u) << "one save for the whole migration";
    auto saved = Serializer::FromString<GameConfig>(stored.front());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->version, 1);
    int carried = 0;
    for (int i = 0; i < 100; ++i)
        for (const GameConfig::Flag& f : saved->flags)
            if (f.ID == "OLD_" + std::to_string(i) && f.val == "v" + std::to_string(i)) ++carried;
    EXPECT_EQ(carried, 100) << "every flag is in the one stored copy";
    EXPECT_EQ(g->flags.size(), saved->flags.size());
}

TEST_F(GameConfigTest, ASavedLevelCannotChooseASceneTheBuildDoesNotHave) {
    const char* saved =
        "<GameConfig version=\"1\">"
        "<Level ID=\"LVL01_VILLAGE\" sceneName=\"LVL_SECRET_DEV\" unlocked=\"true\" />"
        "<Level ID=\"CAMERA\" sceneName=\"LVL_CAMERA_draft\" />"
        "<Level ID=\"EXTRA\" sceneName=\"../../etc/passwd\" />"
        "</GameConfig>";
    GameConfig* g = Load(saved);
    EXPECT_TRUE(g->fromSave);
    EXPECT_EQ(g->GetLevelByID("LVL01_VILLAGE")->sceneName, "LVL01_VILLAGE") << "the shipped level's scene";
    EXPECT_TRUE(g->GetLevelByID("LVL01_VILLAGE")->unlocked) << "the progress itself stays";
    EXPECT_EQ(g->GetLevelByID("CAMERA")->sceneName, "LVL_CAMERA_draft");
    EXPECT_EQ(g->GetLevelByID("EXTRA")->sceneName, "") << "no shipped level: no scene at all";
    EXPECT_EQ(CountLogged("which the build does not have"), 2);
}

// A configuration level whose scene the build lacks (a typo, none at all, a path out of the content) is
// refused at load in words, and starting it keeps the player where they are instead of a loading screen
// for good.
TEST_F(GameConfigTest, ALevelWhoseSceneTheBuildLacksIsRefusedAndNeverLoads) {
    const char* config =
        "<GameConfig version=\"1\">"
        "<Level ID=\"L1\" sceneName=\"LVL_TESTBED\" unlocked=\"true\" nextLevelID=\"L2\" />"
        "<Level ID=\"L2\" sceneName=\"../../README\" nextLevelID=\"L3\" />"
        "<Level ID=\"L3\" sceneName=\"\" nextLevelID=\"L4\" />"
        "<Level ID=\"L4\" sceneName=\"LVL_NO_SUCH\" />"
        "</GameConfig>";
    Load(config);
    for (const char* id : {"L2", "L3", "L4"})
        EXPECT_EQ(CountLogged(std::string("Game configuration: level \"") + id + "\" cannot be played"), 1) << id;
    EXPECT_EQ(CountLogged("Game configuration: level \"L1\""), 0);
    // From the map after the level before: the menu, not the missing scene.
    eng::World::SetActiveScene(eng::World::CreateScene("LVL_TESTBED"));
    EXPECT_EQ(zot::StoryBoard::GetNextLevelName(true), "MENU");
    // (A saved copy's scene the shipped levels do not have was emptied by the load already.)
    EXPECT_EQ(CountLogged("Level \"L2\" cannot be played: the build has no scene \"\"; back to the menu"), 1);
}

// A save from an older build knows fewer attacks than the shipped document: the missing records come from
// the shipped one, and what the save says of the attacks it has stays.
TEST_F(GameConfigTest, ASavedAttackGroupGainsTheAttacksAddedSince) {
    const char* saved =
        "<GameConfig version=\"1\">"
        "<AttackGroup character=\"Quab\"><Attack ID=\"QUAB_PUNCH1\" names=\"Punch1\" used=\"true\" /></AttackGroup>"
        "</GameConfig>";
    GameConfig* g = Load(saved);
    EXPECT_TRUE(g->fromSave);
    GameConfig::AttackGroupData* quab = g->GetAttackGroup("Quab");
    ASSERT_NE(quab, nullptr);
    ASSERT_NE(quab->GetAttackData("QUAB_PUNCH1"), nullptr);
    EXPECT_TRUE(quab->GetAttackData("QUAB_PUNCH1")->used) << "the saved record stays";
    EXPECT_NE(quab->GetAttackDataByName("Push"), nullptr) << "an attack added since the save";
    EXPECT_NE(g->GetAttackGroup("Orvanel"), nullptr) << "a group the save never had";
}

}  // namespace

namespace {

// A save written before the race joined the game, at the shipped version: the race comes in from the shipped
// document, where it stands among the levels, and the saved progress stays as it was.
TEST_F(GameConfigTest, ALevelAddedSinceTheSaveComesFromTheShippedDocument) {
    const char* before =
        "<GameConfig version=\"1\">"
        "<Level ID=\"LVL01_VILLAGE\" sceneName=\"LVL01_VILLAGE\" unlocked=\"true\" nextLevelID=\"LVL02_MARKET\">"
        "<Checkpoints><LevelCheckpoint ID=\"0\" unlocked=\"true\" name=\"TR_START\" />"
        "<LevelCheckpoint ID=\"1\" unlocked=\"true\" name=\"TR_CHECKPOINT_01\" /></Checkpoints></Level>"
        "<Level ID=\"LVL02_MARKET\" sceneName=\"LVL02_MARKET\" unlocked=\"true\"><Checkpoints>"
        "<LevelCheckpoint ID=\"0\" unlocked=\"true\" name=\"TR_START\" /></Checkpoints></Level>"
        "</GameConfig>";
    GameConfig* g = Load(before);
    ASSERT_NE(g->GetLevelByID("LVL_DUNEBUGGY"), nullptr);
    EXPECT_TRUE(g->GetLevelByID("LVL_DUNEBUGGY")->leaderboard);
    EXPECT_EQ(g->levels.size(), ShippedLevels());
    EXPECT_TRUE(g->GetLevelByID("LVL01_VILLAGE")->checkpoints[1].unlocked) << "the saved progress stays";
    EXPECT_TRUE(g->GetLevelByID("LVL02_MARKET")->unlocked);
    EXPECT_EQ(g->levels.front().ID, "LVL01_VILLAGE");
    EXPECT_GE(CountLogged("lacks the level \"LVL_DUNEBUGGY\""), 1);
}

}  // namespace
