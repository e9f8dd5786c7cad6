// The reaction states in a level: a flinch pushes and stands up again, no health left means a knock-down
// or death, a dead enemy blinks out on the pause-aware clock, a carried enemy sits at the hand and flies
// when thrown, and a blocked enemy blow next to a wall hurts the enemy's own hand.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/RandomPin.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_EMPTY.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_PICKED.h"
#include "game/combat/states/CharacterState_PICKEDUP.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/combat/states/CharacterState_THROWED.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/enemies/base/CharacterState_ATTACK0_ENEMYBASE.h"
#include "game/heroes/orvanel/CharacterState_PICKUP.h"
#include "game/ui/hud/HUDTextBalloon.h"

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
    // The shipped enemy reacts with the enemy states; these tests are about the generic ones.
    Character* Enemy(const eng::Vec3& at) {
        Character* e = CombatLevel::Enemy(at);
        if (e)
            for (const char* s : {"CharacterState_HITTED", "CharacterState_STUNNED", "CharacterState_DEAD"})
                e->stateMachine->SetOverride(s, s);
        return e;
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
        // The flinch draws how fast its push dies away; a fast draw spends any push within one frame at
        // the game's speed, so the draw is pinned to the slow half, whatever else used the generator.
        test::PinNextDraw(5, 20, 12.5f);
        zot::CharacterState_HITTED* hit = Hit(e, k.push);
        ASSERT_NE(hit, nullptr);
        ASSERT_LE(hit->speed(), 12.5f);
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
        if (!k.stunned && !k.dead) {
            EXPECT_NE(As<zot::CharacterState_HITTED>(e), nullptr) << k.what;
        }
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
    zot::Game* game = zot::Game::instance();
    ASSERT_NE(game, nullptr);
    int plain = 0, paused = 0;
    // The pause falls inside the blink, after the wait before it.
    const int pauseAt = 40;
    for (int pauseFrames : {0, 30}) {
        Character* e = Enemy({6, 0, 0});
        ASSERT_TRUE(e->destroyOnDeath);
        int deaths = 0;
        e->events.OnDeath.Add([&] { ++deaths; });
        auto* dead = e->stateMachine->ChangeState<zot::CharacterState_DEAD>();
        ASSERT_NE(dead, nullptr);
        EXPECT_TRUE(dead->isFlashing());
        EXPECT_EQ(deaths, 1) << "raised once, by the blink's first step";
        const int frames = FramesUntilGone(e, [&](int f) {
            if (pauseFrames && f == pauseAt) game->Pause();
            if (pauseFrames && f == pauseAt + pauseFrames) game->Resume();
            Step(1);
        });
        ASSERT_FALSE(zot::Game::isPaused());
        (pauseFrames ? paused : plain) = frames;
        EXPECT_EQ(deaths, 1);
        EXPECT_FALSE(dead->isFlashing());
    }
    // The wait before the blink and 0.7 s of blinking, at the fixture's frame time.
    const float dt = eng::Time::Delta();
    EXPECT_NEAR(plain * dt, zot::CharacterState_DEAD::DEFAULT_TIME_BEFORE_FLASH + 0.7f, 0.15f);
    EXPECT_GE(paused, plain + 25) << "the blink stands still while the game is paused";
}

TEST_F(Reactions, ACarriedEnemyRidesTheHandAndHitsTheOneItIsThrownAt) {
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
    EXPECT_NEAR(carried->GetPosition().z, hand.z + (quab->drawer->GetHandPosition(0, hand)->behind ? 0.1f : -0.1f),
                1e-3f);
    EXPECT_EQ(carried->direction().x, quab->direction().x) << "the body faces the carrier's way";
    // Held by its pick point: that point of the body's own frame sits on the hand, and the body is off the
    // floor, not sunk into it.
    eng::Vec3 pickPoint;
    ASSERT_TRUE(carried->drawer->GetPointOfCurrentFrame("PickPoint", pickPoint).has_value());
    EXPECT_NEAR(pickPoint.x, hand.x, 0.05f);
    EXPECT_NEAR(pickPoint.y, hand.y, 0.05f);
    EXPECT_GT(carried->GetPosition().y, quab->GetPosition().y + 1.0f);

    quab->interactions->ThrowFirstItem(1.0f, {});
    auto* flying = As<zot::CharacterState_THROWED>(carried);
    ASSERT_NE(flying, nullptr);
    ASSERT_NE(flying->rigidBody(), nullptr);
    target->transform()->SetPosition(carried->GetPosition() + eng::Vec3{0.5f, 0, 0});
    const float damage = carried->GetDamageValue();
    Step(1);
    EXPECT_FLOAT_EQ(target->stats->health, 100.0f - damage) << "the thrown body hits as hard as the difficulty says";
    EXPECT_EQ(target->commander->GetLastDamagerThatHitMe(), static_cast<zot::IDamagerItem*>(carried));
    EXPECT_FLOAT_EQ(carried->stats->health, 100.0f - damage) << "and takes its own blow once";

    ASSERT_TRUE(StepUntil([&] { return As<zot::CharacterState_THROWED>(carried) == nullptr; }, 400));
    EXPECT_NE(As<zot::CharacterState_STUNNED>(carried), nullptr) << "a short fall only knocks down";
    EXPECT_FLOAT_EQ(carried->stats->health, 100.0f - damage) << "however many frames the hit pass ran";
    EXPECT_EQ(carried->GetComponent<eng::RigidBody>(), nullptr) << "the flight's body is gone";
}

