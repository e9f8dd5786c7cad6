// Collider shapes: how each collider kind becomes a Bullet shape at the transform's scale, and the
// point-inside tests behind the rule that rays never hit a collider containing their origin.
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

using namespace physics_detail;

namespace {

// Rejects NaN, infinities and negatives but lets zero through. The setters pass the current value
// as the fallback, so a bad argument logs an error and leaves the size as it was.
float Finite(float v, float fallback, const char* what, const Object* ctx) {
    if (std::isfinite(v) && v >= 0.0f) return v;
    Log::Error(std::string(what) + ": invalid value", ctx);
    return fallback;
}

// Negative components pass here, unlike in Finite, because a centre, a ray or a mesh vertex may
// lie on either side of zero.
bool FiniteVec(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A triangle mesh shape that owns the arrays Bullet reads from.
struct MeshData {
    std::vector<float> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
    // The array stores raw pointers into the two vectors, so it must be declared after them and
    // the vectors must not be resized or reallocated later. Strides are bytes per triangle and per
    // vertex.
    MeshData(std::vector<float> v, std::vector<int> i)
        : vertices(std::move(v)), indices(std::move(i)),
          array(int(indices.size() / 3), indices.data(), int(3 * sizeof(int)), int(vertices.size() / 3),
                vertices.data(), int(3 * sizeof(float))) {}
};

// MeshData has to stay the first base: bases are constructed in order, and the Bullet constructor
// already reads the arrays to build its tree. Destruction runs in reverse, so the arrays also
// outlive the shape.
struct OwnedMeshShape : MeshData, btBvhTriangleMeshShape {
    OwnedMeshShape(std::vector<float> v, std::vector<int> i)
        : MeshData(std::move(v), std::move(i)), btBvhTriangleMeshShape(&array, true) {}
};

}  // namespace

// Content fields. Content writes them before the collider wakes, so the world builds from them; code
// changes them through the setters, which rebuild what changed.
const bool Collider::registered_ = [] {
    // The flag exists only so that this lambda runs during static initialisation. The field
    // strings are the names content uses, so renaming one breaks existing content.
    Register<Collider, Component>("Collider")
        .Field("isTrigger", &Collider::isTrigger_)
        .Field("center", &Collider::center_)
        .Field("bounciness", &Collider::bounciness_);
    return true;
}();
const bool BoxCollider::registered_ = [] {
    Register<BoxCollider, Collider>("BoxCollider").Field("size", &BoxCollider::size_);
    return true;
}();
const bool SphereCollider::registered_ = [] {
    Register<SphereCollider, Collider>("SphereCollider").Field("radius", &SphereCollider::radius_);
    return true;
}();
const bool CapsuleCollider::registered_ = [] {
    Register<CapsuleCollider, Collider>("CapsuleCollider")
        .Field("radius", &CapsuleCollider::radius_)
        .Field("height", &CapsuleCollider::height_)
        .Field("direction", &CapsuleCollider::direction_);
    return true;
}();
const bool MeshCollider::registered_ = [] {
    Register<MeshCollider, Collider>("MeshCollider")
        .Field("convex", &MeshCollider::convex_)
        .Field("vertices", &MeshCollider::vertices_)
        .Field("triangles", &MeshCollider::triangles_);
    return true;
}();

// ---- Collider ----

Collider::Collider() : state_(std::make_unique<ColliderState>()) {}

Collider::~Collider() {
    // This has to happen while state_ still exists. The derived part is already destroyed here, so
    // unregistering must not end up calling BuildShape or ContainsLocal.
    if (state_->registered) physics_detail::Unregister(this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    MarkShapeDirty();
}

void Collider::SetCenter(const Vec3& c) {
    if (!FiniteVec(c)) {
        Log::Error("Collider.center: invalid value", this);
        return;
    }
    center_ = c;
    MarkShapeDirty();
}

void Collider::MarkShapeDirty() {
    if (state_->registered) MarkDirty(this);
}

RigidBody* Collider::attachedBody() const {
    if (!state_->registered) return nullptr;
    // With a change pending, the cached body may be outdated, so the owner is looked up afresh
    // without forcing a rebuild.
    if (!state_->dirty) return state_->body;
    return FindBody(this);
}

Bounds Collider::bounds() const {
    if (!state_->registered) return {};
    Sync();
    // Owns a shape built just for this call when the state holds none; it must live until getAabb
    // has run.
    std::unique_ptr<btCollisionShape> temp;
    const btCollisionShape* shape = state_->shape.get();
    if (!shape) {
        temp = BuildShape(AbsScale(transform()));
        shape = temp.get();
    }
    if (!shape) return {};
    btVector3 mn, mx;
    shape->getAabb(ColliderWorldTransform(this), mn, mx);
    Bounds b;
    b.SetMinMax(FromBt(mn), FromBt(mx));
    return b;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    // Written as a negated comparison so that a NaN distance is refused as well as zero and
    // negative ones.
    if (!state_->registered || !FiniteVec(ray.origin) || !FiniteVec(ray.direction) || !(maxDistance > 0.0f))
        return std::nullopt;
    Sync();
    if (!state_->shape) return std::nullopt;
    // The cap also turns an infinite maxDistance into a finite end point, which the fraction
    // arithmetic below depends on.
    const float len = std::min(maxDistance, Physics::kMaxDistance);
    const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + ray.direction * len);
    float fraction = 0.0f;
    btVector3 normal;
    if (!RayAgainst(this, ColliderWorldTransform(this), *state_->shape, from, to, fraction, normal))
        return std::nullopt;
    RaycastHit h;
    h.collider = const_cast<Collider*>(this);
    h.rigidbody = attachedBody();
    h.point = FromBt(from.lerp(to, fraction));
    h.normal = FromBt(normal);
    // The fraction runs along from..to, so with len 20 a fraction of 0.25 gives 5. This is a world
    // distance only when ray.direction has unit length.
    h.distance = fraction * len;
    return h;
}

// The qualified name keeps this apart from the Register template that declares content types
// above.
void Collider::OnEnable() { physics_detail::Register(this); }
void Collider::OnDisable() { physics_detail::Unregister(this); }

// ---- BoxCollider ----

void BoxCollider::SetSize(const Vec3& s) {
    if (!FiniteVec(s)) {
        Log::Error("BoxCollider.size: invalid value", this);
        return;
    }
    size_ = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vec3& absScale) const {
    const Vec3 h = Vec3::Scale(size_, absScale) * 0.5f;
    const btVector3 half(std::max(h.x, 1e-4f), std::max(h.y, 1e-4f), std::max(h.z, 1e-4f));
    auto shape = std::make_unique<btBoxShape>(half);
    // The margin lies inside the half extents and must stay smaller than the thinnest one. Size
    // (2, 1, 0) at scale 1 gives half extents (1, 0.5, 0.0001) and a margin of 0.00005.
    shape->setMargin(std::min(0.04f, float(half[half.minAxis()]) * 0.5f));
    return shape;
}

bool BoxCollider::ContainsLocal(const Vec3& p, const btCollisionShape& shape) const {
    const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
    return std::fabs(p.x) < h.x() && std::fabs(p.y) < h.y() && std::fabs(p.z) < h.z();
}

// ---- SphereCollider ----

void SphereCollider::SetRadius(float r) {
    radius_ = Finite(r, radius_, "SphereCollider.radius", this);
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vec3& s) const {
    // A sphere cannot stretch, so the largest axis scale wins: radius 0.5 at scale (1, 3, 2)
    // becomes 1.5.
    return std::make_unique<btSphereShape>(std::max(radius_ * std::max({s.x, s.y, s.z}), 1e-4f));
}

bool SphereCollider::ContainsLocal(const Vec3& p, const btCollisionShape& shape) const {
    const float r = float(static_cast<const btSphereShape&>(shape).getRadius());
    return p.SqrLength() < r * r;
}

// ---- CapsuleCollider ----

void CapsuleCollider::SetRadius(float r) {
    radius_ = Finite(r, radius_, "CapsuleCollider.radius", this);
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = Finite(h, height_, "CapsuleCollider.height", this);
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider.direction: axis must be 0, 1 or 2", this);
        return;
    }
    direction_ = axis;
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vec3& s) const {
    const float axisScale = s[direction_];
    const float other = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    const float r = std::max(radius_ * other, 1e-4f);
    // Bullet wants the length between the cap centres, not the full height. Radius 0.5 and height
    // 2 along y at scale (1, 2, 3) give r = 1.5 and cylinder = 4 - 3 = 1. At scale (1, 1, 3) the
    // difference is negative, so the capsule becomes a sphere.
    const float cylinder = std::max(0.0f, height_ * axisScale - 2.0f * r);
    switch (direction_) {
        case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default: return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

bool CapsuleCollider::ContainsLocal(const Vec3& p, const btCollisionShape& shape) const {
    const auto& cap = static_cast<const btCapsuleShape&>(shape);
    const float r = float(cap.getRadius());
    const float half = float(cap.getHalfHeight());
    const int axis = cap.getUpAxis();
    Vec3 q;  // nearest point of the axis segment
    // The half height excludes the caps. With r 0.5 and half 0.5 along y, point (0.3, 0.8, 0)
    // clamps to (0, 0.5, 0); the squared distance 0.18 is below 0.25, so it is inside.
    q[axis] = std::clamp(p[axis], -half, half);
    return (p - q).SqrLength() < r * r;
}

// ---- MeshCollider ----

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles) {
    const int n = int(vertices.size());
    bool ok = triangles.size() % 3 == 0;
    for (int i : triangles) ok = ok && i >= 0 && i < n;
    for (const Vec3& v : vertices) ok = ok && FiniteVec(v);
    // Bad input empties the mesh instead of keeping the previous one, unlike the other setters.
    if (!ok) {
        Log::Error("MeshCollider.SetMesh: bad vertices or triangle indices", this);
        vertices.clear();
        triangles.clear();
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    MarkShapeDirty();
}

void MeshCollider::SetConvex(bool convex) {
    if (convex == convex_) return;
    convex_ = convex;
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vec3& s) const {
    if (vertices_.empty()) return nullptr;
    if (convex_) {
        auto hull = std::make_unique<btConvexHullShape>();
        // False postpones the bounds update, which then runs once after the last point.
        for (const Vec3& v : vertices_) hull->addPoint(ToBt(Vec3::Scale(v, s)), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        // ContainsLocal needs the face planes made here; without them it would report every point
        // as outside.
        hull->initializePolyhedralFeatures();
        return hull;
    }
    if (triangles_.size() < 3) return nullptr;
    std::vector<float> verts;
    verts.reserve(vertices_.size() * 3);
    for (const Vec3& v : vertices_) {
        const Vec3 w = Vec3::Scale(v, s);
        verts.insert(verts.end(), {w.x, w.y, w.z});
    }
    // The triangles are copied, so a later SetMesh cannot change arrays a live shape still reads.
    return std::make_unique<OwnedMeshShape>(std::move(verts), triangles_);
}

bool MeshCollider::ContainsLocal(const Vec3& p, const btCollisionShape& shape) const {
    // A triangle mesh is a surface with no inside. Checking the shape's type also guards the cast
    // below when convex_ and the given shape disagree.
    if (!convex_ || shape.getShapeType() != CONVEX_HULL_SHAPE_PROXYTYPE) return false;
    const btConvexPolyhedron* poly = static_cast<const btConvexHullShape&>(shape).getConvexPolyhedron();
    if (!poly || poly->m_faces.size() == 0) return false;
    for (int i = 0; i < poly->m_faces.size(); ++i) {
        const btScalar* pl = poly->m_faces[i].m_plane;
        // Face normals point outwards, so an inside point is strictly negative for every plane.
        // For a face at x = 0.5, p.x = 0.2 gives -0.3, while p.x = 0.5 gives 0 and counts as
        // outside.
        if (pl[0] * p.x + pl[1] * p.y + pl[2] * p.z + pl[3] >= 0) return false;
    }
    return true;
}

}  // namespace eng
