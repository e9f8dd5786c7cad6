// The camera floats and rolls with the sea while this is enabled; disabling puts it back level at the
// height it had when enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace zot {

class LVL01CameraSeaMovement : public eng::Component {
public:
    eng::Ref<eng::Transform> cameraTransform;
    float speedFloating = 2.0f;
    float floatingAmplitude = 1.0f;
    float speedRolling = 1.0f;
    float floatingRoll = 1.0f;  // degrees
    float _t = 0.0f;            // floating phase
    float _t2 = 0.0f;           // rolling phase
    float _backupY = 0.0f;      // camera height when enabled

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};

}  // namespace zot