// A thrown body that lands among its own side grumbles on one pass in five: a grunt balloon over the
// thrown body itself, voiced by the grunt's event.
TEST_F(Reactions, AThrownBodyLandingOnItsOwnSideGrumblesOnOneDrawInFive) {
    for (const bool grumbles : {true, false}) {
        SCOPED_TRACE(grumbles);
        zot::HUDTextBalloon::ResetCaches();
        Character* thrown = Enemy({20, 0, 0});
        thrown->gameObject()->SetName("Thrown");
        Character* mate = Enemy({20.5f, 0, 0});
        Step(1);
        // The mate takes the blow without reacting, so the balloon's roll is the pass's first draw.
        mate->stateMachine->ChangeState<zot::CharacterState_EMPTY>();
        test::PinNextInt(0, 100, [&](int v) { return (v < 20) == grumbles; });
        std::vector<eng::Ref<Character>> none;
        EXPECT_TRUE(thrown->currentState()->ProcessHitsCausedByMe(none, {1, 0, 0}, nullptr));
        zot::HUDTextBalloon* balloon = nullptr;
        for (zot::HUDTextBalloon* b : eng::World::FindAll<zot::HUDTextBalloon>()) balloon = b;
        EXPECT_EQ(zot::HUDTextBalloon::IsShowingFor("Thrown"), grumbles);
        ASSERT_EQ(balloon != nullptr, grumbles);
        if (balloon) {
            EXPECT_EQ(balloon->targetGameElement.Get(), thrown);
            EXPECT_EQ(balloon->offset, eng::Vec3::up() * 4.666f);
            EXPECT_EQ(balloon->eventName, "event:/Characters/Enemies/EnemieBase/Grunts/GENERIC01");
            eng::World::DestroyImmediate(balloon->gameObject());
        }
        eng::Destroy(thrown->gameObject());
        eng::Destroy(mate->gameObject());
        Step(1);
    }
}

// The agile hero's lift, from the lifted side: the body keeps the facing it had when he took hold of it,
// and is let go when its lifted clip ends, or after 6.666 s when the lift never gets going.
TEST_F(Reactions, ALiftedEnemyKeepsItsFacingUntilTheLiftEndsOrTimesOut) {
    struct Case {
        bool pickUp;
        float atMost;
    };
    for (const Case k : {Case{true, 2.0f}, Case{false, 6.666f + 0.1f}}) {
        SCOPED_TRACE(k.pickUp);
        Character* e = Enemy(orvanel->GetPosition() + eng::Vec3{1.5f, 0, 0});
        e->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
        e->SetPickable(true);
        zot::CharacterHand hand(zot::CharacterHand::ID::LEFT);
        EXPECT_FALSE(e->TryToPick(orvanel, &hand));
        auto* lifted = As<zot::CharacterState_PICKEDUP>(e);
        ASSERT_NE(lifted, nullptr);
        EXPECT_EQ(lifted->picker(), orvanel);
        EXPECT_EQ(lifted->pickerHand(), zot::CharacterHand::ID::LEFT);
        // The hero's side of the lift would call PickUp itself; he is stopped so the case decides.
        EXPECT_NE(As<zot::CharacterState_PICKUP>(orvanel), nullptr);
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        const float facing = e->direction().x;
        if (k.pickUp) lifted->PickUp(orvanel);
        EXPECT_EQ(lifted->pickedUp(), k.pickUp);
        int frames = 0;
        while (As<zot::CharacterState_PICKEDUP>(e) && frames < 600) {
            e->SetDirection({-facing, 0, 0});  // whatever turns it, the lift turns it back
            Step(1);
            ++frames;
            if (As<zot::CharacterState_PICKEDUP>(e)) {
                ASSERT_EQ(e->direction().x, facing) << frames;
            }
        }
        EXPECT_TRUE(Idle(e));
        const float seconds = frames * eng::Time::Delta();
        EXPECT_LE(seconds, k.atMost);
        if (!k.pickUp) {
            EXPECT_GT(seconds, 6.666f);
        }
        eng::Destroy(e->gameObject());
        Step(1);
    }
}

