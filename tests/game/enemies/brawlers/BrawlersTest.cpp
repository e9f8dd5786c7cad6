// The ring brawler and the boxer: where the chargers walk before a run, which blows get through a
// boxer's guard, how a run charge ends against the heroes' counters and at the edge of the ground, and
// the block it prompts a human hero in its way to make.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../EnemyFixture.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/enemies/base/FarCorner.h"
#include "game/enemies/boxer/CharacterStats_BOXER.h"
#include "game/enemies/ringbrawler/CharacterAttack_CADDORO_RUNCHARGE.h"
#include "game/enemies/ringbrawler/CharacterState_BOUNCE_CADDORO.h"
#include "game/enemies/ringbrawler/CharacterStats_CADDORO.h"
#include "game/heroes/orvanel/CharacterState_BLOCK_ORVANEL.h"
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"
#include "game/props/ring/RingBarrier.h"
#include "game/ui/prompts/HUDButtonHint.h"
#include "game/ui/prompts/HintManager.h"
#include "support/ScriptedPad.h"

namespace {

using zot::Character;
using zot::CharacterAttack;
using Charge = zot::CharacterAttack_CADDORO_RUNCHARGE;

class Brawlers : public test::EnemyLevel {};

// Without a camera to pull them into view the widest candidate, straight across, always wins; the one to
// the right comes first and keeps a tie with the one to the left.
TEST_F(Brawlers, TheCornerLiesAcrossTheScreenFromTheHeroesMidpoint) {
    struct Case {
        const char* what;
        eng::Vec3 quabAt, orvanelAt;
        float acrossX, inDepth;
        eng::Vec3 mid, corner;
    };
    // The corner is the midpoint moved by acrossX to the right: heroes at -9 and -7 give a
    // midpoint of -8, and -8 + 160 = 152. The depth value leaves no trace here, as the expected
    // corners keep the midpoint's z.
    const Case cases[] = {
        {"fat, heroes around the origin", {-2, 0, 0}, {2, 0, 0}, 160, 8, {0, 0, 0}, {160, 0, 0}},
        {"fat, heroes to the left", {-9, 0, 1}, {-7, 0, -1}, 160, 8, {-8, 0, 0}, {152, 0, 0}},
        {"brawler, heroes around the origin", {-2, 0, 0}, {2, 0, 0}, 21, 3, {0, 0, 0}, {21, 0, 0}},
        {"brawler, heroes apart in depth", {0, 0, -2}, {4, 0, 2}, 21, 3, {2, 0, 0}, {23, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Place(quab, k.quabAt);
        Place(orvanel, k.orvanelAt);
        const zot::FarCorner fc = zot::SelectFarCorner(k.acrossX, k.inDepth);
        EXPECT_NEAR((fc.midPoint - k.mid).Length(), 0.0f, 1e-3f);
        EXPECT_NEAR((fc.corner - k.corner).Length(), 0.0f, 1e-3f);
    }
}

// One reason is enough for a blow to pass: a foot, "hammer" in its name in any case, the
// attacker's strength power-up, or damage above 60. The ring fight's flag sets these aside and
// lets through only the brawler's charge class.
TEST_F(Brawlers, OnlyGuardBreakingBlowsGetPastABoxersGuard) {
    Character* boxer = EnemyOf("ENEMY_BOXER_BASE", {0, 0, 0});
    Character* thug = EnemyOf("ENEMY_BASE", {-3, 0, 0});
    Character* brawler = EnemyOf("ENEMY_CADDORO", {6, 0, 0});
    ASSERT_TRUE(boxer && thug && brawler);
    auto* stats = zot::CharacterStats_BOXER::Get(boxer);
    ASSERT_NE(stats, nullptr);
    CharacterAttack* punch = thug->attacks->GetByName("Punch");
    CharacterAttack* charge = brawler->attacks->GetByName("BounceHit");
    ASSERT_TRUE(punch && charge);
    struct Case {
        const char* what;
        const char* name;
        CharacterAttack::LIMB limb;
        bool strength;      // the attacker carries the strength power-up
        bool onlyByBounce;  // the ring fight's boxer
        bool runCharge;
        float damage;
        bool passes;
    };
    using L = CharacterAttack::LIMB;
    // The limit is strict: 60 is parried and 60.01 passes. The other passing rows keep the damage
    // at 10 or less, so the limit cannot be what lets them through, while the ring fight's kick
    // has 100 and is still refused.
    const Case cases[] = {
        {"a jab", "Jab", L::HAND_R, false, false, false, 10, false},
        {"exactly 60", "Jab", L::HAND_R, false, false, false, 60, false},
        {"just over 60", "Jab", L::HAND_R, false, false, false, 60.01f, true},
        {"a kick", "Jab", L::FOOT_L, false, false, false, 10, true},
        {"a hammer fist", "HammerFist_R", L::HAND_R, false, false, false, 10, true},
        {"a hammer in any case", "bigHAMMERswing", L::HAND_BOTH, false, false, false, 10, true},
        {"a strong hero's jab", "Jab", L::HAND_R, true, false, false, 10, true},
        {"the ring fight's boxer against a kick", "Jab", L::FOOT_L, false, true, false, 100, false},
        {"the ring fight's boxer against the bounce", "BounceHit", L::HAND_BOTH, false, true, true, 1, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CharacterAttack* a = k.runCharge ? charge : punch;
        // Two attack objects serve all the rows, so the name, limb and flags are written anew each
        // time; a field left out would keep the previous row's value.
        a->gameObject()->SetName(k.name);
        a->limb = k.limb;
        thug->stats->hasPowerupStrength = k.strength;
        stats->canBeHittedOnlyByCaddoroBounce = k.onlyByBounce;
        EXPECT_EQ(stats->FilterAttackOnBlockExceptions(a, k.damage), k.passes);
    }
    // The ring fight's boxer takes nothing from anything but the brawler's charge class.
    stats->canBeHittedOnlyByCaddoroBounce = true;
    // The punch still carries the foot from the last row that used it, so a kick of 100 is refused
    // here too. This call answers with the damage let through, 0 or the whole 30, not with yes or
    // no.
    EXPECT_EQ(stats->FilterAttackDamage(punch, nullptr, 100.0f), 0.0f);
    EXPECT_EQ(stats->FilterAttackDamage(charge, nullptr, 30.0f), 30.0f);
    EXPECT_FALSE(stats->FilterAttackOnBlockExceptions(nullptr, 100.0f));
}

// The brawler sets off at x = 10 and runs left along z = 0. In the two guard cases one hero blocks
// at x = 2 and the other stands at z = 3, off the line, so the end can come from one counter
// alone.
TEST_F(Brawlers, ARunChargeEndsOnTheHeroesCountersAndAtTheEdgeOfTheGround) {
    struct Case {
        const char* what;
        float groundMinX;
        eng::Vec3 quabAt, orvanelAt;
        bool quabBlocks, orvanelBlocks;
        Charge::CHARGE_STATE ends;
        float brawlerDamage;  // what the counter cost him
    };
    using S = Charge::CHARGE_STATE;
    // In the last row the ground starts at x = 4 and both heroes stand at -6, beyond it, so the
    // run meets the edge before it meets them.
    const Case cases[] = {
        {"the agile hero's horse block", -20, {-6, 0, 3}, {2, 0, 0}, false, true, S::STUNNED, 0},
        {"the heavy hero's hammer fist", -20, {2, 0, 0}, {-6, 0, 3}, true, false, S::STUNNED, 2},
        {"the edge of the walkable ground", 4, {-6, 0, 0}, {-6, 0, 1}, false, false, S::STOP, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Ground(k.groundMinX, 20);
        Place(quab, k.quabAt);
        Place(orvanel, k.orvanelAt);
        Character* brawler = EnemyOf("ENEMY_CADDORO", {10, 0, 0});
        ASSERT_NE(brawler, nullptr);
        auto* charge = dynamic_cast<Charge*>(brawler->attacks->GetByName("Charge"));
        ASSERT_NE(charge, nullptr);
        const float health = brawler->stats->health;
        StartAttack(brawler, charge);
        // The run has to be seen first: the next wait ends as soon as the state is not CHARGE,
        // which would already hold during the wind-up.
        ASSERT_TRUE(StepUntil([&] { return charge->chargeState() == S::CHARGE; }, 120)) << "winds up, then runs";
        const bool ended = StepUntil(
            [&] {
                // The heroes hold their guard until the run reaches them.
                if (k.quabBlocks && !dynamic_cast<zot::CharacterState_BLOCK_QUAB*>(quab->currentState()) &&
                    !dynamic_cast<zot::CharacterState_ATTACK0*>(quab->currentState()))
                    quab->stateMachine->ChangeState<zot::CharacterState_BLOCK>();
                // Quab's check above also leaves ATTACK0 alone, so that his counter is not cut
                // short by a new guard. Here the base class is enough: any block state of
                // Orvanel's counts as guarding.
                if (k.orvanelBlocks && !dynamic_cast<zot::CharacterState_BLOCK*>(orvanel->currentState()))
                    orvanel->stateMachine->ChangeState<zot::CharacterState_BLOCK>();
                return charge->chargeState() != S::CHARGE;
            },
            240);
        ASSERT_TRUE(ended);
        EXPECT_EQ(charge->chargeState(), k.ends);
        EXPECT_NEAR(health - brawler->stats->health, k.brawlerDamage, 1e-3f);
        if (k.ends == S::STOP) {
            EXPECT_TRUE(charge->IsEnded()) << "the edge ends the attack at once, without the stop clip";
            EXPECT_GT(brawler->GetPosition().x, 3.5f) << "he stays on the ground";
        }
        eng::DestroyImmediate(brawler->gameObject());
        // The heroes drop their guards because the next case may want them without: Quab blocks in
        // the second case but not in the third.
        for (Character* h : {quab, orvanel}) h->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        // Each case lays its own ground. That of the second reaches to -20, and left in place it
        // would carry the brawler past the edge at 4 that the third case depends on.
        eng::GameObject* walkable = eng::World::FindByName("Walkable");
        if (walkable) eng::DestroyImmediate(walkable);
        Step(1);
    }
}

// On the ground layer across his run: a rope's barrier throws him into the bounce, also one whose collider
// is a trigger (a rope that opens for whoever walks into it); a trigger zone that is no rope (a sound or
// logic volume) he runs through.
TEST_F(Brawlers, ARunChargeBouncesOffTheRopesAndRunsThroughOtherTriggerZones) {
    struct Case {
        const char* what;
        bool trigger, barrier, bounces;
    };
    const Case cases[] = {
        {"a rope", false, true, true},
        {"a rope whose collider is a trigger", true, true, true},
        {"a trigger zone that is no rope", true, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Ground(-20, 20);
        // Both heroes stand far behind the obstacle at x = 4, so the run meets it long before a
        // hero could end the charge.
        Place(quab, {-16, 0, 0});
        Place(orvanel, {-16, 0, 1});
        eng::GameObject* across = eng::GameObject::Create("Across");
        across->SetLayer(zot::ZotCONSTS::Get().LAYER_GROUND);
        across->transform()->SetPosition({4, 0, 0});
        auto* box = across->AddComponent<eng::BoxCollider>();
        // With the object at x = 4, the box fills x from 3.8 to 4.2, height from 0 to 3 and z from
        // -5 to 5, so a run along z = 0 cannot pass beside it.
        box->SetSize({0.4f, 3, 10});
        box->SetCenter({0, 1.5f, 0});
        box->SetTrigger(k.trigger);
        if (k.barrier) across->AddComponent<zot::RingBarrier>();
        eng::GameObject* target = eng::GameObject::Create("BounceTarget");
        target->transform()->SetPosition({10, 0, 0});
        Character* brawler = EnemyOf("ENEMY_CADDORO", {10, 0, 0});
        ASSERT_NE(brawler, nullptr);
        auto* stats = zot::CharacterStats_CADDORO::Get(brawler);
        // Bouncing is allowed in every case, so a run without a bounce comes from the obstacle and
        // not from the brawler's settings.
        stats->canBounceOnRing = true;
        stats->bouncOnRingTarget = target->transform();
        auto* charge = dynamic_cast<Charge*>(brawler->attacks->GetByName("Charge"));
        ASSERT_NE(charge, nullptr);
        StartAttack(brawler, charge);
        ASSERT_TRUE(StepUntil([&] { return charge->chargeState() == Charge::CHARGE_STATE::CHARGE; }, 120));
        bool bounced = false;
        float nearest = brawler->GetPosition().x;
        StepUntil(
            [&] {
                bounced |= As<zot::CharacterState_BOUNCE_CADDORO>(brawler) != nullptr;
                nearest = std::min(nearest, brawler->GetPosition().x);
                return bounced || charge->chargeState() != Charge::CHARGE_STATE::CHARGE;
            },
            240);
        EXPECT_EQ(bounced, k.bounces);
        // Without this, a run that stopped early would pass as one that did not bounce. The box's
        // near face is at 4.2, so 5.5 puts him within 1.3 of it.
        if (!k.bounces) EXPECT_LT(nearest, 5.5f) << "he came within the probe's reach of it";
        eng::DestroyImmediate(brawler->gameObject());
        eng::DestroyImmediate(across);
        eng::DestroyImmediate(target);
        for (Character* h : {quab, orvanel}) h->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        ClearGround();
        Step(1);
    }
}

// The block prompt comes over the brawler once his run is about to reach a human hero, not while he
// winds up.
TEST_F(Brawlers, AHumanHeroInTheWayOfARunChargeIsShownTheBlockOverTheBrawler) {
    Ground(-20, 20);
    Place(quab, {-20, 0, 6});  // out of the run's way
    Place(orvanel, {2, 0, 0});
    orvanel->SetCommander<zot::CharacterCommander_PLAYER>();
    test::PlugPad(orvanel);
    Character* brawler = EnemyOf("ENEMY_CADDORO", {10, 0, 0});
    ASSERT_NE(brawler, nullptr);
    auto* charge = dynamic_cast<Charge*>(brawler->attacks->GetByName("Charge"));
    ASSERT_NE(charge, nullptr);
    zot::HintManager* hints = lm->hintManager.get();
    ASSERT_NE(hints, nullptr);
    const auto blockOverHim = [&] {
        // The hint may be absent from the cache or its Ref empty, and both are ruled out before
        // anything is read through it. It must also hang over this brawler, not just be visible.
        eng::Ref<zot::HUDButtonHint>* h = hints->cachedButtonsHints.Find(orvanel);
        return h && h->Get() && (*h)->visible() && (*h)->actionName == "Block" && (*h)->_gameElement.Get() == brawler;
    };
    StartAttack(brawler, charge);
    bool early = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Collected on each step, as a prompt that came and went within the wind-up would be
            // missed by one look at the end. The step that first shows the run is looked at too,
            // since the state is asked afterwards.
            early |= blockOverHim();
            return charge->chargeState() == Charge::CHARGE_STATE::CHARGE;
        },
        120));
    EXPECT_FALSE(early) << "none while he winds up";
    EXPECT_TRUE(StepUntil(blockOverHim, 60)) << "his run reaches the hero";
}

}  // namespace
