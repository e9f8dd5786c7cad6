// Small delegates: walk to a point and hand over to a device the other hero is using, walk to an object,
// hold the stick along a fixed vector, and the example a level's own delegate starts from.
#pragma once

#include <memory>

#include "engine/core/math/Vector.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/ai/nodes/PartnerNodes.h"

namespace eng {
class Transform;
}

namespace zot {

// Walks to `AiPoint`; there it grabs the device once the other hero is using it, and lets go.
class AiScriptDelegate_InteractiveItem : public AIScriptDelegate {
public:
    eng::Ref<eng::Transform> AiPoint;
    eng::Ref<InteractiveItem> interactiveItem;
    std::unique_ptr<MOVETO_OBJECT> moveTo;

    bool ProcessAI(AIContext& context) override;
};

// Walks to `target`; `reached` tells whether this frame's walk arrived.
class AIScriptDelegate_MoveToObject : public AIScriptDelegate {
public:
    eng::Ref<eng::GameObject> target;
    std::unique_ptr<MOVETO_OBJECT> _moveToObjectNode;
    bool reached = false;

    bool ProcessAI(AIContext& context) override;
};

class AIScriptDelegate_MoveVector : public AIScriptDelegate {
public:
    eng::Vec3 moveVector{0, 0, 0};
    bool ProcessAI(AIContext& context) override;
};

// Walks one step towards `target` and lets go.
class AIScriptDelegate_Example : public AIScriptDelegate {
public:
    eng::Ref<eng::GameObject> target;
    std::unique_ptr<MOVETO_OBJECT> _moveTo;

    bool ProcessAI(AIContext& context) override;
};

}  // namespace zot
