// Camera matrices and the mappings between world, viewport and screen points.
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"
#include "engine/render/RenderFields.h"

namespace eng {

namespace {

// The list lives inside the function so it is constructed on first use, whatever the order of
// static initialization. The pointers do not own: each constructor adds its camera and the
// destructor takes it out again.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> list;
    return list;
}

// Determinant of the upper-left 3x3 part. DepthOf needs only its sign, which is negative when the
// matrix mirrors space.
float Det3(const Mat4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

}  // namespace

// Defined in class scope so the content fields can name the private members.
const bool Camera::registered_ = [] {
    RegisterEnum<ClearFlags>("CameraClearFlags",
                             {{"SolidColor", ClearFlags::SolidColor}, {"Nothing", ClearFlags::Nothing}});
    Register<Camera, Component>("Camera")
        .Field("orthographic", &Camera::orthographic_)
        .Field("orthographicSize", &Camera::orthoSize_)
        .Field("fieldOfView", &Camera::fov_)
        .Field("nearClipPlane", &Camera::near_)
        .Field("farClipPlane", &Camera::far_)
        .Field("depth", &Camera::depth_)
        .Field("cullingMask", &Camera::cullingMask_)
        .Field("clearFlags", &Camera::clearFlags_)
        .Field("backgroundColor", &Camera::background_)
        .Field("rect", &Camera::rect_)
        .Field("targetTexture", &Camera::target_);
    // The value carries no information; registration happens as a side effect of initializing the
    // static member.
    return true;
}();

Camera::Camera() { Cameras().push_back(this); }
Camera::~Camera() { std::erase(Cameras(), this); }

// When several cameras qualify, the one with the lowest creation sequence wins; null when none
// does.
Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Cameras())
        if (c->IsAlive() && c->isActiveAndEnabled() && c->CompareTag("MainCamera"))
            if (!best || c->creationSeq() < best->creationSeq()) best = c;
    return best;
}

std::vector<Camera*> Camera::AllInDrawOrder() {
    std::vector<Camera*> out;
    for (Camera* c : Cameras())
        if (c->IsAlive() && c->isActiveAndEnabled() && !c->IsDestroyPending()) out.push_back(c);
    // Lower depth draws first. std::sort is not stable, so equal depths need the creation sequence
    // to keep a fixed order between frames.
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth() != b->depth()) return a->depth() < b->depth();
        return a->creationSeq() < b->creationSeq();
    });
    return out;
}

Vec2 Camera::targetSize() const {
    if (target_) return {float(target_->width()), float(target_->height())};
    if (Display::isOpen()) return {float(Display::width()), float(Display::height())};
    return {1280.0f, 720.0f};
}

// Clamps the edges rather than the size, so a rect hanging off the target is cut: x = -0.25 with
// width 1 on a 1280 wide target covers pixels 0 to 960.
Rect Camera::pixelRect() const {
    Vec2 size = targetSize();
    float x0 = Mathf::Clamp01(rect_.x), x1 = Mathf::Clamp01(rect_.xMax());
    float y0 = Mathf::Clamp01(rect_.y), y1 = Mathf::Clamp01(rect_.yMax());
    return Rect::MinMaxRect(x0 * size.x, y0 * size.y, x1 * size.x, y1 * size.y);
}

