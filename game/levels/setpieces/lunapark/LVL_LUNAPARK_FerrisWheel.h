// The funfair's Ferris wheel: its parts turn together about the wheel's axis, and each cabin, held by
// LVL_LUNAPARK_LockRotation, stays upright on the turning wheel.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Quat.h"

namespace eng {
class Transform;
}

namespace zot {

class LVL_LUNAPARK_FerrisWheel : public eng::Component {
public:
    eng::Ref<eng::Transform> cab;
    eng::Ref<eng::Transform> vertical_front;
    eng::Ref<eng::Transform> vertical_back;
    eng::Ref<eng::Transform> horizontal;
    float speed = 10.0f;                                // degrees a second
    eng::Quat currentRotation = eng::Quat::identity();  // taken from `cab` at start

    void Start() override;
    void Update() override;
};

// Keeps its object's world orientation while its parent turns about z.
class LVL_LUNAPARK_LockRotation : public eng::Component {
public:
    // After the turning parts have moved this frame, so the cabin never lags a frame behind its wheel.
    void LateUpdate() override;
};

}  // namespace zot
