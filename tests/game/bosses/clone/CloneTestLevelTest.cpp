// The clone test level played in process: the balloons, their bunches and stands, the black widow's
// states, kick and dance roll, the heroes' clones and Druvex, the four phases of the fight to the level's
// end, and a retry from the checkpoint before it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Effects.h"
#include "engine/scene/SceneManager.h"
#include "game/bosses/clone/Balloon.h"
#include "game/bosses/clone/BalloonSpawner.h"
#include "game/bosses/clone/BossFight_BOSS06_CLONES.h"
#include "game/bosses/clone/CharacterAttack_BLACKWIDOW_KICK.h"
#include "game/bosses/clone/CharacterState_BLACKWIDOW.h"
#include "game/bosses/clone/CharacterState_CLONE.h"
#include "game/bosses/clone/CharacterState_DANCEROLL.h"
#include "game/bosses/clone/CharacterState_DRUVEX.h"
#include "game/bosses/clone/CharacterStats_BLACKWIDOW.h"
#include "game/bosses/clone/PickableItem_BALLOON.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/Director.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/props/Placement.h"
#include "support/EngineFixture.h"
#include "support/LevelTestHelpers.h"
#include "support/ScriptedPad.h"

namespace {

using Fight = zot::BossFight_BOSS06_CLONES;
using zot::Character;

template <class T>
T* StateOf(Character* c) {
    return c ? dynamic_cast<T*>(c->currentState()) : nullptr;
}

class CloneTestLevel : public test::EngineFixture {
protected:
    void TearDown() override {
        zot::PlayerSlotsPreset::humanPlayersOverride = -1;
        test::EngineFixture::TearDown();
    }
    void Load(int humans = 2) {
        zot::PlayerSlotsPreset::humanPlayersOverride = humans;
        eng::Input::Initialize();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_CLONETEST"));
        Step();
        Bind();
    }
    void Bind() {
        lm = zot::LevelManager::instance();
        ASSERT_TRUE(lm && lm->quab != nullptr && lm->orvanel != nullptr);
        quab = lm->quab.Get();
        orvanel = lm->orvanel.Get();
        quabPad = test::PlugPad(quab);
        orvanelPad = zot::IsHuman(orvanel) ? test::PlugPad(orvanel) : nullptr;
        fight = eng::World::FindByName("BOSS06_CLONES")->GetComponent<Fight>();
        ASSERT_NE(fight, nullptr);
        widow = fight->blackWidow.Get();
        druvex = fight->druvex.Get();
        ASSERT_TRUE(widow && druvex && fight->quabClone && fight->orvanelClone);
    }
    bool WalkIntoTheFight() {
        for (int i = 0; i < 900 && !fight->isRunning(); ++i) {
            quabPad->state().moveVector = {1, 0, 0};
            if (orvanelPad) orvanelPad->state().moveVector = {1, 0, 0};
            Step();
        }
        quabPad->state().moveVector = {};
        if (orvanelPad) orvanelPad->state().moveVector = {};
        return fight->isRunning();
    }
    template <class P>
    P* Phase() const {
        return dynamic_cast<P*>(fight->currentPhase());
    }
    static void Put(Character* c, const eng::Vec3& at) {
        if (auto* clamp = c->gameObject()->GetComponent<zot::ClampInCameraArea>()) clamp->SetEnabled(false);
        zot::BossFightPhase::SetCharacterPosition(c, at);
    }
    void BeatTheHenchmen() {
        for (auto& h : fight->_henchmens)
            if (h) h->gameObject()->SetActive(false);
    }
    void KeepTheHeroesUp() {
        for (Character* hero : {quab, orvanel}) hero->stats->health = hero->stats->maxHealth;
    }
    template <class P>
    bool StepUntilPhase(int frames) {
        for (int i = 0; i < frames && !Phase<P>(); ++i) {
            KeepTheHeroesUp();
            Step();
        }
        return Phase<P>() != nullptr;
    }
    // Phase 1 run out: its minute over and its men gone.
    void WinPhase1() {
        Phase<Fight::Phase1>()->_time = 61.0f;
        Step();
        BeatTheHenchmen();
        ASSERT_TRUE(StepUntilPhase<Fight::Phase2>(200));
    }
    // The widow's entrance over: she stands in the arena under her AI.
    void WidowIn() {
        for (int i = 0; i < 1200 && Phase<Fight::Phase2>()->cutsceneIsRunning(); ++i) {
            KeepTheHeroesUp();
            Step();
        }
        ASSERT_FALSE(Phase<Fight::Phase2>()->cutsceneIsRunning());
    }
    zot::PickableItem_BALLOON* GiveBunch(Character* hero, zot::BalloonSpawner* stand) {
        stand->BeginCharacterInteraction(hero);
        return dynamic_cast<zot::PickableItem_BALLOON*>(hero->interactions->GetFirstItemInHands());
    }
    zot::BalloonSpawner* Stand(int i) const { return fight->balloonSpawners[static_cast<std::size_t>(i)].Get(); }

