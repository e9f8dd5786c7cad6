/*
 * Runs a block drag as a loop of walking, holding and pulling that ends once the hero's x crosses
 * a threshold. ProcessAI picks the phase, Drag does the work of one pulling frame, and Finish
 * closes the job for good. Losing the hold or making no headway for kStallTime sends the loop back
 * to walking, with the headway count cleared so that the next pull is measured afresh. In the
 * final IDLE phase the delegate still answers true but writes nothing to the pad.
 */
#include "game/ai/delegates/DraggableItemDelegate.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/math/VectorText.h"
#include "game/ai/AI.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/core/Game.h"
#include "game/items/base/IDraggableDevice.h"
#include "game/items/devices/InteractiveItem.h"

namespace zot {

namespace {

using S = AIScriptDelegate_DraggableItem::STATE_DRAGGABLE1;

const char* Name(S s) {
    switch (s) {
        case S::MOVETO_DRAGGABLE: return "MOVETO_DRAGGABLE";
        case S::DRAG: return "DRAG";
        case S::IDLE: return "IDLE";
    }
    return "?";
}

}  // namespace

bool AIScriptDelegate_DraggableItem::ProcessAI(AIContext& context) {
    Character* c = context.character();
    InteractiveItem* item = draggableItem.Get();
    if (!c || !item || !draggableTarget) return false;
    LogState(Name(_stateDraggable));
    if (_stateDraggable == S::MOVETO_DRAGGABLE) {
        MOVETO_OBJECT* node =
            WalkTo(_moveToDraggable, context, InteractionPoint(item, draggableInteractionPointIndex), 1.5f, false);
        if (!node) return false;
        // Grab is pressed on arrival, but the phase changes only when the character is really in
        // the interact state, so a failed grab is simply tried again next frame.
        if (node->result() || node->reached) PressGrab(context);
        if (nodeutil::InState<CharacterState_INTERACT>(c)) _stateDraggable = S::DRAG;
    } else if (_stateDraggable == S::DRAG) {
        Drag(context, c, item);
    }
    return true;
}

void AIScriptDelegate_DraggableItem::Drag(AIContext& context, Character* c, InteractiveItem* item) {
    // Knocked off the block (or it let him go): take hold of it again rather than walk on without it.
    if (!nodeutil::InState<CharacterState_INTERACT>(c)) {
        _stateDraggable = S::MOVETO_DRAGGABLE;
        // A best x left over from this pull would make the next one look stalled if the hero had
        // been knocked back behind it.
        _tracking = false;
        return;
    }
    const eng::Vec3 pos = c->transform()->position();
    // The first frame of a pull sets the starting mark; with gain at zero it cannot count as
    // progress.
    if (!_tracking) {
        _tracking = true;
        _bestX = pos.x;
        _stallTime = 0.0f;
    }
    const eng::Vec3 offset = Flat(draggableTarget->position() - pos);
    // Only the direction of the offset is used, so the pull is equally strong at any distance. The
    // tiny-length test avoids normalising a zero vector when the hero stands on the target.
    context.inputState.moveVector = offset.Length() < 0.00001f ? eng::Vec3{0, 0, 0} : offset.Normalized();
    eng::Log::Info("character.transform.position=" + eng::ToText(pos) + "  MOVE " + eng::ToText(offset) + "  " +
                       eng::ToText(context.inputState.moveVector),
                   this);
    const bool right = direction == DIRECTION::RIGHT;
    // The hero's x decides, not the block's, and the comparison is strict. Dragging LEFT with a
    // threshold of 444.5, he goes on at 444.5 and is done at 444.4.
    if (right ? pos.x > xThreshold : pos.x < xThreshold) {
        ReleaseGrab(context);
        // Only a LEFT drag forces the end place; a RIGHT drag leaves the block where it was let
        // go. The cast gives null for an item without the contract, which skips the step as well.
        auto* block = right ? nullptr : dynamic_cast<IDraggableDevice*>(item);
        if (block) {
            // Just x is replaced; the block keeps its local y and z, and the hero's y and z are
            // passed on unchanged.
            const eng::Vec3 local = item->transform()->localPosition();
            block->ForcePositionAndEndInteraction({itemLocalXAtEnd, local.y, local.z},
                                                  {characterXpositionAtEnd, pos.y, pos.z});
        }
        Finish(c);
        // The hero is idle from now on: a block still held by him would refuse everybody else.
        if (item->IsInteracting() && item->user() == c) item->EndCharacterInteraction();
        return;
    }
    // No headway towards the threshold for a while: let go, and the next frame walks back to take hold.
    const float gain = right ? pos.x - _bestX : _bestX - pos.x;
    if (gain > kStallProgress) {
        _bestX = pos.x;
        _stallTime = 0.0f;
    } else if ((_stallTime += Game::exists() ? Game::deltaTime() : 0.0f) >= kStallTime) {
        eng::Log::Warning("the drag makes no headway: letting go", this);
        ReleaseGrab(context);
        // The user check keeps this from ending an interaction that by now belongs to somebody
        // else.
        if (item->user() == c) item->EndCharacterInteraction();
        _stateDraggable = S::MOVETO_DRAGGABLE;
        _tracking = false;
    }
}

// Sets the final phase first, then frees the hero and shifts the parent. The offset is added to
// the parent's current position, so a second call would move it again; the IDLE phase prevents
// that by never reaching Drag. A delegate without a parent skips the shift.
void AIScriptDelegate_DraggableItem::Finish(Character* c) {
    _stateDraggable = S::IDLE;
    _tracking = false;
    if (c->stateMachine) c->stateMachine->ChangeState<CharacterState_IDLE>();
    if (eng::Transform* parent = transform()->parent()) parent->SetPosition(parent->position() + parentOffsetAtEnd);
}

namespace {

using D = AIScriptDelegate_DraggableItem;

const bool kEnums = (eng::RegisterEnum<D::STATE_DRAGGABLE1>(
                         "AIScriptDelegate_DraggableItem.STATE_DRAGGABLE1",
                         {{"MOVETO_DRAGGABLE", S::MOVETO_DRAGGABLE}, {"DRAG", S::DRAG}, {"IDLE", S::IDLE}}),
                     eng::RegisterEnum<D::DIRECTION>("AIScriptDelegate_DraggableItem.DIRECTION",
                                                     {{"LEFT", D::DIRECTION::LEFT}, {"RIGHT", D::DIRECTION::RIGHT}}),
                     true);

// The tracking flag, best x and stall time are left out: they describe a pull in progress and are
// set up again by its first frame.
const auto r = eng::Register<D, AIScriptDelegate>("AIScriptDelegate_DraggableItem")
                   .Field("draggableItem", &D::draggableItem)
                   .Field("draggableTarget", &D::draggableTarget)
                   .Field("draggableInteractionPointIndex", &D::draggableInteractionPointIndex)
                   .Field("_stateDraggable", &D::_stateDraggable)
                   .Field("direction", &D::direction)
                   .Field("xThreshold", &D::xThreshold)
                   .Field("characterXpositionAtEnd", &D::characterXpositionAtEnd)
                   .Field("itemLocalXAtEnd", &D::itemLocalXAtEnd)
                   .Field("parentOffsetAtEnd", &D::parentOffsetAtEnd);

}  // namespace

}  // namespace zot