TEST_F(Reactions, ABodyWhoseCarrierIsRemovedFallsAndLands) {
    Character* carried = Enemy(quab->GetPosition() + eng::Vec3{1, 0, 0});
    carried->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
    ASSERT_TRUE(quab->interactions->PutInHand(carried));
    ASSERT_NE(As<zot::CharacterState_PICKED>(carried), nullptr);
    Step(2);
    eng::Destroy(quab->gameObject());
    quab = nullptr;
    EXPECT_TRUE(StepUntil(
        [&] { return !As<zot::CharacterState_PICKED>(carried) && !As<zot::CharacterState_THROWED>(carried); }, 400));
    EXPECT_EQ(carried->GetComponent<eng::RigidBody>(), nullptr);
}

TEST_F(Reactions, ABodyTheCarriersHandsLetGoOfWithoutADropFallsToo) {
    Character* carried = Enemy(quab->GetPosition() + eng::Vec3{1, 0, 0});
    carried->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
    ASSERT_TRUE(quab->interactions->PutInHand(carried));
    auto* picked = As<zot::CharacterState_PICKED>(carried);
    ASSERT_NE(picked, nullptr);
    ASSERT_TRUE(StepUntil([&] { return picked->state() == zot::CharacterState_PICKED::STATE::LOOP; }, 120));
    Step(10);
    ASSERT_NE(As<zot::CharacterState_PICKED>(carried), nullptr) << "held while the hand holds him";
    zot::CharacterHand* hand = quab->interactions->GetHandWithItemToThrow();
    ASSERT_NE(hand, nullptr);
    hand->Clear();  // the hand forgets him, no drop, no throw
    EXPECT_TRUE(StepUntil(
        [&] { return !As<zot::CharacterState_PICKED>(carried) && !As<zot::CharacterState_THROWED>(carried); }, 400));
}

TEST_F(Reactions, AThrownBodyComesDownAfterFourSecondsAndADeepFallKillsAllButWhoCannotDie) {
    struct Case {
        float drop;
        bool cantDie;  // spent too: a body that cannot die lands with none left and still lives
        bool dies;
    };
    for (const Case k : {Case{5.5f, false, false}, Case{6.5f, false, true}, Case{6.5f, true, false}}) {
        // High above a floor and kept at speed: only the time limit can end the flight. (With no floor
        // below at all the body counts as on the ground at once.)
        eng::GameObject* floor = eng::GameObject::Create("Floor");
        floor->SetLayer(zot::ZotCONSTS::Get().LAYER_GROUND);
        floor->transform()->SetPosition({40, -1, 0});
        floor->AddComponent<eng::BoxCollider>()->SetSize({60, 2, 20});
        Character* e = Enemy({30, 10, 0});
        e->destroyOnDeath = false;
        e->stats->cantDie = k.cantDie;
        if (k.cantDie) e->stats->health = 0.0f;
        auto* flying = e->stateMachine->ChangeState<zot::CharacterState_THROWED>();
        ASSERT_NE(flying, nullptr);
        flying->AddPushForce({1, 0, 0});
        eng::RigidBody* body = flying->rigidBody();
        ASSERT_NE(body, nullptr);
        body->SetUseGravity(false);
        const float startY = e->GetPosition().y;
        int frames = 0;
        while (As<zot::CharacterState_THROWED>(e) && frames < 400) {
            if (frames == 10) e->transform()->SetPosition(e->GetPosition() - eng::Vec3{0, k.drop, 0});
            if (eng::RigidBody* b = e->GetComponent<eng::RigidBody>()) b->SetVelocity({3, 0, 0});
            Step(1);
            ++frames;
        }
        EXPECT_NEAR(frames * eng::Time::Delta(), 4.0f, 0.1f) << k.drop;
        EXPECT_LT(e->GetPosition().y, startY - k.drop + 0.5f);
        EXPECT_EQ(As<zot::CharacterState_DEAD>(e) != nullptr, k.dies) << k.drop;
        EXPECT_EQ(As<zot::CharacterState_STUNNED>(e) != nullptr, !k.dies) << k.drop;
        eng::Destroy(e->gameObject());
        eng::Destroy(floor);
        Step(1);
    }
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
