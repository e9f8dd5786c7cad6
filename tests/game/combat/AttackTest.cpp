// The attack from press to the victim: a blow on a standing enemy with its damage, hit-stop, flash and
// points; the forced pass at clip end; the computer's anticipation ramp; the victim's pipeline order.
#include <gtest/gtest.h>

#include <functional>

#include "game/levels/runtime/PlayerManager.h"

#include "CombatFixture.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/fx/HitFX.h"
#include "game/items/pickables/PickableItem.h"

namespace {

using test::CombatLevel;
using zot::Character;
using zot::CharacterAttack;

class Attack : public CombatLevel {
protected:
    void SetUp() override {
        CombatLevel::SetUp();
        // Both heroes computer-driven, whatever an earlier test joined.
        zot::PlayerManager::Leave(0);
        zot::PlayerManager::Leave(1);
        Build();
        enemy = Enemy(quab->GetPosition() + eng::Vec3{1.5f, 0, 0});
        ASSERT_NE(enemy, nullptr);
    }
    Character* enemy = nullptr;
};

TEST_F(Attack, AHeroBlowOnAStandingEnemyTakesItsDamageWithHitStopFlashAndPoints) {
    CharacterAttack* punch = AttackNamed(quab, "Punch1");
    ASSERT_NE(punch, nullptr);
    const float expected = punch->targetAreas[0].damage * quab->stats->currentDamageValue();
    StartAttack(quab, punch);
    ASSERT_TRUE(StepUntil([&] { return enemy->stats->health < 100.0f; }, 60)) << "the blow never landed";

    EXPECT_FLOAT_EQ(enemy->stats->health, 100.0f - expected);
    EXPECT_TRUE(quab->drawer->IsInStillFrame()) << "the attacker holds";
    EXPECT_TRUE(enemy->drawer->IsInStillFrame()) << "the victim holds";
    EXPECT_FLOAT_EQ(quab->stats->points.addingPoints(), punch->points * 100.0f);
    EXPECT_EQ(quab->stats->attacksQTY, 1);
    EXPECT_EQ(enemy->stats->hitsQTY, 1);
    EXPECT_EQ(punch->currentHitQTY, 1);
    EXPECT_NEAR(enemy->stats->adrenaline, expected * 0.1f, 0.02f) << "less what a frame's decay took";
    Step(2);
    auto* fx = eng::World::FindFirst<zot::HitFX>();
    ASSERT_NE(fx, nullptr) << "a flash at the fist";

    EXPECT_TRUE(StepUntil([&] { return Idle(quab) && Idle(enemy); }, 180)) << "both stand again";
    EXPECT_FLOAT_EQ(enemy->stats->health, 100.0f - expected) << "one blow, one hit";
}

TEST_F(Attack, AnAttackWhoseAreaNeverOpensHitsOnceWhenItsClipEnds) {
    CharacterAttack* punch = AttackNamed(quab, "Punch1");
    punch->targetAreas[0].animationEventName = "";  // opens only on the forced pass
    StartAttack(quab, punch);
    int frames = 0;
    while (enemy->stats->health >= 100.0f && frames < 120) {
        EXPECT_FALSE(punch->IsPerformed()) << "nothing fired before the end, frame " << frames;
        Step(1);
        ++frames;
    }
    EXPECT_LT(enemy->stats->health, 100.0f);
    EXPECT_GE(frames, 5) << "not before the clip ended (6 frames at 15 fps)";
    StepUntil([&] { return Idle(quab); });
    EXPECT_EQ(punch->currentHitQTY, 1);
}

// An attacking state with nothing left to run goes back to idle within a few frames, warning once, instead
// of holding the fighter for good.
TEST_F(Attack, AnAttackStateWithNothingLeftToRunGoesBackToIdle) {
    struct Case {
        const char* what;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"told to attack with a name his set lacks",
         [&] {
             enemy->attacks->SetAttack("NoSuchBlow");
             EXPECT_EQ(enemy->attacks->GetCurrentAttack(), nullptr) << "a missing name answers none";
             enemy->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
         }},
        {"a hand-over that takes him nowhere",
         [&] { StartAttack(enemy, AttackNamed(enemy, "Kick"))->backState = [](Character*) {}; }},
        {"the attack he runs is gone",
         [&] {
             StartAttack(enemy, AttackNamed(enemy, "Kick"));
             Step(2);
             eng::DestroyImmediate(AttackNamed(enemy, "Kick")->gameObject());
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        warnings.clear();
        enemy->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Step(1);
        k.start();
        ASSERT_NE(dynamic_cast<zot::CharacterState_ATTACK0*>(enemy->currentState()), nullptr);
        EXPECT_TRUE(StepUntil([&] { return Idle(enemy); }, 90));
        Step(30);
        EXPECT_TRUE(Idle(enemy)) << "and stays there";
        EXPECT_EQ(CountLogged("back to idle"), 1) << "one warning";
    }
}

// A state whose attack is begun again after the change that began it (the agile hero's dodge forward does
// so) holds one listener on the attack's action, and drops it as it ends: one left behind would be called on
// the retired state the next time the attack lands.
TEST_F(Attack, AnAttackBegunTwiceByItsStateLeavesNoListenerOnceTheStateEnds) {
    CharacterAttack* punch = AttackNamed(quab, "Punch1");
    ASSERT_NE(punch, nullptr);
    quab->attacks->SetAttack(punch);
    auto* state = quab->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
    ASSERT_NE(state, nullptr);
    state->BeginAttack();
    state->BeginAttack();
    EXPECT_EQ(punch->OnAction.size(), 1u);
    ASSERT_NE(quab->stateMachine->ChangeState<zot::CharacterState_IDLE>(), nullptr);
    EXPECT_TRUE(punch->OnAction.empty());
    Step(2);  // the attack state retired
    StartAttack(quab, punch);
    EXPECT_TRUE(StepUntil([&] { return enemy->stats->health < enemy->stats->maxHealth; }, 120)) << "it landed";
}

TEST_F(Attack, OnlyAComputerFighterRampsItsClipSpeedUp) {
    struct Case {
        const char* what;
        bool human;
        bool anticipation;
        bool ramps;
    };
    const Case cases[] = {{"computer", false, true, true},
                          {"computer, no anticipation", false, false, false},
                          {"human", true, true, false}};
    for (const Case& c : cases) {
        CharacterAttack* punch = AttackNamed(enemy, "Punch");
        punch->animationAnticipation = c.anticipation;
        punch->animationAnticpiationCurve = eng::Curve::Linear(0, 0, 1, 1);
        punch->animationAnticipationSpeed = 1.0f;
        auto* d = dynamic_cast<zot::CharacterDrawer_DEFAULT*>(enemy->drawer.Get());
        ASSERT_NE(d, nullptr);
        if (c.human) {
            // The heavy hero stands in as the human attacker.
            punch = AttackNamed(quab, "Punch1");
            d = dynamic_cast<zot::CharacterDrawer_DEFAULT*>(quab->drawer.Get());
            zot::PlayerManager::Join(0, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB);
            Step(2);
            ASSERT_TRUE(quab->commander->isHuman());
            punch->Begin(false);
        } else {
            StartAttack(enemy, punch);
        }
        Step(2);
        const float full = punch->animationFPS;
        const float now = d->mainAnimator()->fps();
        if (c.ramps) {
            EXPECT_LT(now, full * 0.5f) << c.what;
            Step(40);
            EXPECT_GT(d->mainAnimator()->fps(), full * 0.5f) << c.what << ": the ramp climbs";
        } else {
            EXPECT_FLOAT_EQ(now, full) << c.what;
        }
        punch->End();
        Step(1);
    }
}

TEST_F(Attack, TheVictimPipelineStopsOnNoDamageAndHalvesAComputerPartner) {
    Character* thug = enemy;
    // The hero templates come with a human commander; this case is about a computer-driven partner.
    quab->SetCommander<zot::CharacterCommander_CPU>();
    CharacterAttack* punch = AttackNamed(thug, "Punch");
    const float blow = punch->targetAreas[0].damage * thug->stats->currentDamageValue();
    struct Case {
        const char* what;
        float areaDamage;
        bool autoHit;
        float lost;  // health the heavy hero (computer-driven) loses
        bool hitState;
    };
    const Case cases[] = {
        {"no damage: nothing at all", 0.0f, true, 0.0f, false},
        {"a computer partner takes half", 1.0f, true, blow * 0.5f, true},
        {"a state that keeps its place still takes the damage", 1.0f, false, blow * 0.5f, false},
    };
    for (const Case& c : cases) {
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        quab->stats->health = 100.0f;
        const int hits = quab->stats->hitsQTY;
        const float points = thug->stats->points.addingPoints();
        punch->targetAreas[0].damage = c.areaDamage;
        if (!c.autoHit) quab->currentState()->DontAutoChangeToHittedStateOnHits();
        quab->commander->ProcessAttacked(punch);
        EXPECT_FLOAT_EQ(quab->stats->health, 100.0f - c.lost) << c.what;
        EXPECT_EQ(dynamic_cast<zot::CharacterState_HITTED*>(quab->currentState()) != nullptr, c.hitState) << c.what;
        EXPECT_EQ(quab->stats->hitsQTY, hits + (c.lost > 0 ? 1 : 0)) << c.what;
        EXPECT_EQ(thug->stats->points.addingPoints() > points, c.lost > 0 && punch->points > 0) << c.what;
        Step(1);
    }
}

// The thrower hears of every hit by his item, whether it hurt or not; an item nobody threw tells nobody.
TEST_F(Attack, AnItemHitCreditsItsThrowerWhateverItsDamage) {
    using St = zot::PickableItem::STATE;
    auto* crate = eng::GameObject::Create("Crate")->AddComponent<zot::PickableItem>();
    int heard = 0;
    orvanel->events.OnDamagerHit.Add([&](zot::IDamagerItem* d, Character* source, Character* target) {
        ++heard;
        EXPECT_EQ(d, static_cast<zot::IDamagerItem*>(crate));
        EXPECT_EQ(source, orvanel);
        EXPECT_EQ(target, enemy);
    });
    struct Case {
        const char* what;
        St state;  // in flight it hurts, lying it does not
        bool thrown;
        bool hurts, heard;
    };
    const Case cases[] = {
        {"a flying item", St::DROPPING, true, true, true},
        {"a harmless one", St::DEFAULT, true, false, true},
        {"nobody threw it", St::DROPPING, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enemy->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        enemy->stats->health = 100.0f;
        heard = 0;
        crate->state = c.state;
        crate->dropper = c.thrown ? orvanel : nullptr;
        enemy->commander->ProcessHit(crate, {1, 0, 0}, zot::DamagerHitType::STANDARD);
        EXPECT_EQ(enemy->stats->health < 100.0f, c.hurts);
        EXPECT_EQ(heard, c.heard ? 1 : 0);
        Step(1);
    }
}

}  // namespace
