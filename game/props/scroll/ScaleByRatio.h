// Fits interface and scenery pieces to narrower screens: when the screen's aspect ratio lies within the
// bounds, the object takes another local scale and some components are switched off. Checked once, when
// the object is created.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace zot {

class ScaleByAspectRatio : public eng::Component {
public:
    float lowerOrEqualThan = 1.6f;
    float greaterOrEqualThan = 0.0f;
    eng::Vec3 localScale{1, 1, 1};
    std::vector<eng::Ref<eng::Component>> componentsToDisable;

    // Screen width / height (0 for a screen without height).
    static float ScreenAspectRatio();
    // Applies the rule for `ratio`; true when it was within the bounds.
    bool Apply(float ratio);

    void Awake() override;
};

}  // namespace zot