    zot::LevelManager* lm = nullptr;
    Character* quab = nullptr;
    Character* orvanel = nullptr;
    test::Pad* quabPad = nullptr;
    test::Pad* orvanelPad = nullptr;
    Fight* fight = nullptr;
    Character* widow = nullptr;
    Character* druvex = nullptr;
};

TEST(CloneFightDifficulty, EachDifficultyAsksForItsBunchesAndAnyOtherKeepsTheLast) {
    struct Case {
        int difficulty, current, expected;
    };
    for (const Case& c : {Case{0, 2, 1}, Case{1, 2, 3}, Case{2, 2, 4}, Case{3, 2, 2}, Case{-1, 4, 4}})
        EXPECT_EQ(Fight::BalloonsForDifficulty(c.difficulty, c.current), c.expected) << c.difficulty;
}

TEST(CloneFightBalloons, FarBalloonsCatchUpAtACappedRateAndTheTiltStopsAt33Degrees) {
    const float dt = 0.1f;
    EXPECT_FLOAT_EQ(zot::Balloon::FollowFactor(0.2f, dt, 1.0f), 0.1f) << "never slower than at distance 1";
    EXPECT_FLOAT_EQ(zot::Balloon::FollowFactor(2.0f, dt, 1.0f), 0.2f);
    EXPECT_FLOAT_EQ(zot::Balloon::FollowFactor(9.0f, dt, 1.0f), 0.3f) << "capped at distance 3";
    EXPECT_FLOAT_EQ(zot::Balloon::FollowFactor(9.0f, 1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(zot::Balloon::TiltFor(0.5f), -20.0f);
    EXPECT_FLOAT_EQ(zot::Balloon::TiltFor(5.0f), -33.0f);
    EXPECT_FLOAT_EQ(zot::Balloon::TiltFor(-5.0f), 33.0f);
}

// ---- the fight's first phase ----

TEST_F(CloneTestLevel, TheSiegeSpawnsPastItsCapByOneAndEndsOnlyWhenTheMinuteIsOverAndTheMenAreGone) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    auto* p1 = Phase<Fight::Phase1>();
    ASSERT_NE(p1, nullptr);
    EXPECT_TRUE(fight->balloonsParticles->gameObject()->activeSelf()) << "the balloon sky is on";
    EXPECT_FALSE(Stand(0)->enabled()) << "no bunches while the widow is away";
    EXPECT_TRUE(widow->gameObject()->activeSelf());
    fight->_henchmens.clear();
    const int cap = fight->maxHenchemenQty_phase1;
    for (int i = 0; i <= cap; ++i) EXPECT_NE(fight->SpawnHenchman(fight->henchmanTemplates_phase1, cap, true), nullptr);
    EXPECT_EQ(fight->SpawnHenchman(fight->henchmanTemplates_phase1, cap, true), nullptr);
    EXPECT_EQ(fight->GetHenchemenQty(), cap + 1);
    p1->_time = 59.9f;
    Step();
    EXPECT_TRUE(fight->enableSpawn);
    p1->_time = 60.5f;
    Step();
    EXPECT_FALSE(fight->enableSpawn);
    fight->_henchmens.front()->gameObject()->SetActive(false);
    EXPECT_EQ(fight->SpawnHenchman(fight->henchmanTemplates_phase1, cap, true), nullptr) << "no spawn past the minute";
    KeepTheHeroesUp();
    Step(120);
    EXPECT_NE(Phase<Fight::Phase1>(), nullptr) << "men are left";
    BeatTheHenchmen();
    EXPECT_TRUE(StepUntilPhase<Fight::Phase2>(200));
}

TEST_F(CloneTestLevel, PausingFreezesTheBalloonSkyAndResumingLetsItFallAtItsOwnSpeed) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    eng::ParticleSystem* ps = fight->balloonsParticles.Get();
    ps->main.simulationSpeed = 1.0f;
    zot::Game::instance()->OnPause.Raise();
    EXPECT_FLOAT_EQ(ps->main.simulationSpeed, Fight::BALLOONS_FROZEN_SPEED);
    zot::Game::instance()->OnResume.Raise();
    EXPECT_FLOAT_EQ(ps->main.simulationSpeed, 0.3f);
}

}  // namespace
