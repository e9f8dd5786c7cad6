// The climbing delegates: walk to a climbable edge (or the object standing in for it) and grab until the
// climb starts; wait for a dragged block to reach its spot, then grab at its point and keep climbing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/DelegateLevel.h"
#include "game/ai/delegates/ClimbDelegates.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_CLIMB.h"
#include "game/items/devices/JumpableElement.h"

namespace {

using eng::Vec3;
using test::ClimbRig;
using BS = zot::InputState::ButtonState;

// Puts the hero at a given spot, runs a single ProcessAI call of a climbing delegate and compares
// the grab button, the stick and the delegate's state afterwards. Both tests are tables in which
// every row makes a fresh delegate, while the hero and the block live on from row to row, so each
// row places them anew before the call. The context from Ctx carries the input that the checks
// read.
class ClimbDelegates : public test::DelegateLevel {};

TEST_F(ClimbDelegates, AnEdgeIsWalkedToAndGrabbedUntilTheClimbStarts) {
    using S = zot::AIScriptDelegate_ClimbableElement::STATE_CLIMBABLE;
    zot::ClimbableElement* edge = ClimbRig::Edge(6.0f, 3.0f, [](zot::ClimbableElement&) {});
    eng::GameObject* standIn = Marker({-6, 0, 0}, "ClimbSpot");
    struct Case {
        const char* what;
        Vec3 at;
        bool useStandIn;
        // The hero's own state, separate from the delegate's in the next column. In the third row
        // he already climbs while the delegate is still in MOVETO_LADDER, and one call both grabs
        // and turns it to CLIMB_UP.
        bool climbing;
        S from;
        bool grab;
        S to;
    } cases[] = {
        {"walking to the edge", {0, 0, 0}, false, false, S::MOVETO_LADDER, false, S::MOVETO_LADDER},
        {"under the edge: grabs", {6, 0, 0}, false, false, S::MOVETO_LADDER, true, S::MOVETO_LADDER},
        {"the climb has begun", {6, 0, 0}, false, true, S::MOVETO_LADDER, true, S::CLIMB_UP},
        {"at the stand-in, not the edge", {-6, 0, 0}, true, false, S::MOVETO_LADDER, true, S::MOVETO_LADDER},
        {"under the edge, but the stand-in counts", {6, 0, 0}, true, false, S::MOVETO_LADDER, false, S::MOVETO_LADDER},
        {"climbing: left to the climb", {6, 0, 0}, false, false, S::CLIMB_UP, false, S::CLIMB_UP},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The third row leaves the hero in the climb state; without this reset the fourth would
        // begin with him still climbing, though it expects MOVETO_LADDER to last.
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Place(orvanel, k.at);
        if (k.climbing) orvanel->stateMachine->ChangeState<zot::CharacterState_CLIMB>()->SetClimbable(edge);
        auto* d = Make<zot::AIScriptDelegate_ClimbableElement>();
        d->climbableElement = edge;
        if (k.useStandIn) d->overrideTarget = standIn;
        d->_state = k.from;
        zot::AIContext& ctx = Ctx(orvanel);
        EXPECT_TRUE(d->ProcessAI(ctx));
        EXPECT_EQ(ctx.inputState.grab == BS::DOWN, k.grab);
        EXPECT_EQ(d->_state, k.to);
        // Picks out the last row alone: the third also ends in CLIMB_UP, but there the hero was
        // climbing before the call.
        if (k.to == S::CLIMB_UP && !k.climbing) {
            EXPECT_EQ(ctx.inputState.moveVector.Length(), 0.0f) << "the climb state climbs";
        }
    }
}

TEST_F(ClimbDelegates, APlacedBlockIsClimbedOnlyOnceItStandsWithinAUnitOfItsSpot) {
    using S = zot::AIScriptDelegate_ClimbDraggable::STATE;
    // A block at x 6 whose point 1 (the default) is on its left side; its spot is 1.5 further left.
    zot::InteractiveItem* block = Device({6, 0, 0}, {{8, 0, 0}, {4, 0, 0}});
    eng::Transform* spot = ClimbRig::Point("Spot", nullptr, {4.5f, 0, 0});
    struct Case {
        const char* what;
        Vec3 blockAt;
        Vec3 heroAt;
        bool keepClimbing;
        S from;
        bool grab, walks;
        S to;
    } cases[] = {
        {"block 1.5 from its spot: waits",
         {6, 0, 0},
         {0, 0, 0},
         true,
         S::MOVE_TO_DRAGGABLE,
         false,
         false,
         S::MOVE_TO_DRAGGABLE},
        {"block 0.9 from its spot: walks",
         {5.4f, 0, 0},
         {-4, 0, 0},
         true,
         S::MOVE_TO_DRAGGABLE,
         false,
         true,
         S::MOVE_TO_DRAGGABLE},
        {"at the point: grabs and climbs on",
         {5.4f, 0, 0},
         {3.4f, 0, 0},
         true,
         S::MOVE_TO_DRAGGABLE,
         true,
         false,
         S::KEEP_MOVE_AND_CLIMB},
        {"at the point, no climbing: only grabs",
         {5.4f, 0, 0},
         {3.4f, 0, 0},
         false,
         S::MOVE_TO_DRAGGABLE,
         true,
         false,
         S::MOVE_TO_DRAGGABLE},
        {"climbing: grab and the stick along the climb",
         {5.4f, 0, 0},
         {0, 0, 0},
         true,
         S::KEEP_MOVE_AND_CLIMB,
         true,
         false,
         S::KEEP_MOVE_AND_CLIMB},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The block's point moves along with it, 2 to its left: x 4 while the block is at 6, x 3.4
        // once it is at 5.4, which is where the grabbing rows put the hero.
        block->transform()->SetPosition(k.blockAt);
        Place(orvanel, k.heroAt);
        auto* d = Make<zot::AIScriptDelegate_ClimbDraggable>();
        d->draggableItem = block;
        d->draggableTarget = spot;
        d->keepMoveAndPressGrab = k.keepClimbing;
        d->state = k.from;
        zot::AIContext& ctx = Ctx(orvanel);
        EXPECT_TRUE(d->ProcessAI(ctx));
        EXPECT_EQ(ctx.inputState.grab == BS::DOWN, k.grab);
        EXPECT_EQ(d->state, k.to);
        if (k.walks) {
            EXPECT_GT(ctx.inputState.moveVector.x, 0.5f);
        } else if (k.from == S::KEEP_MOVE_AND_CLIMB) {
            // The hero is at x 0 with the block to his right, so steering for its point would give
            // a positive x. keepMoveDirection is left unset here.
            test::ExpectVec3(ctx.inputState.moveVector, {-1, 0, 0});
            test::ExpectVec3(ctx.inputState.lookVector, {-1, 0, 0});
        } else if (!k.grab) {
            // Reached by the waiting row only; the two rows that grab at the point leave the stick
            // unchecked.
            EXPECT_EQ(ctx.inputState.moveVector.Length(), 0.0f);
        }
    }
}

}  // namespace
