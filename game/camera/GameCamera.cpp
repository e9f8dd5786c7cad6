// The game camera's tilted √2 projection, its (snapped) view matrix, the sheared view, the shader-wide
// camera values and the audio listener; the minigame camera's sheared projection; the mirror camera;
// the projection freezer.
#include "game/camera/GameCamera.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quat.h"
#include "engine/render/Material.h"
#include "game/camera/CameraManager.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

// The camera's world x and y in pixels-per-unit steps, for shaders that scroll with the view.
eng::Vec4 PublishSSP(eng::Transform* t) {
    const eng::Vec3 p = t->position();
    eng::Vec4 ssp{p.x / CameraManager::PIXELS_PER_METERS, p.y / CameraManager::PIXELS_PER_METERS, 0.0f, 0.0f};
    eng::Shader::SetGlobalVector("_CameraSSP", ssp);
    return ssp;
}

// On the diagonal under the handler, at the distance the camera has now: (0, -z, z).
void PlaceOnDiagonal(eng::Transform* t) {
    const float z = t->localPosition().z;
    t->SetLocalPosition({0.0f, -z, z});
}

eng::Vec3 SnapToTenth(const eng::Vec3& p) { return CameraManager::SnapDown(p, 10.0f); }

// The usual view matrix: world to the camera's local space with z flipped, as the projections expect.
void ApplyView(eng::Camera* cam, eng::Transform* t) {
    cam->SetWorldToCameraMatrix(eng::Mat4::Scale({1.0f, 1.0f, -1.0f}) * t->worldToLocalMatrix());
}

}  // namespace

// ---- GameCamera ----

eng::Camera* GameCamera::gameCamera() const {
    if (camera_ == nullptr) camera_ = GetComponent<eng::Camera>();
    return camera_.Get();
}

void GameCamera::Start() {
    camera_ = GetComponent<eng::Camera>();
    Initialize();
}

void GameCamera::PublishShaderValues() {
    cameraSSP_ = PublishSSP(transform());
    eng::Shader::SetGlobalFloat("_CameraOrthoSize", orthoSize);
    eng::Shader::SetGlobalFloat("_CameraOrthoSizeFactor", orthoSize / 9.0f);
}

void GameCamera::Update() {
    PublishShaderValues();
    UpdateProjectionMatrix();
}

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
    UpdateProjectionMatrix();
    lastPosition_ = transform()->position();
}

void GameCamera::UpdateProjectionMatrix() {
    eng::Transform* t = transform();
    t->SetLocalRotation(eng::Quat::Euler(45.0f, 0.0f, 0.0f));
    PlaceOnDiagonal(t);
    // A zoom may pass through odd values, never through zero.
    const float size = orthoSize > 0.001f ? orthoSize : 0.001f;
    cameraProjection_(0, 0) = 0.5625f / size;  // 16:9
    cameraProjection_(1, 1) = 1.0f / size;
    cameraProjection_(2, 2) = PROJ_M22;
    cameraProjection_(2, 3) = PROJ_M23;
    cameraProjection_(3, 3) = 1.0f;
    if (eng::Camera* cam = gameCamera()) cam->SetProjectionMatrix(cameraProjection_ * scaleMatrix_);
    PlaceAudioListener();
}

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
            listener->SetRotation(eng::Quat::identity());
        }
    }
    lastAudioListenerPosition_ = listener->position();
}

void GameCamera::UpdateWorldMatrixWithSnap() {
    transform()->SetPosition(SnapToTenth(transform()->position()));
    UpdateWorldMatrixWithoutSnap();
}

void GameCamera::UpdateWorldMatrixWithoutSnap() {
    eng::Camera* cam = gameCamera();
    if (!cam) return;
    ApplyView(cam, transform());
    // The snap or shake only reaches this frame's matrix, never the stored position.
    transform()->SetLocalPosition({0.0f, distanceFromGround, -distanceFromGround});
}

// ---- MinigameCamera ----

eng::Camera* MinigameCamera::gameCamera() const {
    if (camera_ == nullptr) camera_ = GetComponent<eng::Camera>();
    return camera_.Get();
}

