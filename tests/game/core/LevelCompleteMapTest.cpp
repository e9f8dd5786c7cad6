// The end of the village as the level-complete screen shows it, with a game configuration of two levels:
// the heroes' points go to the boards as one whole score, the map opens with the banana boat on its way
// to the market, and the market is unlocked and chosen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/platform/Platform.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/save/GameConfig.h"
#include "game/ui/screens/GUIWorldMapAnimatedElements.h"
#include "game/ui/screens/boards/GUILevelSelection.h"
#include "support/EngineFixture.h"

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
        auto level = [](const char* id, const char* scene, const char* next, bool unlocked) {
            zot::GameConfig::Level l;
            l.ID = id;
            l.sceneName = scene;
            l.nextLevelID = next;
            l.unlocked = unlocked;
            return l;
        };
        config->levels = {level("LVL01_VILLAGE", "LVL_CAPTAINTEST", "LVL02_MARKET", true),
                          level("LVL02_MARKET", "LVL02_MARKET", "", false)};
        Step();
    }
    void TearDown() override {
        zot::Platform::Stop();
        std::filesystem::remove_all(folder);
        EngineFixture::TearDown();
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

}  // namespace
