// The behaviour-tree AI and its character nodes in a level with both heroes on a navigation floor: each of
// the three example enemies (tree, coded flowchart, hand-written state machine) books a slot by a hero,
// walks to it and attacks from it; and the nodes' own rules on a thug placed by hand.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "game/HeroesLevel.h"
#include "game/ai/bt/BT_AI.h"
#include "game/ai/bt/EnemyAIExamples.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/states/CharacterState_ATTACK0.h"

namespace {

using eng::Vec3;
using zot::Character;
using zot::CharacterSlot;
using SlotState = CharacterSlot::State;
using RESULT = zot::ZBT::RESULT;
using BS = zot::InputState::ButtonState;

class BehaviourTreeAI : public test::HeroesLevel {
protected:
    // Both heroes and one thug on a floor with a navigation mesh.
    Character* Arena(const Vec3& thugAt = {8, 0, 0}) {
        auto* f = eng::GameObject::Create("Floor");
        f->transform()->SetPosition({0, -0.25f, 0});
        f->AddComponent<eng::NavMeshSource>()->size = {40, 0.5f, 20};
        Build();
        eng::Nav::InvalidateAll();
        EXPECT_TRUE(eng::Nav::BuildForScene(eng::World::ActiveScene()));
        Character* thug = Thug(thugAt);
        Step(2);
        return thug;
    }
    static zot::CharacterCommander_CPU* Cpu(Character* c) {
        return dynamic_cast<zot::CharacterCommander_CPU*>(c->commander.Get());
    }
    static void Place(Character* c, const Vec3& p) {
        c->transform()->SetPosition(p);
        if (eng::NavAgent* a = c->navMeshAgent()) a->Warp(p);
    }
    // A context of the thug's own, for running single nodes.
    std::unique_ptr<zot::AIContext> ContextOf(Character* c) {
        auto ctx = std::make_unique<zot::AIContext>();
        ctx->commander = c->commander.Get();
        return ctx;
    }
    CharacterSlot* SlotOf(Character* c, int i) { return c->slots->GetSlots()[static_cast<std::size_t>(i)].Get(); }

