/*
 * Draws with a sheared orthographic projection, so depth shifts the picture vertically without the
 * camera being tilted here. Start takes over the camera's own projection, and each Update rewrites
 * the scale and shear entries from orthoSize while the captured depth entries remain. The snap
 * methods build the view matrix from the transform and then return it to its resting place, which
 * also brings in distanceFromGround.
 */
#include "game/camera/MinigameCamera.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraView.h"

namespace zot {

using cameraview::ApplyView;
using cameraview::PublishSSP;
using cameraview::SnapToTenth;

eng::Camera* MinigameCamera::gameCamera() const {
    if (camera_ == nullptr) camera_ = GetComponent<eng::Camera>();
    return camera_.Get();
}

void MinigameCamera::Start() {
    camera_ = GetComponent<eng::Camera>();
    Initialize();
}

void MinigameCamera::Initialize() {
    // The camera's matrix has to be copied before the shear is set up, because the vertical scale
    // and the depth entries come from it.
    if (eng::Camera* cam = gameCamera()) cameraProjection_ = cam->projectionMatrix();
    SetupProjectionMatrix();
}

void MinigameCamera::SetupProjectionMatrix() {
    // Depth moves the picture vertically by the same scale as height.
    cameraProjection_(1, 2) = -cameraProjection_(1, 1);
    if (eng::Camera* cam = gameCamera()) cam->SetProjectionMatrix(cameraProjection_);
    PlaceOnDiagonal();
}

// The qualified name is needed: inside the class, PlaceOnDiagonal means this member.
void MinigameCamera::PlaceOnDiagonal() { cameraview::PlaceOnDiagonal(transform()); }

void MinigameCamera::Update() {
    cameraSSP_ = PublishSSP(transform());
    UpdateProjectionMatrix();
}

void MinigameCamera::UpdateProjectionMatrix() {
    // The lower limit keeps the divisions below finite when orthoSize is zero or negative.
    const float size = orthoSize > 0.001f ? orthoSize : 0.001f;
    cameraProjection_(1, 1) = 1.0f / size;
    // Equal and opposite to the height scale: at size 9 they are -1/9 and 1/9. View-space z is
    // negative in front of the camera, so a point one unit further away rises as much as one that
    // is one unit higher.
    cameraProjection_(1, 2) = -1.0f / size;
    cameraProjection_(0, 0) = (1.0f / size) / CameraManager::FIXED_ASPECTRATIO;
    if (eng::Camera* cam = gameCamera()) cam->SetProjectionMatrix(cameraProjection_);
    // Placement comes before the listener, whose offset is the negated local position: a camera at
    // (0, 100, -100) gives (0, -100, 100).
    PlaceOnDiagonal();
    if (eng::Transform* listener = audioListenerTransform.Get())
        listener->SetLocalPosition(-transform()->localPosition());
}

// Snapping moves the transform itself, so it must precede the matrix that is read from it.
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

namespace {

const auto kRegMini = eng::Register<MinigameCamera, eng::Component>("MinigameCamera")
                          .Order(300)
                          .Field("syncProjection", &MinigameCamera::syncProjection)
                          .Field("orthoSize", &MinigameCamera::orthoSize)
                          .Field("distanceFromGround", &MinigameCamera::distanceFromGround)
                          .Field("audioListenerTransform", &MinigameCamera::audioListenerTransform);

}  // namespace

}  // namespace zot
