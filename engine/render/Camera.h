// Cameras: what part of the world is drawn where. Each camera draws the
// renderers of its layers into its target (the display, or a render texture)
// inside its viewport rectangle, through its projection and view matrices
// (custom ones are used exactly as set). Screen points are pixels with the
// origin bottom-left, viewport points run 0..1 from the bottom-left, and the z
// of a projected point is its depth in world units in front of the camera.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Mat4.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Texture.h"

namespace eng {

class Camera;

enum class ClearFlags { SolidColor, Nothing };

// Components on a camera's object that want to run just before it draws
// (PreCull) derive from this.
class CameraCallbacks {
public:
    virtual ~CameraCallbacks() = default;
    virtual void OnPreCull(Camera&) {}
    // After the camera drew its picture (image effects included).
    virtual void OnPostRender(Camera&) {}
};

class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    // First enabled camera tagged "MainCamera" on an active object; none.
    static Camera* main();
    // Enabled cameras on active objects, in drawing order (depth, then creation).
    static std::vector<Camera*> AllInDrawOrder();

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthoSize_; }
    void SetOrthographicSize(float s) { orthoSize_ = s; }
    float fieldOfView() const { return fov_; }
    void SetFieldOfView(float degrees) { fov_ = degrees; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float n) { near_ = n; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float f) { far_ = f; }
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    std::uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    ClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(ClearFlags f) { clearFlags_ = f; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& c) { background_ = c; }
    // Normalised viewport on the target, (0,0) bottom-left.
    Rect rect() const { return rect_; }
    void SetRect(const Rect& r) { rect_ = r; }
    // Null: the display.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }

    // Size of the target in pixels (the display's, or 1280x720 when none is
    // open).
    Vec2 targetSize() const;
    // The viewport in target pixels, origin bottom-left.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // Projection: computed from the settings above until set; ResetProjection
    // goes back to computed.
    Mat4 projectionMatrix() const;
    void SetProjectionMatrix(const Mat4& m) {
        projection_ = m;
        customProjection_ = true;
    }
    void ResetProjectionMatrix() { customProjection_ = false; }
    bool hasCustomProjection() const { return customProjection_; }
    // World to camera space: the inverse of the camera's position and rotation
    // until set.
    Mat4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Mat4& m) {
        view_ = m;
        customView_ = true;
    }
    void ResetWorldToCameraMatrix() { customView_ = false; }
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // Depth of a world point in front of the camera, in world units. A view
    // matrix of the other handedness (z pointing back) is recognised by its
    // determinant, so depth is positive in front either way.
    float DepthOf(const Vec3& world) const;

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // z is the depth in front of the camera in world units.
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    // From the near plane through the point.
    Ray ScreenPointToRay(const Vec3& screen) const;
    Ray ViewportPointToRay(const Vec3& viewport) const;

    // Just before this camera draws; PreCull of CameraCallbacks components on the
    // object runs too.
    Event<Camera*> onPreCull;
    // Right after this camera drew into its target, image effects included; the
    // render target is still the camera's own, with no viewport set.
    // OnPostRender of CameraCallbacks components runs too.
    Event<Camera*> onPostRender;

private:
    bool orthographic_ = true;
    float orthoSize_ = 5.0f;
    float fov_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    ClearFlags clearFlags_ = ClearFlags::SolidColor;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    Rect rect_{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> target_;
    Mat4 projection_, view_;
    bool customProjection_ = false, customView_ = false;
    static const bool registered_;  // class registration with the content fields above
};

// Six planes (left, right, bottom, top, near, far), normals pointing inside.
using FrustumPlanes = std::array<Plane, 6>;
FrustumPlanes CalculateFrustumPlanes(const Camera& camera);
FrustumPlanes CalculateFrustumPlanes(const Mat4& viewProjection);
// Inside or intersecting.
bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds);
inline bool Intersects(const FrustumPlanes& planes, const Bounds& bounds) { return TestPlanesAABB(planes, bounds); }

}  // namespace eng
