// The cameras that draw the world, and their projections. The game draws sprites in a 3D world whose
// ground is the x-z plane; the game camera looks down on it at 45 degrees through an orthographic
// projection whose vertical scale is multiplied by the square root of two, so one unit of depth and one
// unit of height each move a point on screen as far as one unit of x. The game camera builds that
// projection every frame, builds the view matrix itself (optionally snapped to a 1/10 grid) when the
// camera manager asks, shears the view for levels drawn sheared, publishes the shader-wide camera values
// and places the audio listener between the heroes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Mat4.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Camera.h"

namespace zot {

class GameCamera : public eng::Component, public eng::CameraCallbacks {
public:
    // Scene data.
    bool syncProjection = true;         // editor preview only
    float orthoSize = 9.0f;             // half-height of the view in world units; the zooms animate it
    float distanceFromGround = 100.0f;  // the camera sits at (0, d, -d) under its handler
    eng::Ref<eng::Transform> audioListenerTransform;
    eng::Vec3 audioListenerOffset{0, 2, -5};

    // Depth range of the projection: 0.3 to 200 units.
    static constexpr float PROJ_M22 = -0.01001502f;
    static constexpr float PROJ_M23 = -1.003005f;
    static constexpr float SQRT2 = 1.4142135f;

    eng::Camera* gameCamera() const;
    // World position of the camera at its last pre-render step.
    eng::Vec3 lastPosition() const { return lastPosition_; }
    eng::Vec3 lastAudioListenerPosition() const { return lastAudioListenerPosition_; }
    eng::Vec4 cameraSSP() const { return cameraSSP_; }
    // The projection before the vertical √2 scale.
    const eng::Mat4& cameraProjection() const { return cameraProjection_; }

    void Initialize() { SetupProjectionMatrix(); }
    void SetupProjectionMatrix() { cameraProjection_ = eng::Mat4::zero(); }
    // Tilts and places the camera, builds and applies the projection, places the listener.
    void UpdateProjectionMatrix();
    // The view matrix from the camera's position snapped down to the 1/10 grid (this frame only).
    void UpdateWorldMatrixWithSnap();
    // The view matrix from the camera's position as it is; the camera then goes back to (0, d, -d).
    void UpdateWorldMatrixWithoutSnap();

    void Start() override;
    void Update() override;
    void OnPreCull(eng::Camera& camera) override;

private:
    void PublishShaderValues();
    void PlaceAudioListener();

    eng::Mat4 cameraProjection_ = eng::Mat4::zero();
    mutable eng::Ref<eng::Camera> camera_;
    eng::Mat4 scaleMatrix_ = eng::Mat4::Scale({1.0f, SQRT2, 1.0f});
    eng::Vec4 cameraSSP_{0, 0, 0, 0};
    eng::Vec3 lastPosition_{0, 0, 0};
    eng::Vec3 lastAudioListenerPosition_{0, 0, 0};
};

}  // namespace zot
