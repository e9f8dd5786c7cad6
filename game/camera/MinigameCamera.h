// The camera of the minigames drawn flat: it keeps the game camera's place on the diagonal and its view
// matrix, but shears its projection (depth moves the picture up as height does) instead of tilting.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Mat4.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Camera.h"

namespace zot {

class MinigameCamera : public eng::Component {
public:
    bool syncProjection = true;
    float orthoSize = 9.0f;
    float distanceFromGround = 100.0f;
    eng::Ref<eng::Transform> audioListenerTransform;

    eng::Camera* gameCamera() const;
    const eng::Mat4& cameraProjection() const { return cameraProjection_; }
    eng::Vec4 cameraSSP() const { return cameraSSP_; }

    // Starts from the camera's own projection (keeping its depth range), then shears it.
    void Initialize();
    void SetupProjectionMatrix();
    void UpdateProjectionMatrix();
    void UpdateWorldMatrixWithSnap();
    void UpdateWorldMatrixWithoutSnap();

    void Start() override;
    void Update() override;

private:
    void PlaceOnDiagonal();

    eng::Mat4 cameraProjection_ = eng::Mat4::zero();
    mutable eng::Ref<eng::Camera> camera_;
    eng::Vec4 cameraSSP_{0, 0, 0, 0};
};

}  // namespace zot
