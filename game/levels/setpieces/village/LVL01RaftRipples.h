// Ripples trail behind the raft: each source drops a short-lived ripple now and then that drifts back and
// grows before it is removed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector.h"

namespace zot {

class LVL01RaftRipples : public eng::Component {
public:
    std::vector<eng::TemplateRef> ripplePrefabs;
    std::vector<eng::Ref<eng::Transform>> rippleSources;
    eng::Ref<eng::Transform> ripplesContainer;  // parent of the ripples
    eng::Vec2 minMaxDisplacement{3.0f, 5.0f};
    eng::Vec2 minMaxScaleY{1.0f, 1.0f};
    bool ScaleUniform = false;
    eng::Vec2 minMaxRippleFrequency{0.8f, 1.5f};  // seconds between two ripples of one source

    void Start() override;

private:
    eng::Routine RippleLoop(int source);
};

}  // namespace zot
