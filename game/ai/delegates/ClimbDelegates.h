// Delegates that get the partner up onto things: a climbable edge (a wall, the top of a crate), and a
// dragged block once it stands where it is wanted.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math/Vector.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/ai/nodes/PartnerNodes.h"

namespace eng {
class Transform;
}

namespace zot {

class ClimbableElement;

// Walks to the element (or to the object standing in for it), takes hold with grab until the climb
// starts, then leaves the climb to the climb state.
class AIScriptDelegate_ClimbableElement : public AIScriptDelegate {
public:
    enum class STATE_CLIMBABLE : std::int32_t { MOVETO_LADDER = 0, CLIMB_UP = 1, IDLE = 2 };

    eng::Ref<ClimbableElement> climbableElement;
    eng::Ref<eng::GameObject> overrideTarget;
    std::unique_ptr<MOVETO_OBJECT> _moveToClimbable;
    STATE_CLIMBABLE _state = STATE_CLIMBABLE::MOVETO_LADDER;

    bool ProcessAI(AIContext& context) override;
};

// Waits until the block is within a unit of its target spot, walks to its interaction point and grabs;
// then keeps grabbing while walking along `keepMoveDirection`, which climbs the block's edge.
class AIScriptDelegate_ClimbDraggable : public AIScriptDelegate {
public:
    enum class STATE : std::int32_t { MOVE_TO_DRAGGABLE = 0, KEEP_MOVE_AND_CLIMB = 1 };

    eng::Ref<InteractiveItem> draggableItem;
    std::unique_ptr<MOVETO_OBJECT> _moveToDraggable;
    eng::Ref<eng::Transform> draggableTarget;
    std::int32_t draggableInteractionPointIndex = 1;
    bool keepMoveAndPressGrab = true;
    eng::Vec3 keepMoveDirection{-1, 0, 0};
    STATE state = STATE::MOVE_TO_DRAGGABLE;

    bool ProcessAI(AIContext& context) override;

private:
    std::string _lastDistLog;
};

}  // namespace zot