    // Plugs the AI into the thug, waits until it stands in its slot, then looks for its attacks.
    template <class T>
    void ExpectReachesASlotAndAttacks(Character* thug) {
        zot::Input_CPU* in = Cpu(thug)->flowchartInput();
        ASSERT_NE(in, nullptr);
        in->PlugAI<T>(Cpu(thug), "");
        bool reached = false;
        for (int i = 0; i < 600 && !reached; ++i) {
            Step(1);
            CharacterSlot* s = thug->GetBookedSlot();
            reached = s && s->state() == SlotState::FULL;
        }
        ASSERT_TRUE(reached) << "thug at " << thug->GetPosition().x << "," << thug->GetPosition().z;
        EXPECT_EQ(thug->GetBookedSlot()->owner(), orvanel);  // the nearer hero
        int attacks = 0;
        for (int i = 0; i < 30; ++i) {
            Step(1);
            // The pad is spent by the time the frame ends: the attack state shows the press.
            if (dynamic_cast<zot::CharacterState_ATTACK0*>(thug->currentState())) ++attacks;
        }
        EXPECT_GT(attacks, 0);
    }
};

TEST_F(BehaviourTreeAI, TreeExampleReachesASlotAndAttacks) {
    ExpectReachesASlotAndAttacks<zot::EnemyAIExample_BT>(Arena());
}

TEST_F(BehaviourTreeAI, CodedFlowchartExampleReachesASlotAndAttacks) {
    ExpectReachesASlotAndAttacks<zot::EnemyAIExample_FC>(Arena());
}

TEST_F(BehaviourTreeAI, StateMachineExampleReachesASlotAndAttacks) {
    ExpectReachesASlotAndAttacks<zot::EnemyAIExample_FSM>(Arena());
}

TEST_F(BehaviourTreeAI, SlotSearchKeepsAFullSlotOfItsOwnType) {
    Character* thug = Arena();
    auto ctx = ContextOf(thug);
    auto melee = zot::ZBT::BTFactories::TASK<zot::ZBT::SEARCH_NEAREST_SLOT_MELEE>();
    CharacterSlot* slot = SlotOf(orvanel, 0);
    ASSERT_TRUE(slot->Book(thug));
    slot->SetState(SlotState::FULL);
    // Standing in a full slot of another type: the search fails and the slot is kept.
    slot->type = CharacterSlot::Type::RANGED;
    EXPECT_EQ(melee->Exec(*ctx), RESULT::FAILURE);
    EXPECT_EQ(thug->GetBookedSlot(), slot);
    EXPECT_EQ(ctx->debugStr, "ABSFULL");
    // Of its own type: success without searching.
    slot->type = CharacterSlot::Type::MELEE;
    EXPECT_EQ(melee->Exec(*ctx), RESULT::SUCCESS);
    EXPECT_EQ(thug->GetBookedSlot(), slot);
    EXPECT_EQ(zot::ZBT::BTFactories::TASK<zot::ZBT::IS_ON_SLOT>()->Exec(*ctx), RESULT::SUCCESS);
    // Not standing in one: the nearest free slot is booked.
    slot->UnBook();
    EXPECT_EQ(melee->Exec(*ctx), RESULT::SUCCESS);
    ASSERT_NE(thug->GetBookedSlot(), nullptr);
    EXPECT_EQ(thug->GetBookedSlot()->owner(), orvanel);
    EXPECT_EQ(zot::ZBT::BTFactories::TASK<zot::ZBT::IS_ON_SLOT>()->Exec(*ctx), RESULT::FAILURE);
    // A context without a character fails instead of crashing; so does a plain tree context.
    zot::AIContext empty;
    EXPECT_EQ(melee->Exec(empty), RESULT::FAILURE);
    zot::ZBT::BTContext plain;
    EXPECT_EQ(melee->Exec(plain), RESULT::FAILURE);
}

TEST_F(BehaviourTreeAI, MoveComesRoundWhenCloserToTheOwnerThanTheSlot) {
    Character* thug = Arena();
    auto ctx = ContextOf(thug);
    auto move = zot::ZBT::BTFactories::TASK<zot::ZBT::MOVE_TO_TARGET>();
    EXPECT_EQ(move->Exec(*ctx), RESULT::FAILURE);  // nothing booked
    CharacterSlot* slot = SlotOf(orvanel, 0);
    ASSERT_TRUE(slot->Book(thug));
    const Vec3 O = orvanel->GetPosition();
    const Vec3 S = slot->GetPosition();
    const float slotDistance = eng::Vec3::Distance(S, O);
    ASSERT_GT(slotDistance, 0.3f);
    struct Case {
        float dz;    // thug's depth relative to the owner
        float sign;  // the expected push along z
    } cases[] = {{0.05f, 1.0f}, {-0.05f, -1.0f}};
    for (const Case& c : cases) {
        // Right by the owner, nearer than two thirds of the slot's distance.
        Place(thug, {O.x, O.y, O.z + c.dz});
        const Vec3 target = zot::ZBT::MOVE_TO_TARGET::SteerTarget(*thug, *slot);
        const float e = eng::Vec3::Distance(thug->GetPosition(), O);
        const float f = slotDistance / 1.5f;
        ASSERT_LT(e, f);
        EXPECT_GT((target.z - S.z) * c.sign, 3.0f * (f - e) * 0.5f) << c.dz;
        ctx->inputState.Reset();
        EXPECT_EQ(move->Exec(*ctx), RESULT::RUNNING);
        EXPECT_GT(ctx->inputState.moveVector.z * c.sign, 0.0f) << c.dz;
        EXPECT_NEAR(ctx->inputState.moveVector.Length(), 1.0f, 1e-4f);
    }
    // Far off, the target is on the way to the slot and the character heads for it.
    Place(thug, {S.x + 6, S.y, S.z});
    ctx->inputState.Reset();
    move->Exec(*ctx);
    EXPECT_LT(ctx->inputState.moveVector.x, -0.9f);
    EXPECT_NE(ctx->debugStr.find("-->"), std::string::npos);
}

TEST_F(BehaviourTreeAI, AttackPressesEveryFrameAndFailsOutOfReach) {
    Character* thug = Arena();
    auto ctx = ContextOf(thug);
    auto attack = zot::ZBT::BTFactories::TASK<zot::ZBT::ATTACK_TARGET>();
    EXPECT_EQ(attack->Exec(*ctx), RESULT::FAILURE);  // no slot, nobody to attack
    ASSERT_TRUE(SlotOf(orvanel, 0)->Book(thug));
    const Vec3 O = orvanel->GetPosition();
    struct Case {
        float dx;
        RESULT expected;
    } cases[] = {{1.5f, RESULT::RUNNING}, {3.0f, RESULT::FAILURE}};
    for (const Case& c : cases) {
        Place(thug, {O.x + c.dx, O.y, O.z});
        ctx->inputState.Reset();
        EXPECT_EQ(attack->Exec(*ctx), c.expected) << c.dx;
        EXPECT_EQ(ctx->inputState.attack0, BS::DOWN) << c.dx;
        // A slight push towards the owner.
        EXPECT_NEAR(ctx->inputState.moveVector.x, -0.02f, 1e-4f) << c.dx;
    }
}

TEST_F(BehaviourTreeAI, IdleWaitsItsTimeAndProbabilityDrawsPerMille) {
    zot::AIContext ctx;
    auto forever = zot::ZBT::BTFactories::TASK<zot::ZBT::IDLE>();
    auto twoSeconds = zot::ZBT::BTFactories::TASK<zot::ZBT::IDLE>()->SetMaxTime(2.0f);
    std::vector<int> successes;
    for (int frame = 1; frame <= 100; ++frame) {
        Step(1, 0.25f);
        EXPECT_EQ(forever->Exec(ctx), RESULT::RUNNING);
        if (twoSeconds->Exec(ctx) == RESULT::SUCCESS) successes.push_back(frame);
    }
    // 2.25 s is the first time past 2; the count starts again from 0 after that frame.
    ASSERT_GE(successes.size(), 2u);
    EXPECT_EQ(successes[0], 9);
    EXPECT_EQ(successes[1], 18);

    struct Case {
        double p;
        int draw;
        bool success;
    } cases[] = {{0.0, 0, false}, {1.0, 999, true}, {0.5, 499, true}, {0.5, 500, false}, {0.5, 0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(zot::ZBT::PROBABILITY::Decide(c.p, c.draw), c.success) << c.p << " " << c.draw;
    auto never = zot::ZBT::BTFactories::TASK<zot::ZBT::PROBABILITY>({0.0});
    auto always = zot::ZBT::BTFactories::TASK<zot::ZBT::PROBABILITY>({1});
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(never->Exec(ctx), RESULT::FAILURE);
        EXPECT_EQ(always->Exec(ctx), RESULT::SUCCESS);
    }
}

}  // namespace
