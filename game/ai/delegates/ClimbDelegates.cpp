/*
 * Drives two climbs that share one pattern: walk to a point with WalkTo, then press grab every
 * frame until the next phase takes over. The element delegate changes phase when the character is
 * seen in the climb state, and from then on leaves the pad alone. The block delegate first holds
 * back until the block is near its target, and after the grab it can go on pushing in a fixed
 * direction. Both answer false when a needed reference or the walking node is missing, and true
 * otherwise, even while just waiting.
 */
#include "game/ai/delegates/ClimbDelegates.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/ai/AI.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/characters/states/movement/CharacterState_CLIMB.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/items/devices/JumpableElement.h"

namespace zot {

namespace {

const char* Name(AIScriptDelegate_ClimbableElement::STATE_CLIMBABLE s) {
    using S = AIScriptDelegate_ClimbableElement::STATE_CLIMBABLE;
    switch (s) {
        case S::MOVETO_LADDER: return "MOVETO_LADDER";
        case S::CLIMB_UP: return "CLIMB_UP";
        case S::IDLE: return "IDLE";
    }
    // Reached for a value outside the enumerators, which an enum field filled from a number could
    // hold.
    return "?";
}

}  // namespace

// ---- AIScriptDelegate_ClimbableElement ----

bool AIScriptDelegate_ClimbableElement::ProcessAI(AIContext& context) {
    Character* c = context.character();
    ClimbableElement* element = climbableElement.Get();
    if (!c || !element) return false;
    LogState(Name(_state));
    // Past the walking phase the delegate still answers true, so it keeps its hold on the
    // character but presses nothing that could disturb the climb.
    if (_state != STATE_CLIMBABLE::MOVETO_LADDER) return true;
    eng::GameObject* target = overrideTarget ? overrideTarget.Get() : element->gameObject();
    MOVETO_OBJECT* node = WalkTo(_moveToClimbable, context, target, 0.3f, true);
    if (!node) return false;
    // Either sign of arrival is enough. The press is repeated each frame because a single grab may
    // not start the climb; the state check, not the press, ends the phase.
    if (node->result() || node->reached) {
        PressGrab(context);
        if (nodeutil::InState<CharacterState_CLIMB>(c)) _state = STATE_CLIMBABLE::CLIMB_UP;
    }
    return true;
}

// ---- AIScriptDelegate_ClimbDraggable ----

bool AIScriptDelegate_ClimbDraggable::ProcessAI(AIContext& context) {
    InteractiveItem* item = draggableItem.Get();
    if (!context.character() || !item || !draggableTarget) return false;
    // Nothing in this method leaves this state again. Grab, look and move are written anew each
    // frame because the pad does not keep them.
    if (state == STATE::KEEP_MOVE_AND_CLIMB) {
        PressGrab(context);
        context.inputState.lookVector = keepMoveDirection;
        context.inputState.moveVector = keepMoveDirection;
        return true;
    }
    const eng::Vec3 d3 = Flat(item->transform()->position() - draggableTarget->position());
    // The wait below lasts until d is under 1.0, so exactly 1.0 still waits. Its negated test also
    // treats a NaN distance as "not there yet" instead of starting the walk.
    const float d = d3.Length();
    // To a tenth of a unit, and only when that changes: the wait may last the whole push.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", d);
    // Comparing the rounded text rather than the number is what limits the log: 2.31 and 2.34 both
    // read "2.3" and give one line, while 2.38 reads "2.4" and gives another.
    if (_lastDistLog != text) {
        _lastDistLog = text;
        eng::Log::Info(std::string("DraggableDIst =") + text, this);
    }
    // The block is not at its spot yet: somebody else is still pushing it there.
    if (!(d < 1.0f)) return true;
    MOVETO_OBJECT* node =
        WalkTo(_moveToDraggable, context, InteractionPoint(item, draggableInteractionPointIndex), 0.1f, false);
    if (!node) return false;
    // With keepMoveAndPressGrab off, the state stays as it is and grab is pressed in each frame
    // the node reports arrival.
    if (node->reached) {
        PressGrab(context);
        if (keepMoveAndPressGrab) state = STATE::KEEP_MOVE_AND_CLIMB;
    }
    return true;
}

namespace {

using CE = AIScriptDelegate_ClimbableElement;
using CD = AIScriptDelegate_ClimbDraggable;

// The comma expression runs both registrations during static initialisation; the constant exists
// only to trigger them.
const bool kEnums = (eng::RegisterEnum<CE::STATE_CLIMBABLE>("AIScriptDelegate_ClimbableElement.STATE_CLIMBABLE",
                                                            {{"MOVETO_LADDER", CE::STATE_CLIMBABLE::MOVETO_LADDER},
                                                             {"CLIMB_UP", CE::STATE_CLIMBABLE::CLIMB_UP},
                                                             {"IDLE", CE::STATE_CLIMBABLE::IDLE}}),
                     eng::RegisterEnum<CD::STATE>("AIScriptDelegate_ClimbDraggable.STATE",
                                                  {{"MOVE_TO_DRAGGABLE", CD::STATE::MOVE_TO_DRAGGABLE},
                                                   {"KEEP_MOVE_AND_CLIMB", CD::STATE::KEEP_MOVE_AND_CLIMB}}),
                     true);

const auto r1 = eng::Register<CE, AIScriptDelegate>("AIScriptDelegate_ClimbableElement")
                    .Field("climbableElement", &CE::climbableElement)
                    .Field("overrideTarget", &CE::overrideTarget)
                    .Field("_state", &CE::_state);
// The field names are plain strings the compiler does not check against the members, so a renamed
// member needs its string looked at too. The walking node and the last logged distance are
// run-time state and are not registered.
const auto r2 = eng::Register<CD, AIScriptDelegate>("AIScriptDelegate_ClimbDraggable")
                    .Field("draggableItem", &CD::draggableItem)
                    .Field("draggableTarget", &CD::draggableTarget)
                    .Field("draggableInteractionPointIndex", &CD::draggableInteractionPointIndex)
                    .Field("keepMoveAndPressGrab", &CD::keepMoveAndPressGrab)
                    .Field("keepMoveDirection", &CD::keepMoveDirection)
                    .Field("state", &CD::state);

}  // namespace

}  // namespace zot
