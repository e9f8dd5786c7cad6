// Enemies without a navigation agent keep to the walkable floor: a walk stops at its edge, and a body
// knocked or thrown past it gets up on the floor again, where paths lead and the heroes reach it.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>

#include "engine/core/Transform.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavMeshSource.h"
#include "game/bosses/captain/CharacterState_CAPTAIN.h"
#include "game/bosses/football/CharacterState_WEMBRIC.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/combat/states/CharacterState_THROWED.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"
#include "game/enemies/summoners/SummonerReactions.h"
#include "support/ScriptedPad.h"

namespace {

using zot::Character;

class EnemyOnTheFloor : public test::EnemyLevel {
protected:
    void SetUp() override {
        EnemyLevel::SetUp();
        // The walkable strip is half as deep as the physics floor: past z 5 there is ground to stand on
        // but no walkable floor, like a roof's edge or the front of a stage.
        eng::GameObject* strip = eng::GameObject::Create("WalkableStrip");
        strip->transform()->SetPosition({0, -0.5f, 0});
        strip->AddComponent<eng::NavMeshSource>()->size = {40, 1, 10};
        eng::Nav::InvalidateAll();
        ASSERT_TRUE(eng::Nav::BuildForScene(eng::World::ActiveScene()));
        enemy = EnemyOf("ENEMY_BASE", {0, 0, 2});
        ASSERT_NE(enemy, nullptr);
        ASSERT_EQ(enemy->navMeshAgent(), nullptr) << "the template walks without an agent";
    }
    static bool OnTheFloor(Character* c) { return eng::Nav::SamplePosition(c->GetPosition(), 0.05f).has_value(); }

    Character* enemy = nullptr;
};

TEST_F(EnemyOnTheFloor, AWalkTowardsTheEdgeStopsOnIt) {
    test::Pad* pad = test::PlugPad(enemy);
    for (int i = 0; i < 120; ++i) {
        pad->state().moveVector = {0.3f, 0, 1};
        pad->state().lookVector = {1, 0, 0};
        Step(1);
    }
    EXPECT_GT(enemy->GetPosition().x, 1.0f) << "walked";
    EXPECT_LT(enemy->GetPosition().z, 5.0f);
    EXPECT_TRUE(OnTheFloor(enemy)) << enemy->GetPosition().z;
}

// Whatever left the body past the edge or under the floor, it stands up on the floor.
TEST_F(EnemyOnTheFloor, AReactionLeftPastTheEdgeEndsOnTheFloor) {
    const std::function<zot::CharacterState*()> reactions[] = {
        [&] { return enemy->stateMachine->ChangeState<zot::CharacterState_HITTED>(); },
        [&] { return enemy->stateMachine->ChangeState<zot::CharacterState_STUNNED>(); },
        // The enemy's and the bosses' own knock-downs end their own way first.
        [&] { return enemy->stateMachine->ChangeState<zot::CharacterState_STUNNED_ENEMY>(); },
        [&] { return enemy->stateMachine->ChangeState<zot::CharacterState_STUNNED_WEMBRIC>(); },
        [&] { return enemy->stateMachine->ChangeState<zot::CharacterState_STUNNED_CAPTAIN>(); },
        [&] { return enemy->stateMachine->ChangeState<zot::CharacterState_STUNNED_TELLUMO_BOSS>(); },
        [&] { return enemy->stateMachine->ChangeState<zot::CharacterState_STUNNED_FORNAXI_BOSS>(); },
    };
    // The push carried it off past the edge, or hands that held it too low let it go under the floor.
    const eng::Vec3 leftAt[] = {{0, 0, 7}, {0, -1.8f, 2}};
    for (const eng::Vec3& at : leftAt)
        for (std::size_t i = 0; i < std::size(reactions); ++i) {
            SCOPED_TRACE(testing::Message() << "reaction " << i << " left at y " << at.y << ", z " << at.z);
            ASSERT_NE(reactions[i](), nullptr);
            enemy->transform()->SetPosition(at);
            enemy->stateMachine->ChangeState<zot::CharacterState_IDLE>();
            EXPECT_TRUE(OnTheFloor(enemy)) << enemy->GetPosition().y << ", " << enemy->GetPosition().z;
            EXPECT_LT(enemy->GetPosition().z, 5.0f);
        }
}

// A knock-down's fall fast enough to pass through the floor's top within one frame still lands on it: from
// under the top the ground probe would see no floor, and the body would get up inside it.
TEST_F(EnemyOnTheFloor, AFallThroughTheFloorInOneFrameLandsOnIt) {
    auto* stunned = enemy->stateMachine->ChangeState<zot::CharacterState_STUNNED_ENEMY>();
    ASSERT_NE(stunned, nullptr);
    enemy->transform()->SetPosition({0, 0.5f, 2});
    stunned->AddPushForce({0, -15, 0}, 1.0f);  // 2.5 units down in the first frame, through the floor's depth
    ASSERT_TRUE(
        StepUntil([&] { return dynamic_cast<zot::CharacterState_IDLE*>(enemy->currentState()) != nullptr; }, 600));
    EXPECT_NEAR(enemy->GetPosition().y, 0.0f, 0.05f);
    EXPECT_TRUE(OnTheFloor(enemy));
}

TEST_F(EnemyOnTheFloor, ABodyThrownOverTheEdgeGetsUpOnTheFloor) {
    auto* thrown = enemy->stateMachine->ChangeState<zot::CharacterState_THROWED>();
    ASSERT_NE(thrown, nullptr);
    thrown->AddPushForce({0, 300, 500});
    ASSERT_TRUE(
        StepUntil([&] { return dynamic_cast<zot::CharacterState_THROWED*>(enemy->currentState()) == nullptr; }));
    ASSERT_TRUE(StepUntil([&] { return dynamic_cast<zot::CharacterState_IDLE*>(enemy->currentState()) != nullptr; }));
    EXPECT_TRUE(OnTheFloor(enemy)) << enemy->GetPosition().z;
}

}  // namespace