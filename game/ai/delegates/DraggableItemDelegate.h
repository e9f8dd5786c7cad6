// The delegate with which the computer-driven heavy hero drags a block to where the level wants it:
// walk to the block's interaction point, take hold, drag towards the target until his x passes the
// threshold, then let go and leave the block in its end place.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math/Vector.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/ai/nodes/PartnerNodes.h"

namespace eng {
class Transform;
}

namespace zot {

class AIScriptDelegate_DraggableItem : public AIScriptDelegate {
public:
    enum class STATE_DRAGGABLE1 : std::int32_t { MOVETO_DRAGGABLE = 0, DRAG = 1, IDLE = 2 };
    enum class DIRECTION : std::int32_t { LEFT = 0, RIGHT = 1 };
    // A drag whose hero gets no nearer to the threshold for this long lets go and takes hold again: the
    // block may be caught on an edge or the hero may have been pushed off it.
    static constexpr float kStallTime = 3.0f;
    static constexpr float kStallProgress = 0.05f;

    // A block with the IDraggableDevice contract; without it the end place is not forced.
    eng::Ref<InteractiveItem> draggableItem;
    std::unique_ptr<MOVETO_OBJECT> _moveToDraggable;
    eng::Ref<eng::Transform> draggableTarget;
    std::int32_t draggableInteractionPointIndex = 1;
    STATE_DRAGGABLE1 _stateDraggable = STATE_DRAGGABLE1::MOVETO_DRAGGABLE;
    DIRECTION direction = DIRECTION::LEFT;
    float xThreshold = 444.5f;
    float characterXpositionAtEnd = 442.0f;
    // Where a LEFT drag leaves the block (its local x) and how far the delegate's parent object moves at
    // the end (out of the hero's way); set per level.
    float itemLocalXAtEnd = -9.848785f;
    eng::Vec3 parentOffsetAtEnd{0, 0, -105};

    bool ProcessAI(AIContext& context) override;

private:
    void Drag(AIContext& context, Character* c, InteractiveItem* item);
    void Finish(Character* c);
    bool _tracking = false;  // the headway count runs (from the first frame of a drag)
    float _stallTime = 0.0f;
    float _bestX = 0.0f;
};

}  // namespace zot
