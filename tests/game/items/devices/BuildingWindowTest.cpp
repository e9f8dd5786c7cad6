// The window facade: the throwable's fall, what it does to what it touches (a character is hit, the
// ground breaks it, a wall lets it through), and the partner's climb below the human hero on the
// facade's ladder.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/DelegateLevel.h"
#include "game/ai/delegates/BuildingWindowDelegate.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_LADDER.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/devices/LadderItem.h"
#include "game/items/devices/windows/BuildingWindow.h"

namespace {

using eng::Vec3;
using zot::BuildingWindow_AI;
using zot::BuildingWindow_Item;

// Tests the falling throwable and the partner's ladder climbing separately, both on the characters
// of the delegate level. The throwable is thrown through its own call and then either stepped or
// handed a collider directly. The climbing test puts two characters on one ladder at chosen
// heights, runs the delegate once and reads the stick it leaves in the context. Idle returns a
// character to a neutral state between cases, so a state found later comes from the case at hand.
class BuildingWindows : public test::DelegateLevel {
protected:
    static void Idle(zot::Character* c) { c->stateMachine->ChangeState<zot::CharacterState_IDLE>(); }
    BuildingWindow_Item* Throwable() {
        eng::GameObject* go = eng::GameObject::Create("Pot");
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->SetSize({0.5f, 0.5f, 0.5f});
        box->SetTrigger(true);
        return go->AddComponent<BuildingWindow_Item>();
    }
};

TEST_F(BuildingWindows, TheThrowableFallsUnderGravityAlongItsThrow) {
    BuildingWindow_Item* item = Throwable();
    // Start point, direction and speed: 4 units a second for half a second gives the 2 units to
    // the left checked below.
    item->Throw({0, 10, 0}, {-1, 0, 0}, 4.0f);
    EXPECT_TRUE(item->throwing);
    Step(30, 1.0f / 60.0f);
    // Half a second: 2 units along the throw, and a fall of about g t^2 / 2 (summed frame by frame).
    EXPECT_NEAR(item->GetPosition().x, -2.0f, 0.01f);
    // The formula gives a fall of 1.225, to a height of 8.775. Summed over 30 frames with the
    // speed raised first, the fall is about 1.266, which is within the tolerance of 0.1.
    EXPECT_NEAR(item->GetPosition().y, 10.0f - 0.5f * 9.8f * 0.25f, 0.1f);
    // This pins the order within a frame: moving before raising the speed would fall about 1.184
    // and end above 8.775.
    EXPECT_LT(item->GetPosition().y, 10.0f - 0.5f * 9.8f * 0.25f) << "the fall speed is added before the step";
}

TEST_F(BuildingWindows, WhatTheThrowableTouchesDecidesItsEnd) {
    struct Case {
        const char* what;
        enum { CHARACTER, GROUND, WALL } touched;
        bool flying;  // still in flight after the touch
    } cases[] = {
        {"a hero: hit, and the item is gone", Case::CHARACTER, false},
        {"the ground: it breaks", Case::GROUND, false},
        {"a wall: it flies on", Case::WALL, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Idle(quab);
        BuildingWindow_Item* item = Throwable();
        item->Throw({0, 3, 0}, {-1, 0, 0}, 1.0f);
        eng::Collider* other = nullptr;
        if (k.touched == Case::CHARACTER) {
            other = quab->GetComponent<eng::Collider>();
        } else {
            eng::GameObject* go = eng::GameObject::Create(k.touched == Case::GROUND ? "Ground" : "Wall");
            // Ground and wall are the same kind of box; the ground is put on the ground layer, the
            // wall keeps the layer it was created with.
            if (k.touched == Case::GROUND) go->SetLayer(zot::ZotCONSTS::Get().LAYER_GROUND);
            other = go->AddComponent<eng::BoxCollider>();
        }
        ASSERT_NE(other, nullptr);
        const float health = quab->stats->health;
        // Called by hand instead of letting the item fall onto something, so the outcome does not
        // hang on the physics step or on where the boxes stand.
        item->OnTriggerEnter(other);
        EXPECT_EQ(item->throwing, k.flying);
        EXPECT_EQ(item->gameObject()->activeSelf(), k.flying);
        if (k.touched == Case::CHARACTER) {
            EXPECT_LT(quab->stats->health, health);
            EXPECT_NE(dynamic_cast<zot::CharacterState_HITTED*>(quab->currentState()), nullptr);
        }
    }
}

TEST_F(BuildingWindows, ThePartnerKeepsCloseBelowTheHumanHeroOnTheLadder) {
    eng::GameObject* go = eng::GameObject::Create("Ladder");
    auto* ladder = go->AddComponent<zot::LadderItem>();
    ladder->interactionPoints.emplace_back(test::ClimbRig::Point("Foot", go, {0, 0, 0}));
    ladder->roof = test::ClimbRig::Point("Roof", go, {0, 20, 0});
    struct Case {
        const char* what;
        float partner, hero;  // heights
        bool heroOnLadder;
        // Value expected on the stick's z axis, where 1 climbs and -1 steps down. The first and
        // last rows have the same gap of 5 and differ only in whether the hero is on the ladder,
        // which turns 0 into 1.
        float stickZ;  // 0: left as the chart set it
    } cases[] = {
        {"five below: left alone", 5, 10, true, 0},
        {"eight below: climbs", 2, 10, true, 1},
        {"two below and above the foot: steps down", 8, 10, true, -1},
        {"level with him: climbs", 10, 10, true, 1},
        {"the hero is off the ladder: climbs", 5, 10, false, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Idle(orvanel);
        Idle(quab);
        orvanel->transform()->SetPosition({0, k.partner, 0});
        quab->transform()->SetPosition({0, k.hero, 0});
        ladder->BeginCharacterInteraction(orvanel);
        if (k.heroOnLadder) ladder->BeginCharacterInteraction(quab);
        ASSERT_NE(dynamic_cast<zot::CharacterState_LADDER*>(orvanel->currentState()), nullptr);
        // The heights are set again because entering the ladder may move a character, and the
        // delegate has to see exactly the gap of the case.
        orvanel->transform()->SetPosition({0, k.partner, 0});
        quab->transform()->SetPosition({0, k.hero, 0});
        auto* d = Make<BuildingWindow_AI>();
        d->ladderItem = ladder;
        // Puts the delegate straight into its climbing state, so one ProcessAI call is enough to
        // reach the decision under test.
        d->_state = BuildingWindow_AI::STATE::CLIMB_UP;
        zot::AIContext& ctx = Ctx(orvanel);
        EXPECT_FALSE(d->ProcessAI(ctx)) << "the chart always goes on";
        EXPECT_FLOAT_EQ(ctx.inputState.moveVector.z, k.stickZ);
        // Both leave the ladder, which is shared by all cases; otherwise the hero of one case
        // would still be on it in the row that needs him off.
        ladder->RemoveCharacter(orvanel);
        ladder->RemoveCharacter(quab);
    }
}

}  // namespace
