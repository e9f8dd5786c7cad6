// The training centre's logic as the level places it: the showers' third trainee comes in at half the
// first two's health, the range and the locker room are restart points that save nothing (the range's on
// the easy difficulty only), and the way out waits for both heroes together and fades the screen out
// before the results come up.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/GameStats.h"
#include "game/core/Main.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/levels/logic/LEnemyGroup.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/save/GameConfig.h"
#include "support/EngineFixture.h"

namespace {

using zot::LevelLogic;

class CiaLogic : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        zot::Main::StartDirect();
    }
    void TearDown() override {
        zot::GameStats::SetCurrentDifficulty(1);
        LevelLogic::currentCheckpoint = "TR_START";
        test::EngineFixture::TearDown();
    }
    // The level begun at `checkpoint`, as a retry or the level select begins it.
    void Load(const std::string& checkpoint) {
        LevelLogic::currentCheckpoint = checkpoint;
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL04_CIA"));
        Step(5);
        logic = LevelLogic::Instance();
        ASSERT_NE(logic, nullptr);
        lm = zot::LevelManager::instance();
        ASSERT_NE(lm, nullptr);
    }
    std::string Current() const {
        zot::LogicItem* item = logic->currentLogicItem();
        return item ? item->gameObject()->name() : std::string();
    }

    LevelLogic* logic = nullptr;
    zot::LevelManager* lm = nullptr;
};

TEST_F(CiaLogic, TheShowersThirdTraineeComesInOnceTheFirstTwoHaveLostHalfTheirHealth) {
    Load("TR_CHECKPOINT_01");
    logic->GoTo("EG_SHOWER");
    Step(2);
    ASSERT_EQ(Current(), "EG_SHOWER");
    auto* group = eng::World::FindByName("EG_SHOWER")->GetComponent<zot::LEnemyGroup>();
    ASSERT_EQ(group->enemies.size(), 2u);
    zot::LEnemyGroupHorde* third = group->nextHorde.Get();
    ASSERT_NE(third, nullptr) << "the wave file's horde is chained behind the placed pair";
    // 30 health each: the wave comes when fewer than 30 of their 60 stand.
    for (auto& e : group->enemies) e->stats->health = 16.0f;
    Step(2);
    EXPECT_FALSE(third->IsExecuted()) << "32 of 60 still stand";
    for (auto& e : group->enemies) e->stats->health = 14.0f;
    Step(2);
    EXPECT_TRUE(third->IsExecuted()) << "at 28 of 60, with both of the pair still up";
    EXPECT_EQ(Current(), "EG_SHOWER");
}

TEST_F(CiaLogic, TheRangeAndTheLockersMoveTheRestartOnTheirDifficultiesAndSaveNothing) {
    struct Case {
        const char* trigger;
        int difficulty;  // EASY 0, MEDIUM 1, HARD 2
        bool moves;
    };
    const Case cases[] = {{"TR_RANGE", 0, true},   {"TR_RANGE", 1, false},  {"TR_RANGE", 2, false},
                          {"TR_LOCKERS", 0, true}, {"TR_LOCKERS", 1, true}, {"TR_LOCKERS", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.trigger) + " on difficulty " + std::to_string(c.difficulty));
        zot::GameStats::SetCurrentDifficulty(c.difficulty);
        Load("TR_START");
        logic->GoTo(c.trigger);
        Step();
        ASSERT_EQ(Current(), c.trigger);
        EXPECT_EQ(LevelLogic::currentCheckpoint == c.trigger, c.moves);
        zot::GameConfig::Level* progress = zot::GameConfig::instance()->GetLevelBySceneName("LVL04_CIA");
        ASSERT_NE(progress, nullptr);
        const auto* saved = progress->GetCheckPointByName(c.trigger);
        EXPECT_FALSE(saved && saved->unlocked) << "the level select does not offer it";
    }
}

TEST_F(CiaLogic, BegunAgainAtTheLockersTheHeroesStandAtItsDoorAndTheShowersAreEmpty) {
    Load("TR_LOCKERS");
    EXPECT_EQ(Current(), "TR_LOCKERS");
    const float door = eng::World::FindByName("TR_LOCKERS")->transform()->position().x;
    EXPECT_NEAR(lm->quab->transform()->position().x, door, 4.0f);
    EXPECT_EQ(eng::World::FindByName("Trainee0"), nullptr) << "the showers' trainees would stand idle behind them";
    EXPECT_EQ(eng::World::FindByName("Trainee1"), nullptr);
}

// The way out waits for both heroes inside its volume at once, then fades out for a second before the
// results.
TEST_F(CiaLogic, TheWayOutWaitsForBothHeroesTogetherThenFadesToBlackBeforeTheResults) {
    Load("TR_LOCKERS");
    // Skipped to, the locker room's door would still watch for the heroes passing it.
    eng::World::FindByName("TR_LOCKERS")->GetComponent<zot::LTrigger>()->DisableLogicItem();
    logic->GoTo("TR_EXIT");
    Step(130);  // the level's own fade-in is over
    eng::SpriteRendererBase* fade = zot::CameraManager::existing()->fadeImage();
    ASSERT_NE(fade, nullptr) << "the screen camera carries the curtain";
    EXPECT_LT(fade->color().a, 0.1f);
    ASSERT_EQ(Current(), "TR_EXIT");
    const float exit = eng::World::FindByName("TR_EXIT")->transform()->position().x;
    const auto place = [](zot::Character* c, float x) { c->transform()->SetPosition({x, 0, 0}); };
    // Both short of it first, for the camera to come along: it keeps the heroes inside its view.
    const float away = exit - 13;
    place(lm->quab.Get(), away);
    place(lm->orvanel.Get(), away);
    Step(150);
    ASSERT_EQ(Current(), "TR_EXIT");
    place(lm->quab.Get(), exit);
    place(lm->orvanel.Get(), away);
    Step(3);
    place(lm->quab.Get(), away);
    place(lm->orvanel.Get(), exit);
    Step(70);  // longer than a fade and the wait behind it
    zot::Game* game = zot::Game::instance();
    EXPECT_FALSE(game->IsState<zot::GameState_LEVELCOMPLETE>()) << "each went in alone";
    EXPECT_LT(fade->color().a, 0.1f);
    place(lm->quab.Get(), exit - 1);
    Step(50);
    EXPECT_FALSE(game->IsState<zot::GameState_LEVELCOMPLETE>()) << "the results wait out the fade";
    EXPECT_GT(fade->color().a, 0.6f);
    Step(20);
    EXPECT_TRUE(game->IsState<zot::GameState_LEVELCOMPLETE>());
}

}  // namespace
