// The small delegates (walk to a point and hand over to the device the other hero uses, walk to an
// object, hold a stick vector, the example), and what every delegate does when the level left its
// device or target unset: it lets go and writes nothing.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/DelegateLevel.h"
#include "game/ai/delegates/ClimbDelegates.h"
#include "game/ai/delegates/DraggableItemDelegate.h"
#include "game/ai/delegates/ElevatorSwitchDelegate.h"
#include "game/ai/delegates/LadderDelegates.h"
#include "game/ai/delegates/MoveDelegates.h"
#include "game/ai/delegates/PortalDelegates.h"
#include "game/characters/input/InputState.h"

namespace {

using eng::Vec3;
using test::ClimbRig;
using BS = zot::InputState::ButtonState;

class MoveDelegates : public test::DelegateLevel {};

// One delegate goes through all the rows, so their order matters: the hand-over in the last row
// drops its moveTo node, which the earlier rows expect to be there.
TEST_F(MoveDelegates, TheInteractiveItemDelegateWalksToItsPointThenGrabsOnlyWhileTheOtherHeroUsesTheDevice) {
    zot::InteractiveItem* device = Device({6, 0, 0}, {{5, 0, 0}});
    auto* d = Make<zot::AiScriptDelegate_InteractiveItem>();
    d->interactiveItem = device;
    // The delegate's own point at x 4 is kept apart from the device's interaction point at x 5,
    // and the arrived rows stand on the former.
    d->AiPoint = ClimbRig::Point("AiPoint", nullptr, {4, 0, 0});
    struct Case {
        const char* what;
        Vec3 at;
        zot::Character* user;
        // The answer is what ProcessAI returns; nodeKept tells whether moveTo is still set after
        // the call.
        bool answer, grab, nodeKept;
    } cases[] = {
        {"walking to the point", {-4, 0, 0}, nullptr, true, false, true},
        {"arrived, nobody at the device", {4, 0, 0}, nullptr, false, false, true},
        {"arrived, used by himself", {4, 0, 0}, orvanel, false, false, true},
        {"arrived, the other hero uses it", {4, 0, 0}, quab, false, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The user of the row before is taken off first, so that a row with no user really has
        // nobody at the device.
        device->EndCharacterInteraction();
        if (k.user) device->BeginCharacterInteraction(k.user);
        Place(orvanel, k.at);
        zot::AIContext& ctx = Ctx(orvanel);
        // Arriving ends the delegate's hold even when nobody uses the device. In the last row it
        // answers false and still leaves grab pressed, so a false answer does not mean that
        // nothing was written.
        EXPECT_EQ(d->ProcessAI(ctx), k.answer);
        EXPECT_EQ(ctx.inputState.grab == BS::DOWN, k.grab);
        EXPECT_EQ(d->moveTo != nullptr, k.nodeKept);
    }
}

// The three delegates differ in their answers: the walk to an object stays true even once it has
// arrived, the held vector is true, and the example is false although it moves the stick.
TEST_F(MoveDelegates, WalkingToAnObjectHoldingAVectorAndTheExample) {
    auto* to = Make<zot::AIScriptDelegate_MoveToObject>();
    to->target = Marker({6, 0, 0});
    Place(orvanel, {0, 0, 0});
    zot::AIContext* ctx = &Ctx(orvanel);
    EXPECT_TRUE(to->ProcessAI(*ctx));
    EXPECT_FALSE(to->reached);
    EXPECT_GT(ctx->inputState.moveVector.x, 0.5f);
    // Half a unit short of the target at x 6 already counts as reached.
    Place(orvanel, {5.5f, 0, 0});
    EXPECT_TRUE(to->ProcessAI(Ctx(orvanel)));
    EXPECT_TRUE(to->reached);

    auto* vector = Make<zot::AIScriptDelegate_MoveVector>();
    vector->moveVector = {0, 0, -1};
    ctx = &Ctx(orvanel);
    EXPECT_TRUE(vector->ProcessAI(*ctx));
    // The vector comes through as it was set, neither turned nor scaled.
    test::ExpectVec3(ctx->inputState.moveVector, {0, 0, -1});

    auto* example = Make<zot::AIScriptDelegate_Example>();
    example->target = Marker({-6, 0, 0});
    ctx = &Ctx(orvanel);
    // The hero still stands at x 5.5, so the target at x -6 pulls the stick to negative x.
    EXPECT_FALSE(example->ProcessAI(*ctx));
    EXPECT_LT(ctx->inputState.moveVector.x, -0.5f);
}

// Each row leaves out one thing a delegate needs, or gives it the wrong kind of device. The answer
// must be false with stick, grab and attack untouched, and a missing reference must not crash.
TEST_F(MoveDelegates, EveryDelegateWithoutItsDeviceOrTargetLetsGoAndWritesNothing) {
    // A device with no interaction point, and components that are not the device asked for.
    zot::InteractiveItem* bare = Device({3, 0, 0}, {});
    eng::Transform* spot = ClimbRig::Point("Spot", nullptr, {3, 0, 0});
    struct Case {
        const char* what;
        // A function and not a finished delegate, so that each one is made in its own row. The
        // lambdas that capture by reference use bare and spot, which outlive the loop.
        std::function<zot::AIScriptDelegate*()> make;
    } cases[] = {
        {"climbable element", [] { return Make<zot::AIScriptDelegate_ClimbableElement>(); }},
        {"block to climb",
         [&] {
             auto* d = Make<zot::AIScriptDelegate_ClimbDraggable>();
             d->draggableItem = bare;  // no target spot
             return d;
         }},
        {"block to climb without its point",
         [&] {
             auto* d = Make<zot::AIScriptDelegate_ClimbDraggable>();
             d->draggableItem = bare;
             // With the target spot set, the empty list of interaction points on the device is all
             // that is missing here.
             d->draggableTarget = spot;
             return d;
         }},
        {"ladder up", [] { return Make<zot::AIScriptDelegate_ClimbLadders>(); }},
        {"ladder down", [] { return Make<zot::AIScriptDelegate_DownLadders>(); }},
        {"block to drag", [] { return Make<zot::AIScriptDelegate_DraggableItem>(); }},
        {"lift that is no lift",
         [&] {
             auto* d = Make<zot::AIScriptDelegate_ElevatorSwitch>();
             // Both fields are set, so a null check alone would let this through; the delegate has
             // to notice that a plain interactive item is no lift.
             d->elevatorItem = bare;
             d->switchItem = bare;
             return d;
         }},
        {"interactive item", [] { return Make<zot::AiScriptDelegate_InteractiveItem>(); }},
        {"object", [] { return Make<zot::AIScriptDelegate_MoveToObject>(); }},
        {"door", [] { return Make<zot::AIScriptDelegate_PortalDoor>(); }},
        {"door without points",
         [&] {
             auto* d = Make<zot::AIScriptDelegate_PortalDoor>();
             // The door is there but has no interaction point, so there is no place to walk to.
             d->portalDoorItem = bare;
             return d;
         }},
        {"portals", [] { return Make<zot::AIScriptDelegate_PortalItem>(); }},
        {"telescoping ladder", [] { return Make<zot::AIScriptDelegate_TelescopicLadders>(); }},
        {"example", [] { return Make<zot::AIScriptDelegate_Example>(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        zot::AIScriptDelegate* d = k.make();
        zot::AIContext& ctx = Ctx(orvanel);
        EXPECT_FALSE(d->ProcessAI(ctx));
        EXPECT_EQ(ctx.inputState.moveVector.Length(), 0.0f);
        // OFF is asked for exactly, which is stricter than the "not DOWN" comparison used in the
        // tables above.
        EXPECT_EQ(ctx.inputState.grab, BS::OFF);
        EXPECT_EQ(ctx.inputState.attack0, BS::OFF);
    }
    // A target destroyed after the walk began: the walk stops there.
    auto* to = Make<zot::AIScriptDelegate_MoveToObject>();
    to->target = Marker({6, 0, 0});
    // This call must answer true first, otherwise the false below would not show that the
    // destruction stopped the walk.
    EXPECT_TRUE(to->ProcessAI(Ctx(orvanel)));
    eng::Destroy(to->target.Get());
    // The destruction is carried out while a frame runs, so one has to pass before the delegate is
    // asked again.
    Step(1);
    zot::AIContext& ctx = Ctx(orvanel);
    // The delegate still has its target field set from before, so it must check on each call that
    // the object is alive and not rely on the walk it began.
    EXPECT_FALSE(to->ProcessAI(ctx));
    EXPECT_EQ(ctx.inputState.moveVector.Length(), 0.0f);
}

}  // namespace