int Camera::pixelWidth() const { return int(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return int(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Mat4 Camera::projectionMatrix() const {
    if (customProjection_) return projection_;
    float a = aspect();
    // orthoSize_ is half the visible height: size 5 at aspect 2 spans -10 to 10 across and -5 to 5
    // up.
    if (orthographic_) return Mat4::Ortho(-orthoSize_ * a, orthoSize_ * a, -orthoSize_, orthoSize_, near_, far_);
    return Mat4::Perspective(fov_, a, near_, far_);
}

Mat4 Camera::worldToCameraMatrix() const {
    if (customView_) return view_;
    Transform* t = transform();
    if (!t) return Mat4::identity();
    Mat4 r = Mat4::Rotate(t->rotation());
    Vec3 p = t->position();
    Mat4 v;
    // The inverse of a rotation is its transpose, and the translation is the negated position in
    // rotated axes. Transform scale plays no part. An unrotated camera at z = -10 gets a
    // translation of +10, so the world origin lands at view z = 10, in front.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) v(i, j) = r(j, i);
    Vec3 back = v.MultiplyVector(p);
    v(0, 3) = -back.x;
    v(1, 3) = -back.y;
    v(2, 3) = -back.z;
    return v;
}

// Depth grows in front of the camera under either handedness. The view built from the transform
// has determinant +1 and keeps z; a custom view that flips z has a negative one, so its z of -5
// becomes 5.
float Camera::DepthOf(const Vec3& world) const {
    Mat4 v = worldToCameraMatrix();
    float z = v.MultiplyPoint3x4(world).z;
    return Det3(v) < 0.0f ? -z : z;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec4 clip = viewProjectionMatrix() * Vec4(world, 1.0f);
    // Points in the eye plane have w near zero; the tiny substitute avoids dividing by zero.
    float w = std::fabs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, DepthOf(world)};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
    Rect r = pixelRect();
    return {r.width != 0.0f ? (s.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

// vp.z is a view depth, not a clip z. Two points on the pixel's line are unprojected and blended
// by depth, which changes linearly along it: with depths 1 and 101, z = 51 gives the midpoint.
// When both depths agree, the first point is returned.
Vec3 Camera::ViewportToWorldPoint(const Vec3& vp) const {
    Mat4 inv = viewProjectionMatrix().inverse();
    float x = vp.x * 2.0f - 1.0f, y = vp.y * 2.0f - 1.0f;
    Vec3 a = inv.MultiplyPoint({x, y, -1.0f});
    Vec3 b = inv.MultiplyPoint({x, y, 1.0f});
    float da = DepthOf(a), db = DepthOf(b);
    if (std::fabs(db - da) < 1e-12f) return a;
    return a + (b - a) * ((vp.z - da) / (db - da));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(const Vec3& vp) const {
    Mat4 inv = viewProjectionMatrix().inverse();
    float x = vp.x * 2.0f - 1.0f, y = vp.y * 2.0f - 1.0f;
    Vec3 a = inv.MultiplyPoint({x, y, -1.0f});
    Vec3 b = inv.MultiplyPoint({x, y, 1.0f});
    // Whichever end is nearer the eye is the origin, whatever the projection's z
    // convention.
    if (DepthOf(a) > DepthOf(b)) std::swap(a, b);
    return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(const Vec3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

FrustumPlanes CalculateFrustumPlanes(const Mat4& m) {
    Vec4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    // Inside means -w <= x, y, z <= w, so each sum or difference of rows is a plane whose normal
    // points inward. The order is left, right, bottom, top, then the two z limits.
    Vec4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    FrustumPlanes out;
    for (int i = 0; i < 6; ++i) {
        Vec3 n = raw[i].xyz();
        float len = n.Length();
        if (len < 1e-12f) len = 1.0f;
        out[i].normal = n / len;
        out[i].distance = raw[i].w / len;
    }
    return out;
}

FrustumPlanes CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.viewProjectionMatrix());
}

bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& b) {
    for (const Plane& p : planes) {
        // Picks the box corner farthest along the normal; if even that is behind the plane, the
        // whole box is outside. With normal (1, 0, 0), distance 5 and x extent 2, a center at x =
        // -8 gives -6 + 5 = -1 and is rejected. A box outside near a frustum corner can still
        // pass.
        Vec3 v{b.center.x + (p.normal.x >= 0 ? b.extents.x : -b.extents.x),
               b.center.y + (p.normal.y >= 0 ? b.extents.y : -b.extents.y),
               b.center.z + (p.normal.z >= 0 ? b.extents.z : -b.extents.z)};
        if (p.GetDistanceToPoint(v) < 0.0f) return false;
    }
    return true;
}

}  // namespace eng
