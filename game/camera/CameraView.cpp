/*
 * Stateless helpers that take the caller's transform, so the game camera and the minigame camera
 * share one placement, snap and view matrix.
 */
#include "game/camera/CameraView.h"

#include "engine/core/Transform.h"
#include "engine/core/math/Mat4.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/camera/CameraManager.h"

namespace zot::cameraview {

eng::Vec4 PublishSSP(eng::Transform* t) {
    const eng::Vec3 p = t->position();
    eng::Vec4 ssp{p.x / CameraManager::PIXELS_PER_METERS, p.y / CameraManager::PIXELS_PER_METERS, 0.0f, 0.0f};
    // The value is global to all shaders, so if both cameras publish, the later call wins.
    eng::Shader::SetGlobalVector("_CameraSSP", ssp);
    return ssp;
}

void PlaceOnDiagonal(eng::Transform* t) {
    // Only z survives: a local z of -100 gives (0, 100, -100), whatever x and y were.
    const float z = t->localPosition().z;
    t->SetLocalPosition({0.0f, -z, z});
}

eng::Vec3 SnapToTenth(const eng::Vec3& p) { return CameraManager::SnapDown(p, 10.0f); }

void ApplyView(eng::Camera* cam, eng::Transform* t) {
    cam->SetWorldToCameraMatrix(eng::Mat4::Scale({1.0f, 1.0f, -1.0f}) * t->worldToLocalMatrix());
}

}  // namespace zot::cameraview
