// The game camera's tilted √2 projection, its (snapped) view matrix, the sheared view, the shader-wide
// camera values and the audio listener.
#include "game/camera/GameCamera.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quat.h"
#include "engine/render/Material.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraView.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

using namespace cameraview;

// Looks the camera up on first use and again whenever the reference is empty, so it also works
// before Start.
eng::Camera* GameCamera::gameCamera() const {
    if (camera_ == nullptr) camera_ = GetComponent<eng::Camera>();
    return camera_.Get();
}

void GameCamera::Start() {
    camera_ = GetComponent<eng::Camera>();
    Initialize();
}

// The factor is relative to the default size of 9: zoomed in to 4.5 it is 0.5.
void GameCamera::PublishShaderValues() {
    cameraSSP_ = PublishSSP(transform());
    eng::Shader::SetGlobalFloat("_CameraOrthoSize", orthoSize);
    eng::Shader::SetGlobalFloat("_CameraOrthoSizeFactor", orthoSize / 9.0f);
}

void GameCamera::Update() {
    PublishShaderValues();
    UpdateProjectionMatrix();
}

// Last step before drawing. The shear overwrites entries of the view matrix instead of multiplying
// them, so applying it again to the same matrix does not build up.
void GameCamera::OnPreCull(eng::Camera& camera) {
    if (LevelManager::exists()) {
        CameraManager* m = CameraManager::existing();
        if (m && m->shearView) {
            eng::Mat4 v = camera.worldToCameraMatrix();
            v(0, 0) = 2.0f;
            v(1, 1) = 2.0f;
            v(0, 2) = -1.0f;
            camera.SetWorldToCameraMatrix(v);
        }
    }
    // Run again after Update because a zoom may have changed orthoSize since. It also moves the
    // transform, so lastPosition_ has to be read after it to hold the place actually drawn from.
    UpdateProjectionMatrix();
    lastPosition_ = transform()->position();
}

void GameCamera::UpdateProjectionMatrix() {
    eng::Transform* t = transform();
    t->SetLocalRotation(eng::Quat::Euler(45.0f, 0.0f, 0.0f));
    PlaceOnDiagonal(t);
    // A zoom may pass through odd values, never through zero.
    const float size = orthoSize > 0.001f ? orthoSize : 0.001f;
    // At size 9 this is 0.0625, a half-width of 16 units against a half-height of 9.
    cameraProjection_(0, 0) = 0.5625f / size;  // 16:9
    cameraProjection_(1, 1) = 1.0f / size;
    cameraProjection_(2, 2) = PROJ_M22;
    cameraProjection_(2, 3) = PROJ_M23;
    cameraProjection_(3, 3) = 1.0f;
    // The 45 degree tilt shortens one unit of height to about 0.7071 in view space; the √2 in
    // scaleMatrix_ brings it back to 1.
    if (eng::Camera* cam = gameCamera()) cam->SetProjectionMatrix(cameraProjection_ * scaleMatrix_);
    PlaceAudioListener();
}

// The listener first gets the camera's local offset negated; that placement stands unless a level
// is running and the first two heroes both exist. Then it goes to their midpoint plus the offset:
// heroes at x 2 and 6 with the default offset put it at x 4, raised by 2 and moved back by 5 in z.
void GameCamera::PlaceAudioListener() {
    eng::Transform* listener = audioListenerTransform.Get();
    if (!listener) return;
    listener->SetLocalPosition(-transform()->localPosition());
    if (LevelManager::exists()) {
        CameraManager* m = CameraManager::existing();
        eng::Transform* a = m && m->heroes.size() > 0 ? m->heroes[0].Get() : nullptr;
        eng::Transform* b = m && m->heroes.size() > 1 ? m->heroes[1].Get() : nullptr;
        if (a && b) {
            eng::Vec3 p = (a->position() + b->position()) * 0.5f + audioListenerOffset;
            // Heroes off screen are heard from straight ahead rather than from beside the view.
            if (!m->IsInViewPort(p, 0.0f)) p.x = transform()->position().x;
            listener->SetPosition(p);
            // This sets the world rotation, so left and right follow the world axes whatever the
            // parent's tilt.
            listener->SetRotation(eng::Quat::identity());
        }
    }
    lastAudioListenerPosition_ = listener->position();
}

// The snap has to come before the matrix is built, since the matrix is read from the transform: an
// x of 3.27 is drawn from 3.2.
void GameCamera::UpdateWorldMatrixWithSnap() {
    transform()->SetPosition(SnapToTenth(transform()->position()));
    UpdateWorldMatrixWithoutSnap();
}

// This is where distanceFromGround takes effect. PlaceOnDiagonal merely keeps the z it finds, so a
// new distance shows in the camera's place only after this has run.
void GameCamera::UpdateWorldMatrixWithoutSnap() {
    eng::Camera* cam = gameCamera();
    if (!cam) return;
    ApplyView(cam, transform());
    // The snap or shake only reaches this frame's matrix, never the stored position.
    transform()->SetLocalPosition({0.0f, distanceFromGround, -distanceFromGround});
}

namespace {

const auto kRegGame = eng::Register<GameCamera, eng::Component>("GameCamera")
                          .Order(300)
                          .Field("syncProjection", &GameCamera::syncProjection)
                          .Field("orthoSize", &GameCamera::orthoSize)
                          .Field("distanceFromGround", &GameCamera::distanceFromGround)
                          .Field("audioListenerTransform", &GameCamera::audioListenerTransform)
                          .Field("audioListenerOffset", &GameCamera::audioListenerOffset);

}  // namespace

}  // namespace zot
