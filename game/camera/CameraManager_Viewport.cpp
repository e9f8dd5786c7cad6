// The camera manager's viewport questions (is a point on screen, clamp a point into the view, where are
// the screen's edges), the sheared-view conversions, and CameraServices, the neutral front for code that
// may run without a camera manager.
#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/math/Mat4.h"
#include "engine/core/math/Mathf.h"
#include "game/camera/CameraManager.h"
#include "game/camera/GameCamera.h"

namespace zot {

// Viewport coordinates run from 0 to 1 across the picture, so extraBorder is a share of the view
// and not a world distance: 0.1 accepts -0.1 to 1.1 on both axes. A negative border demands that
// the point lie further inside. Depth is not tested, and without a camera nothing counts as
// visible.
bool CameraManager::IsInViewPort(const eng::Vec3& worldPosition, float extraBorder) const {
    eng::Camera* cam = gameCamera.Get();
    if (!cam) return false;
    const eng::Vec3 vp = cam->WorldToViewportPoint(worldPosition);
    return vp.x >= -extraBorder && vp.x <= 1.0f + extraBorder && vp.y >= -extraBorder && vp.y <= 1.0f + extraBorder;
}

eng::Vec3 CameraManager::ClampInCamera(const eng::Vec3& position, float margin) const {
    eng::Camera* cam = gameCamera.Get();
    if (!cam) return position;
    const eng::Vec3 vp = cam->WorldToViewportPoint(position);
    eng::Vec3 p = position;
    if (vp.x < margin) p.x += 1.0f;
    else if (vp.x > 1.0f - margin) p.x -= 1.0f;
    // The ground is the x-z plane, so a point too low or too high on screen is moved along world
    // z, and its height is kept.
    if (vp.y < margin) p.z += 1.0f;
    else if (vp.y > 1.0f - margin) p.z -= 1.0f;
    return p;
}

// Goes to viewport space, limits the point there and converts back, but takes only x from the
// result; y and z return as they came. The flag covers both viewport axes and includes the edges
// themselves: a viewport x of exactly 1.0 already reports clamped.
eng::Vec3 CameraManager::ClampInCameraWithCheck(const eng::Vec3& position, bool& clamped) const {
    clamped = false;
    eng::Camera* cam = gameCamera.Get();
    if (!cam) return position;
    eng::Vec3 vp = cam->WorldToViewportPoint(position);
    clamped = vp.x <= 0.0f || vp.x >= 1.0f || vp.y <= 0.0f || vp.y >= 1.0f;
    vp.x = eng::Mathf::Clamp01(vp.x);
    vp.y = eng::Mathf::Clamp01(vp.y);
    // vp.z is left as the first conversion gave it, so the way back happens at the point's own
    // depth.
    const eng::Vec3 world = cam->ViewportToWorldPoint(vp);
    return {world.x, position.y, position.z};
}

// Unlike ClampInCamera this moves x straight to the view's edge in one call. The margin has no
// effect, and the caller is not told whether the point was moved.
eng::Vec3 CameraManager::ClampInCamera2(const eng::Vec3& position, float margin) const {
    (void)margin;
    bool clamped = false;
    return ClampInCameraWithCheck(position, clamped);
}

// World x at pixel column 0. Without a camera the answer is 0, which a caller cannot tell from an
// edge that really lies at 0.
float CameraManager::GetCameraBorderMinX() const {
    eng::Camera* cam = gameCamera.Get();
    return cam ? cam->ScreenToWorldPoint({0, 0, 0}).x : 0.0f;
}

float CameraManager::GetCameraBorderMaxX() const {
    eng::Camera* cam = gameCamera.Get();
    return cam ? cam->ScreenToWorldPoint({static_cast<float>(cam->pixelWidth()), 0, 0}).x : 0.0f;
}

// Computes the viewport point by hand instead of asking the camera, so the answer matches the last
// drawn picture even if the transform has moved since. With no camera, or when w comes out as
// zero, the result is (0, 0, 0).
eng::Vec3 CameraManager::WorldToViewportPoint(const eng::Vec3& point) const {
    eng::Camera* cam = gameCamera.Get();
    if (!cam) return {0, 0, 0};
    // From where the camera was last drawn, in its own axes (no z flip), through its projection.
    GameCamera* gc = gameCameraComponent_.Get();
    // lastPosition() is written in the game camera's OnPreCull and is (0, 0, 0) until that has run
    // once.
    const eng::Vec3 at = gc ? gc->lastPosition() : cam->transform()->position();
    const eng::Mat4 c = eng::Mat4::TRS(at, cam->transform()->rotation(), eng::Vec3::one());
    const eng::Vec4 v = cam->projectionMatrix() * (c.inverse() * eng::Vec4(point.x, point.y, point.z, 1.0f));
    // The sign change here and the "1 -" below cancel out. Under the game camera's orthographic
    // projection v.w is 1, so w is -1; a v.x of 0.5 then gives 1 - (0.5 - 0.25) = 0.75, right of
    // the middle. The returned z is that w, so it is -1 there and not a distance.
    const float w = -v.w;
    if (w == 0.0f) return {0, 0, 0};
    return {1.0f - (0.5f + 0.5f * v.x / w), 1.0f - (0.5f + 0.5f * v.y / w), w};
}

// Turns a move into its sheared-view equivalent: z is doubled and also leans into x. The lean is
// capped at half a unit while the doubling is not, so (0, 0, 1) becomes (0.5, 0, 2) and (0, 0, 3)
// becomes (0.5, 0, 6).
eng::Vec3 CameraManager::ShearMovement(const eng::Vec3& moveVector) const {
    if (!shearView) return moveVector;
    return {moveVector.x + 0.5f * std::clamp(moveVector.z, -1.0f, 1.0f), moveVector.y, 2.0f * moveVector.z};
}

// ---- CameraServices ----

void CameraServices::Shake(float duration, float strength, bool snapStep) {
    if (CameraManager* m = CameraManager::instance()) m->Shake(duration, strength, snapStep);
}

// Without a manager every point counts as off screen.
bool CameraServices::IsInViewPort(const eng::Vec3& worldPosition, float extraBorder) {
    CameraManager* m = CameraManager::instance();
    return m && m->IsInViewPort(worldPosition, extraBorder);
}

eng::Vec3 CameraServices::ClampInCamera(const eng::Vec3& position, float margin) {
    CameraManager* m = CameraManager::instance();
    return m ? m->ClampInCamera(position, margin) : position;
}

eng::Vec3 CameraServices::ClampInCamera2(const eng::Vec3& position) {
    CameraManager* m = CameraManager::instance();
    return m ? m->ClampInCamera2(position) : position;
}

float CameraServices::GetCameraBorderMinX() {
    CameraManager* m = CameraManager::instance();
    return m ? m->GetCameraBorderMinX() : 0.0f;
}

float CameraServices::GetCameraBorderMaxX() {
    CameraManager* m = CameraManager::instance();
    return m ? m->GetCameraBorderMaxX() : 0.0f;
}

eng::Vec3 CameraServices::ShearMovement(const eng::Vec3& moveVector) {
    CameraManager* m = CameraManager::instance();
    return m ? m->ShearMovement(moveVector) : moveVector;
}

eng::Vec3 CameraServices::GetMidPoint() {
    CameraManager* m = CameraManager::instance();
    return m ? m->GetMidPoint() : eng::Vec3{0, 0, 0};
}

// May be null, so callers have to check before using it.
eng::Transform* CameraServices::gameCameraHandler() {
    CameraManager* m = CameraManager::instance();
    return m ? m->gameCameraHandler() : nullptr;
}

// The fallback equals GameCamera's default orthoSize, so code that scales by the view size behaves
// as if unzoomed.
float CameraServices::currentOrthoSize() {
    CameraManager* m = CameraManager::instance();
    if (!m) return 9.0f;
    GameCamera* gc = m->gameCameraComponent();
    return gc ? gc->orthoSize : 9.0f;
}

}  // namespace zot
