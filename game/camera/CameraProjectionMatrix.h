// Freezes a camera's projection.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Mat4.h"
#include "engine/render/Camera.h"

namespace zot {

// Keeps its camera's projection at `op` every frame: the camera's own one from start, or, with
// forceStaticValues, the one the scene set.
class CameraProjectionMatrix : public eng::Component {
public:
    eng::Mat4 op;
    bool forceStaticValues = false;
    eng::Camera* cam() const { return cam_.Get(); }
    void Start() override;
    void Update() override;

private:
    eng::Ref<eng::Camera> cam_;
};

}  // namespace zot
