// The ladder delegates walk the hero to their end of the ladder, grab until the ladder state takes him,
// push the stick along the climb while he is on it and walk back when he leaves it; the telescoping
// ladder's delegate hits the activator from its spot until the ladder is down.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/DelegateLevel.h"
#include "game/ai/delegates/LadderDelegates.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_LADDER.h"
#include "game/items/base/ITelescopingLadderActivator.h"
#include "game/items/devices/LadderItem.h"

namespace {

using eng::Vec3;
using test::ClimbRig;
using zot::Character;
using BS = zot::InputState::ButtonState;
using LS = zot::AIScriptDelegate_LadderBase::STATE_LADDER;

class LadderDelegates : public test::DelegateLevel {
protected:
    // A tower x 5..15 with its top at 10 and a ladder up its side at x 4.5, its top on the tower.
    void BuildFloor() override {
        DelegateLevel::BuildFloor();
        // The arguments are centre and size: a height of 10 around y 5 runs from 0 to 10, so the
        // tower's top is level with the ladder's roof point.
        Floor({10, 5, 0}, {10, 10, 12});
    }
    void SetUp() override {
        DelegateLevel::SetUp();
        eng::GameObject* go = eng::GameObject::Create("Ladder");
        go->transform()->SetPosition({4.5f, 0, 0});
        ladder = go->AddComponent<zot::LadderItem>();
        ladder->interactionPoints.emplace_back(ClimbRig::Point("Foot", go, {4.5f, 0, 0}));
        // At x 6 this point is one unit inside the tower's edge at x 5, so a hero placed there
        // stands on the top and not beside it.
        ladder->roof = ClimbRig::Point("Roof", go, {6, 10, 0});
    }
    void Idle(Character* c) { c->stateMachine->ChangeState<zot::CharacterState_IDLE>(); }
    zot::LadderItem* ladder = nullptr;
};

// Each row is one decision, not a played climb: a new delegate gets its state, the hero his place,
// ProcessAI runs once, and then the buttons, the stick and the next state are compared.
TEST_F(LadderDelegates, GrabAtTheirEndUntilOnTheLadderThenPushAlongTheClimbAndWalkBackWhenOff) {
    struct Case {
        const char* what;
        bool down;
        Vec3 at;
        bool onLadder;
        LS from;
        bool grab;
        // Zero leaves that axis unchecked, so the grabbing rows say nothing about the stick.
        float stickX, stickZ;  // stickX: only its sign is checked
        LS to;
    } cases[] = {
        {"far from the foot: walks", false, {-6, 0, 0}, false, LS::MOVETO_LADDER, false, 1, 0, LS::MOVETO_LADDER},
        {"at the foot: grabs", false, {4.5f, 0, 0}, false, LS::MOVETO_LADDER, true, 0, 0, LS::MOVETO_LADDER},
        {"taken by the ladder: climbs", false, {4.5f, 0, 0}, true, LS::MOVETO_LADDER, true, 0, 0, LS::CLIMB},
        {"on the ladder: up", false, {4.5f, 0, 0}, true, LS::CLIMB, false, 0, 1, LS::CLIMB},
        {"off the ladder: back to it", false, {4.5f, 0, 0}, false, LS::CLIMB, false, 0, 1, LS::MOVETO_LADDER},
        {"on the tower, far from the top",
         true,
         {12, 10, 0},
         false,
         LS::MOVETO_LADDER,
         false,
         -1,
         0,
         LS::MOVETO_LADDER},
        {"at the top: grabs", true, {6, 10, 0}, false, LS::MOVETO_LADDER, true, 0, 0, LS::MOVETO_LADDER},
        {"on the ladder: down", true, {6, 10, 0}, true, LS::CLIMB, false, 0, -1, LS::CLIMB},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The hero and the ladder are shared by the rows, so he starts from idle and not from the
        // state the row before left him in.
        Idle(orvanel);
        Place(orvanel, k.at);
        // This puts him into the ladder state without playing the grab. It has to follow Idle,
        // which would take him out of that state again.
        if (k.onLadder) ladder->BeginCharacterInteraction(orvanel);
        ASSERT_EQ(dynamic_cast<zot::CharacterState_LADDER*>(orvanel->currentState()) != nullptr, k.onLadder);
        // The two branches make different pointer types; casting one to the base gives the
        // conditional a common type.
        zot::AIScriptDelegate_LadderBase* d =
            k.down ? static_cast<zot::AIScriptDelegate_LadderBase*>(Make<zot::AIScriptDelegate_DownLadders>())
                   : Make<zot::AIScriptDelegate_ClimbLadders>();
        d->ladderItem = ladder;
        // Setting the state by hand lets the climbing rows start in CLIMB without first walking
        // and grabbing.
        d->_state = k.from;
        zot::AIContext& ctx = Ctx(orvanel);
        EXPECT_TRUE(d->ProcessAI(ctx));
        EXPECT_EQ(ctx.inputState.grab == BS::DOWN, k.grab);
        if (k.stickX != 0.0f) {
            // Multiplying by the expected sign makes one check serve both directions: from x 12
            // towards the roof at x 6 the stick is near -1, and -1 * -1 = 1 passes 0.5.
            EXPECT_GT(ctx.inputState.moveVector.x * k.stickX, 0.5f);
        }
        // The climb goes along the stick's z, 1 up and -1 down. The whole vector is compared, so a
        // sideways push fails too.
        if (k.stickZ != 0.0f) test::ExpectVec3(ctx.inputState.moveVector, {0, 0, k.stickZ}, 1e-6f);
        // The state follows the hero and not the button: at the foot the grab alone stays in
        // MOVETO_LADDER, and the same place with the ladder state gives CLIMB.
        EXPECT_EQ(d->_state, k.to);
        // The ladder must let go of him here, or it would still hold him when the next row places
        // him elsewhere.
        if (k.onLadder) ladder->RemoveCharacter(orvanel);
    }
}

// ---- the telescoping ladder ----

class Activator : public eng::Component, public zot::ITelescopingLadderActivator {
public:
    eng::Ref<eng::Transform> spot;
    bool done = false;
    eng::Transform* aiTarget() const override { return spot.Get(); }
    bool activated() const override { return done; }
};

// The rows go through the walk, the hit and the finished ladder. ProcessAI answers true in all
// three, so a finished ladder shows in the missing attack and not in the answer.
TEST_F(LadderDelegates, TheTelescopingLadderIsHitFromItsSpotUntilItIsDown) {
    eng::GameObject* go = eng::GameObject::Create("Activator");
    go->transform()->SetPosition({-8, 2, 0});
    auto* activator = go->AddComponent<Activator>();
    // The spot at x -6 is two units to the right of the activator at x -8, so a hero standing on
    // it has to look towards negative x to hit.
    activator->spot = ClimbRig::Point("Spot", nullptr, {-6, 0, 0});
    struct Case {
        const char* what;
        Vec3 at;
        bool activated;
        bool attack;
    } cases[] = {
        {"walking to the spot", {0, 0, 0}, false, false},
        {"at the spot: faces the activator and hits", {-6, 0, 0}, false, true},
        {"the ladder is down: nothing more", {-6, 0, 0}, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto* d = Make<zot::AIScriptDelegate_TelescopicLadders>();
        d->activator = activator;
        activator->done = k.activated;
        Place(orvanel, k.at);
        // He starts facing away from the activator, so the direction check below passes only if
        // the delegate turned him.
        orvanel->SetDirection({1, 0, 0});
        zot::AIContext& ctx = Ctx(orvanel);
        EXPECT_TRUE(d->ProcessAI(ctx));
        EXPECT_EQ(ctx.inputState.attack0 == BS::DOWN, k.attack);
        if (k.attack) {
            // Both the look input and the hero's own direction must have turned within this one
            // call.
            EXPECT_LT(ctx.inputState.lookVector.x, -0.5f);
            EXPECT_LT(orvanel->direction().x, -0.5f);
        }
    }
    // A component that is not an activator is no activator.
    auto* d = Make<zot::AIScriptDelegate_TelescopicLadders>();
    // The field accepts any component, so the delegate has to find out for itself that a ladder
    // item does not implement the activator interface.
    d->activator = ladder;
    EXPECT_FALSE(d->ProcessAI(Ctx(orvanel)));
}

}  // namespace
