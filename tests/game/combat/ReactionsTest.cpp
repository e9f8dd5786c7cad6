// The reaction states in a level: a flinch pushes and stands up again, no health left means a knock-down
// or death, a dead enemy blinks out on the pause-aware clock, a carried enemy sits at the hand and flies
// when thrown, and a blocked enemy blow next to a wall hurts the enemy's own hand.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStats.h"
#include "game/combat/states/CharacterState_ATTACK0_ENEMYBASE.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_PICKED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/combat/states/CharacterState_THROWED.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"

namespace {

using test::CombatLevel;
using zot::Character;

template <class T>
T* As(Character* c) {
    return dynamic_cast<T*>(c->currentState());
}

class Reactions : public CombatLevel {
protected:
    void SetUp() override {
        CombatLevel::SetUp();
        Build();
    }
    zot::CharacterState_HITTED* Hit(Character* c, const eng::Vec3& push) {
        auto* hit = c->stateMachine->ChangeState<zot::CharacterState_HITTED>();
        if (hit) hit->Initialize(lm->genericGroundDamager(), push, zot::DamagerHitType::STANDARD);
        return hit;
    }
};

TEST_F(Reactions, AFlinchPushesAlongTheBlowAndStandsUpAgain) {
    struct Case {
        const char* what;
        eng::Vec3 push;
        bool moves;
    };
    const Case cases[] = {
        {"a spent push ends on the next frame", {0.005f, 0, 0}, false},
        {"a strong push moves the body until the flinch times out", {20, 0, 0}, true},
    };
    for (const Case& k : cases) {
        Character* e = Enemy({6, 0, 0});
        const eng::Vec3 start = e->GetPosition();
        ASSERT_NE(Hit(e, k.push), nullptr);
        Step(1);
        EXPECT_EQ(Idle(e), !k.moves) << k.what;
        EXPECT_TRUE(StepUntil([&] { return Idle(e); }, 30)) << k.what;
        EXPECT_EQ(e->GetPosition().x > start.x + 0.05f, k.moves) << k.what;
        eng::Destroy(e->gameObject());
        Step(1);
    }
}

TEST_F(Reactions, NoHealthLeftMeansAKnockDownOrDeath) {
    struct Case {
        const char* what;
        bool stunnable, cantDie;
        bool stunned, dead;
    };
    const Case cases[] = {
        {"stunnable: knocked down, never straight to death", true, false, true, false},
        {"not stunnable: dies", false, false, false, true},
        {"neither: keeps flinching", false, true, false, false},
    };
    for (const Case& k : cases) {
        Character* e = Enemy({6, 0, 0});
        e->destroyOnDeath = false;
        e->stats->isStunnable = k.stunnable;
        e->stats->cantDie = k.cantDie;
        e->stats->health = 0.0f;
        Hit(e, {5, 0, 0});
        Step(2);
        auto* stunned = As<zot::CharacterState_STUNNED>(e);
        EXPECT_EQ(stunned != nullptr, k.stunned) << k.what;
        EXPECT_EQ(As<zot::CharacterState_DEAD>(e) != nullptr, k.dead) << k.what;
        if (stunned) {
            EXPECT_GE(stunned->speed(), 1.0f);
            EXPECT_LE(stunned->speed(), 3.0f);
        }
        if (!k.stunned && !k.dead) EXPECT_NE(As<zot::CharacterState_HITTED>(e), nullptr) << k.what;
        eng::Destroy(e->gameObject());
        Step(1);
    }
}

TEST_F(Reactions, TheDownAndTheDeadIgnoreBlowsAndThePad) {
    Character* e = Enemy({6, 0, 0});
    e->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
    e->commander->ProcessHit(lm->genericGroundDamager(), {}, zot::DamagerHitType::STANDARD);
    EXPECT_FLOAT_EQ(e->stats->health, 100.0f);
    e->destroyOnDeath = false;
    e->stateMachine->ChangeState<zot::CharacterState_DEAD>();
    e->commander->ProcessHit(lm->genericGroundDamager(), {}, zot::DamagerHitType::HEAVY);
    EXPECT_FLOAT_EQ(e->stats->health, 100.0f);
    EXPECT_NE(As<zot::CharacterState_DEAD>(e), nullptr);
}

// Frames until the dead enemy's object is switched off; `step` runs each frame.
int FramesUntilGone(Character* e, const std::function<void(int)>& step) {
    int frames = 0;
    while (e->gameObject()->activeSelf() && frames < 600) step(frames++);
    return frames;
}

TEST_F(Reactions, ADeadEnemyBlinksOutAndAPauseHoldsTheBlink) {
    if (!zot::Game::exists()) eng::GameObject::Create("_GAME")->AddComponent<zot::Game>();
    zot::Game* game = zot::Game::instance();
    ASSERT_NE(game, nullptr);
    int plain = 0, paused = 0;
    for (int pauseFrames : {0, 30}) {
        Character* e = Enemy({6, 0, 0});
        int deaths = 0;
        e->events.OnDeath.Add([&] { ++deaths; });
        auto* dead = e->stateMachine->ChangeState<zot::CharacterState_DEAD>();
        ASSERT_NE(dead, nullptr);
        EXPECT_EQ(deaths, 0) << "the routine raises the death, not the state's begin";
        dead->SetTimeBeforeFlash(0.5f);
        dead->StopFlash();
        dead->PlayFlash();
        EXPECT_EQ(deaths, 1);
        const int frames = FramesUntilGone(e, [&](int f) {
            if (pauseFrames && f == 5) game->Pause();
            if (pauseFrames && f == 5 + pauseFrames) game->Resume();
            Step(1);
        });
        (pauseFrames ? paused : plain) = frames;
        EXPECT_EQ(deaths, 1);
    }
    // 0.5 s before the blink and 0.7 s of blinking, at the fixture's frame time.
    const float dt = eng::Time::Delta();
    EXPECT_NEAR(plain * dt, 1.2f, 0.15f);
    EXPECT_GE(paused, plain + 25) << "the blink stands still while the game is paused";
}

TEST_F(Reactions, ACarriedEnemyRidesTheHandAndKnocksDownTheOneItIsThrownAt) {
    Character* carried = Enemy(quab->GetPosition() + eng::Vec3{1, 0, 0});
    Character* target = Enemy({12, 0, 0});
    carried->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
    ASSERT_TRUE(quab->interactions->PutInHand(carried));
    auto* picked = As<zot::CharacterState_PICKED>(carried);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->picker(), quab);
    ASSERT_TRUE(StepUntil([&] { return picked->state() == zot::CharacterState_PICKED::STATE::LOOP; }, 120));
    Step(1);
    eng::Vec3 hand;
    ASSERT_TRUE(quab->drawer->GetHandPosition(0, hand).has_value());
    EXPECT_NEAR(carried->GetPosition().z, hand.z + (quab->drawer->GetHandPosition(0, hand)->behind ? 0.1f : -0.1f), 1e-3f);
    EXPECT_EQ(carried->direction().x, quab->direction().x) << "the body faces the carrier's way";