void MinigameCamera::Start() {
    camera_ = GetComponent<eng::Camera>();
    Initialize();
}

void MinigameCamera::Initialize() {
    if (eng::Camera* cam = gameCamera()) cameraProjection_ = cam->projectionMatrix();
    SetupProjectionMatrix();
}

void MinigameCamera::SetupProjectionMatrix() {
    // Depth moves the picture vertically by the same scale as height.
    cameraProjection_(1, 2) = -cameraProjection_(1, 1);
    if (eng::Camera* cam = gameCamera()) cam->SetProjectionMatrix(cameraProjection_);
    PlaceOnDiagonal();
}

void MinigameCamera::PlaceOnDiagonal() { zot::PlaceOnDiagonal(transform()); }

void MinigameCamera::Update() {
    cameraSSP_ = PublishSSP(transform());
    UpdateProjectionMatrix();
}

void MinigameCamera::UpdateProjectionMatrix() {
    const float size = orthoSize > 0.001f ? orthoSize : 0.001f;
    cameraProjection_(1, 1) = 1.0f / size;
    cameraProjection_(1, 2) = -1.0f / size;
    cameraProjection_(0, 0) = (1.0f / size) / CameraManager::FIXED_ASPECTRATIO;
    if (eng::Camera* cam = gameCamera()) cam->SetProjectionMatrix(cameraProjection_);
    PlaceOnDiagonal();
    if (eng::Transform* listener = audioListenerTransform.Get())
        listener->SetLocalPosition(-transform()->localPosition());
}

void MinigameCamera::UpdateWorldMatrixWithSnap() {
    transform()->SetPosition(SnapToTenth(transform()->position()));
    UpdateWorldMatrixWithoutSnap();
}

void MinigameCamera::UpdateWorldMatrixWithoutSnap() {
    eng::Camera* cam = gameCamera();
    if (!cam) return;
    ApplyView(cam, transform());
    transform()->SetLocalPosition({0.0f, distanceFromGround, -distanceFromGround});
}

// ---- MirrorCamera ----

void MirrorCamera::Start() {
    camera_ = GetComponent<eng::Camera>();
    renderTexture_ = camera_ != nullptr ? camera_->targetTexture() : nullptr;
    eng::Shader::SetGlobalTexture("_MirrorRT", renderTexture_);
}

// ---- CameraProjectionMatrix ----

void CameraProjectionMatrix::Start() {
    cam_ = GetComponent<eng::Camera>();
    if (!forceStaticValues && cam_ != nullptr) op = cam_->projectionMatrix();
}

void CameraProjectionMatrix::Update() {
    if (eng::Camera* c = cam_.Get()) c->SetProjectionMatrix(op);
}

// ---- registration ----

namespace {

const auto kRegGame = eng::Register<GameCamera, eng::Component>("GameCamera")
                          .Order(300)
                          .Field("syncProjection", &GameCamera::syncProjection)
                          .Field("orthoSize", &GameCamera::orthoSize)
                          .Field("distanceFromGround", &GameCamera::distanceFromGround)
                          .Field("audioListenerTransform", &GameCamera::audioListenerTransform)
                          .Field("audioListenerOffset", &GameCamera::audioListenerOffset);

const auto kRegMini = eng::Register<MinigameCamera, eng::Component>("MinigameCamera")
                          .Order(300)
                          .Field("syncProjection", &MinigameCamera::syncProjection)
                          .Field("orthoSize", &MinigameCamera::orthoSize)
                          .Field("distanceFromGround", &MinigameCamera::distanceFromGround)
                          .Field("audioListenerTransform", &MinigameCamera::audioListenerTransform);

const auto kRegMirror = eng::Register<MirrorCamera, eng::Component>("MirrorCamera");

const auto kRegFreeze = eng::Register<CameraProjectionMatrix, eng::Component>("CameraProjectionMatrix")
                            .Field("forceStaticValues", &CameraProjectionMatrix::forceStaticValues);

}  // namespace

}  // namespace zot
