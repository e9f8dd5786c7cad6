// The boss test level played in process: the heroes walk into the fight, the boss's health empties the
// first piece and opens the checkpoint phase with its splash, the boss's death ends the level; after a
// game over in the second phase a retry begins the fight again at that phase.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/devtools/testers/BossFightTester.h"
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "support/EngineFixture.h"
#include "support/ScriptedPad.h"

namespace {

using zot::BossFight;
using zot::BossFight_TEST;

class BossTestLevel : public test::EngineFixture {
protected:
    void Load() {
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_BOSSTEST"));
        Step();
        Bind();
    }
    void Bind() {
        lm = zot::LevelManager::instance();
        ASSERT_TRUE(lm && lm->quab != nullptr && lm->orvanel != nullptr);
        quabPad = test::PlugPad(lm->quab.Get());
        orvanelPad = test::PlugPad(lm->orvanel.Get());
        fight = eng::World::FindByName("BOSSTEST")->GetComponent<BossFight_TEST>();
        boss = eng::World::FindByName("Boss")->GetComponent<zot::Character>();
        ASSERT_TRUE(fight && boss);
    }
    std::string Current() const {
        zot::LevelLogic* logic = zot::LevelLogic::Instance();
        zot::LogicItem* item = logic ? logic->currentLogicItem() : nullptr;
        return item ? item->gameObject()->name() : std::string();
    }
    // The heavy hero walks right until the fight has begun; false after ten seconds.
    bool WalkIntoTheFight() {
        // The commander clears its source every frame: the stick is held by writing it again.
        for (int i = 0; i < 600 && !fight->isRunning(); ++i) {
            quabPad->state().moveVector = {1, 0, 0};
            Step();
        }
        if (!fight->isRunning())
            ADD_FAILURE() << "stuck at " << lm->quab->GetPosition().x << " item " << Current() << " state "
                          << eng::Registry::TypeName(*lm->quab->currentState());
        return fight->isRunning();
    }
    float BossHp() const { return boss->stats->currentHPPercentage(); }
    void SetBossHp(float percent) { boss->stats->health = boss->stats->maxHealth * percent * 0.01f; }

    zot::LevelManager* lm = nullptr;
    test::Pad* quabPad = nullptr;
    test::Pad* orvanelPad = nullptr;
    BossFight_TEST* fight = nullptr;
    zot::Character* boss = nullptr;
};

TEST_F(BossTestLevel, BothPhasesToTheLevelEnd) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    EXPECT_EQ(Current(), "BF_BOSSTEST");
    EXPECT_EQ(zot::LevelLogic::currentCheckpoint, "TR_BOSS");
    EXPECT_EQ(fight->currentPhaseID(), 0);
    EXPECT_TRUE(boss->commander->input()->active()) << "the boss wakes with his fight";
    zot::HUDBossFightBar* bar = fight->bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->pieces().size(), 2u);

    SetBossHp(75.0f);
    Step();
    EXPECT_NEAR(bar->piece(0)->value, 0.5f, 1e-3f) << "phase 0 shows the top half of the health";
    SetBossHp(50.0f);
    Step();
    EXPECT_EQ(fight->currentPhaseID(), 1);
    EXPECT_EQ(BossFight::restartFromPhaseID, 1) << "the second phase is the checkpoint";
    EXPECT_FLOAT_EQ(bar->piece(0)->value, 0.0f);
    Step();
    zot::HUDBossPhaseText* splash = bar->phaseText.Get();
    EXPECT_TRUE(splash->showing());
    EXPECT_NE(splash->text->text().find("FINAL ROUND!"), std::string::npos);

    Step(240);  // the splash has gone
    SetBossHp(0.0f);
    Step(2);
    EXPECT_FALSE(fight->isRunning());
    Step(60);
    EXPECT_EQ(Current(), "TR_END");
    EXPECT_TRUE(zot::Game::instance()->IsState<zot::GameState_LEVELCOMPLETE>());
    EXPECT_EQ(BossFight::restartFromPhaseID, 0) << "the level-complete state forgets the checkpoint phase";
}

TEST_F(BossTestLevel, ARetryAfterAGameOverBeginsAtTheCheckpointPhase) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    SetBossHp(50.0f);
    Step();
    ASSERT_EQ(fight->currentPhaseID(), 1);
    SetBossHp(30.0f);

    lm->quab->stats->health = 0.0f;
    lm->orvanel->stats->health = 0.0f;
    zot::Game* game = zot::Game::instance();
    for (int i = 0; i < 900 && !game->IsState<zot::GameState_GAMEOVER>(); ++i) Step();
    ASSERT_TRUE(game->IsState<zot::GameState_GAMEOVER>());
    game->Restart();  // the game-over menu's retry
    Step(2);

    Bind();
    EXPECT_FLOAT_EQ(BossHp(), 100.0f) << "a fresh load of the level";
    ASSERT_TRUE(WalkIntoTheFight());
    EXPECT_EQ(fight->currentPhaseID(), 1);
    EXPECT_EQ(fight->startingPhaseID, 1);
    EXPECT_TRUE(fight->currentPhase()->isFirstPhase);
    EXPECT_FLOAT_EQ(BossHp(), 50.0f) << "the skipped phase's damage is made up";
    Step(30);
    EXPECT_FALSE(fight->bar()->phaseText->showing()) << "a retry's first phase shows no splash";
    EXPECT_FLOAT_EQ(fight->bar()->piece(0)->value, 1.0f);
}

// The boss is the last enemy of his logic element, yet in his fight he lies liftable once knocked down
// (whether a hero is strong enough to lift him is the pick candidate's own test).
TEST_F(BossTestLevel, TheKnockedDownBossIsLiftableInHisFight) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    using SE = zot::CharacterState_STUNNED_ENEMY;
    auto* s = dynamic_cast<SE*>(boss->stateMachine->ChangeState<zot::CharacterState_STUNNED>());
    ASSERT_NE(s, nullptr);
    s->AddPushForce({0, 0.3f, 0}, -1.0f);
    for (int i = 0; i < 300 && s->phase() == SE::STATE::FLYING; ++i) Step();
    ASSERT_EQ(s->phase(), SE::STATE::ON_FLOOR);
    EXPECT_TRUE(boss->IsPickable());
    EXPECT_TRUE(s->hasPickCollider());
}

}  // namespace