    quab->interactions->ThrowFirstItem(1.0f, {});
    auto* flying = As<zot::CharacterState_THROWED>(carried);
    ASSERT_NE(flying, nullptr);
    ASSERT_NE(flying->rigidBody(), nullptr);
    target->transform()->SetPosition(carried->GetPosition() + eng::Vec3{0.5f, 0, 0});
    const float damage = carried->GetDamageValue();
    Step(1);
    EXPECT_FLOAT_EQ(target->stats->health, 100.0f - damage) << "the thrown body hits as hard as the difficulty says";
    EXPECT_NE(As<zot::CharacterState_HITTED>(target), nullptr);
    EXPECT_FLOAT_EQ(carried->stats->health, 100.0f - damage) << "and takes its own blow once";

    // Nothing below to land on: it comes down after 4 s of flight, too far below to survive.
    carried->destroyOnDeath = false;
    ASSERT_TRUE(StepUntil([&] { return As<zot::CharacterState_THROWED>(carried) == nullptr; }, 400));
    EXPECT_NE(As<zot::CharacterState_DEAD>(carried), nullptr);
    EXPECT_EQ(carried->GetComponent<eng::RigidBody>(), nullptr) << "the flight's body is gone";
}

TEST_F(Reactions, ABlockedEnemyBlowAgainstAWallHurtsItsHand) {
    for (bool wall : {true, false}) {
        Character* e = Enemy({20, 0, 0});
        e->SetDirection({1, 0, 0});
        eng::GameObject* w = nullptr;
        if (wall) {
            w = eng::GameObject::Create("Wall");
            w->SetLayer(zot::ZotCONSTS::Get().LAYER_GROUND);
            w->transform()->SetPosition(e->GetPosition() + eng::Vec3{1.5f, 1, 0});
            w->AddComponent<eng::BoxCollider>()->SetSize({0.5f, 4, 4});
            Step(1);
        }
        e->stateMachine->SetOverride<zot::CharacterState_ATTACK0, zot::CharacterState_ATTACK0_ENEMYBASE>();
        auto* attacking = StartAttack(e, AttackNamed(e, "Punch"));
        ASSERT_NE(attacking, nullptr);
        auto* enemyAttack = dynamic_cast<zot::CharacterState_ATTACK0_ENEMYBASE*>(attacking);
        ASSERT_NE(enemyAttack, nullptr);
        enemyAttack->blocked = true;
        enemyAttack->BackToPreviousState(e);
        EXPECT_EQ(As<zot::CharacterState_HITTED>(e) != nullptr, wall) << (wall ? "against a wall" : "in the open");
        if (w) eng::Destroy(w);
        eng::Destroy(e->gameObject());
        Step(1);
    }
}

}  // namespace
