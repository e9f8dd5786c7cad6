// A cloud of the Miami sky: it drifts left at its own random speed and wraps round to the right when it has
// gone past the left edge, with a new random look where it may change; its reflection in the water below
// follows it at a random depth.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class ToolkitSprite;
}  // namespace eng

namespace zot {

class LVL_MIAMI_Nuvolette : public eng::Component {
public:
    float randomSpeed = 0.0f;
    bool RandomizeSprite = false;
    eng::Ref<eng::ToolkitSprite> reflex;  // may be empty
    bool randomizeHeight = false;
    float leftOffset = -18.0f;
    float rightOffset = 18.0f;
    eng::Vec3 reflexPos;

    void Start() override { Init(); }
    void Update() override;
    void Init();
};

}  // namespace zot
