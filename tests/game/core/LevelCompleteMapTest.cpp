// The end of the village as the level-complete screen shows it, with a game configuration of two levels:
// the heroes' points go to the boards as one whole score, the map opens with the banana boat on its way
// to the market, and the market is unlocked and chosen. And the end of the story's last level: its score
// and the progress are kept, and the map's key plays the ending, which rolls the credits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/platform/Platform.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/save/GameConfig.h"
#include "game/save/SaveManager.h"
#include "game/ui/screens/GUIWorldMapAnimatedElements.h"
#include "game/ui/screens/boards/GUILevelSelection.h"
#include "support/EngineFixture.h"
#include "support/HeldKey.h"

namespace {

class LevelCompleteMap : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        folder = std::filesystem::temp_directory_path() / ("zot-map-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(zot::Platform::Start(folder));
        // A level scene of the tests stands in for the village; the market follows it, still locked.
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_CAPTAINTEST"));
        zot::GameConfig* config = zot::GameConfig::instance();
        config->levels.clear();
        config->levels = {level("LVL01_VILLAGE", "LVL_CAPTAINTEST", "LVL02_MARKET", true),
                          level("LVL02_MARKET", "LVL02_MARKET", "", false)};
        Step();
    }
    void TearDown() override {
        zot::Platform::Stop();
        std::filesystem::remove_all(folder);
        EngineFixture::TearDown();
    }
    static zot::GameConfig::Level level(const char* id, const char* scene, const char* next, bool unlocked) {
        return {.ID = id, .sceneName = scene, .unlocked = unlocked, .nextLevelID = next, .checkpoints = {}};
    }
    // A key pressed for one frame, as a player taps it.
    void Tap() {
        test::HoldKey(true);
        Step();
        test::HoldKey(false);
        Step();
    }
    static zot::GUILevelButton* Button(const char* id) {
        for (zot::GUILevelButton* b : eng::World::FindAll<zot::GUILevelButton>(true))
            if (b->levelID == id) return b;
        return nullptr;
    }
    static std::int64_t Score(const char* board) {
        std::vector<eng::LeaderboardEntry> rows;
        zot::Platform::services()->ReadLeaderboard(board, rows);
        return rows.empty() ? -1 : rows.front().score;
    }

    std::filesystem::path folder;
};

TEST_F(LevelCompleteMap, TheVillageEndsWithItsScoreTheBoatOnItsWayAndTheMarketUnlocked) {
    zot::LevelManager* lm = zot::LevelManager::instance();
    ASSERT_TRUE(lm && lm->quab && lm->orvanel);
    // Points are banked a hundred to the blow: the heroes end on 1234.9 and 10.
    for (auto [hero, points] : {std::pair{lm->quab.Get(), 12.349f}, std::pair{lm->orvanel.Get(), 0.1f}}) {
        hero->stats->points.AddPoint(points);
        hero->stats->points.DumpAddingPointsToCurrentPoint();
    }
    ASSERT_NEAR(lm->quab->stats->points.currentPoints(), 1234.9f, 0.01f);
    zot::Game* game = zot::Game::instance();
    game->LevelCompleteState();
    Step(2);
    auto* state = game->levelCompleteState.Get();
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->nextLevel(), nullptr);
    EXPECT_EQ(state->nextLevel()->ID, "LVL02_MARKET");
    EXPECT_EQ(Score("GLOBAL"), 1244) << "the two heroes' points, cut to a whole number";
    EXPECT_EQ(Score("LVL01_VILLAGE"), 1244);

    zot::GUILevelButton* market = Button("LVL02_MARKET");
    ASSERT_NE(market, nullptr);
    EXPECT_FALSE(market->enabled()) << "shown, but not to be chosen before the map opens";
    auto map = eng::World::FindAll<zot::GUIWorldMapAnimatedElements>(true);
    ASSERT_EQ(map.size(), 1u);
    zot::GUIWorldMapAnimatedElements* world = map.front();

    Step(300);  // the points screen's four seconds
    state->hConfirmButton();
    EXPECT_TRUE(state->nextLevelState->activeSelf());
    EXPECT_TRUE(world->bananaBoat_move->activeSelf()) << "the boat leaves the village";
    EXPECT_FALSE(world->bananaBoat_static_start->activeSelf());
    EXPECT_FALSE(world->bananaBoat_static_end->activeSelf());
    EXPECT_TRUE(zot::GameConfig::instance()->GetLevelByID("LVL02_MARKET")->unlocked);

    Step(90);  // a frame, then a second of real time
    EXPECT_TRUE(market->enabled());
    EXPECT_TRUE(market->isSelected());
    EXPECT_FALSE(market->lockSprite->activeSelf());
}

// Cuba names no level after it: once the heroes have won its last fight the level-complete screen still
// sends their score to the boards and saves the progress, and the map's key plays the ending, which goes on
// to the credits.
TEST_F(LevelCompleteMap, TheLastLevelKeepsItsScoreAndProgressAndEndsTheStoryWithTheEndingAndTheCredits) {
    const auto saves = folder / "saves";
    eng::KeyValueStore store;
    ASSERT_TRUE(store.Open(saves));
    zot::SaveManager manager(&store);
    manager.Start();
    zot::UserSaveObject::SetSaveManager(&manager);
    struct Handback {
        ~Handback() { zot::UserSaveObject::SetSaveManager(nullptr); }
    } handback;
    zot::GameConfig* config = zot::GameConfig::instance();
    config->levels = {level("LVL09_MILITARYBASE", "LVL09_MILITARYBASE", "LVL10_CUBA", true),
                      level("LVL10_CUBA", "LVL_CAPTAINTEST", "", true)};
    config->levels.back().checkpoints = {{0, true, "TR_START"}, {1, true, "TR_CAPTAIN"}};
    ASSERT_TRUE(store.GetString("GAMECONFIG_MOBILE").empty());

    // The fight won: the level's end node.
    zot::LevelLogic::Instance()->GoTo("TR_END");
    Step(2);
    zot::Game* game = zot::Game::instance();
    auto* state = game->levelCompleteState.Get();
    ASSERT_TRUE(state && game->IsState<zot::GameState_LEVELCOMPLETE>());
    EXPECT_EQ(state->nextLevel(), nullptr);
    EXPECT_EQ(Score("LVL10_CUBA"), 0) << "the level's board has the heroes' score";

    Step(300);  // the points screen's four seconds
    Tap();
    ASSERT_TRUE(state->nextLevelState->activeSelf());
    const auto saved = zot::Serializer::FromString<zot::GameConfig>(store.GetString("GAMECONFIG_MOBILE"));
    ASSERT_TRUE(saved) << "the progress is saved as the map opens";
    ASSERT_NE(saved->GetLevelByID("LVL10_CUBA"), nullptr);
    EXPECT_TRUE(saved->GetLevelByID("LVL10_CUBA")->IsUnlocked(1)) << "with the last fight's checkpoint";

    Step(150);  // the map's two seconds
    Tap();      // the level's scene goes, and the screen with it
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "ENDING");
    Step(70);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "CREDITS_ZOT2");
}

}  // namespace
