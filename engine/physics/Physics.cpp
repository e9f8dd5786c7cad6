// Physics statics: gravity, the layer table and collision matrix, and the scene queries over the Bullet
// world (each query pushes pending transform writes first).
#include "engine/physics/Physics.h"
#include "engine/platform/Json.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace physics_detail {

namespace {
// Both the first call to Settings and ResetSettings go through here, so a fresh table and a reset
// one hold the same values. It fills every field it sets in place and leaves the Bullet world
// alone; ResetSettings passes gravity on itself.
void Defaults(PhysicsSettings& s) {
    s.gravity = {0.0f, -9.81f, 0.0f};
    static const char* const kNames[] = {"Default",
                                         "TransparentFX",
                                         "IgnoreRaycast",
                                         "Blockout",
                                         "Water",
                                         "UI",
                                         "Screen",
                                         "Sfx",
                                         "Character_GOOD",
                                         "Character_EVIL",
                                         "Ground",
                                         "BreakableItem",
                                         "InteractiveItem",
                                         "BackKickSurface",
                                         "Jump",
                                         "PickableItem_GOOD",
                                         "PickableItem_EVIL",
                                         "SpecialCollider"};
    // The position in kNames is the layer number, so reordering the list renumbers layers that
    // masks and matrix rows refer to. The 18 names fill slots 0 to 17 ("Ground" is 10), and slots
    // 18 to 31 become empty strings.
    for (int i = 0; i < 32; ++i) s.layerNames[i] = i < int(std::size(kNames)) ? kNames[i] : "";
    // One row of 32 bits per layer, all set: every layer starts out colliding with every other and
    // with itself.
    s.matrix.fill(0xFFFFFFFFu);
}
}  // namespace

// The settings are created on first use and never deleted, so references to them stay valid even
// while other statics are being destroyed at exit.
PhysicsSettings& Settings() {
    static PhysicsSettings* s = [] {
        auto* p = new PhysicsSettings;
        Defaults(*p);
        return p;
    }();
    return *s;
}

void ResetSettings() {
    Defaults(Settings());
    // Bullet keeps its own copy of gravity, so changing the settings alone would leave a running
    // world on the old value.
    if (HasWorld()) BtWorld()->setGravity(ToBt(Settings().gravity));
}

// Row a, bit b holds the answer. SetLayerCollision and LoadLayers write both halves of a pair, so
// the order of a and b does not matter. A layer outside 0..31 reads as not colliding, which also
// keeps the shift and the index in range.
bool GetLayerCollisionBits(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (Settings().matrix[a] >> b) & 1u;
}

namespace {

struct QueryFilter {
    std::uint32_t mask;
    QueryTriggers triggers;
    bool Accept(const Collider* c) const {
        if (!c) return false;
        const int layer = c->gameObject()->layer();
        // Bit n of the mask admits layer n: mask 0x11 accepts layers 0 and 4 and nothing else. A
        // mask of 0 rejects every collider.
        if (!((mask >> layer) & 1u)) return false;
        return !(triggers == QueryTriggers::Ignore && c->isTrigger());
    }
    // A coarse test on a whole collision object, before any shape is looked at. A body may carry
    // several colliders with different layers and trigger flags, so it passes if it has any solids
    // at all, and the callbacks must call Accept again on the collider actually hit. Objects
    // without a tag are skipped.
    bool AcceptProxy(const btBroadphaseProxy* proxy) const {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* tag = static_cast<const ObjectTag*>(obj->getUserPointer());
        if (!tag) return false;
        if (tag->kind == ObjectTag::Body) return !tag->body->state().solids.empty();
        return Accept(tag->collider);
    }
};

// World frame of a collider as the Bullet world has it now.
btTransform FrameOf(const Collider* c) {
    // A collider with its own collision object uses that object's transform. One that is part of a
    // body is placed relative to it: a body at (5,0,0) without rotation and a localToBody offset
    // of (0,1,0) gives (5,1,0). With neither, the frame is worked out from the collider itself.
    const ColliderState& st = c->state();
    if (st.object) return st.object->getWorldTransform();
    if (st.body && st.body->state().rb) return st.body->state().rb->getWorldTransform() * st.localToBody;
    return ColliderWorldTransform(c);
}

// For compound shapes Bullet reports the child's index in m_triangleIndex, which lets ColliderOf
// pick the right collider of a body. Without shape info, -1 is passed to say there is no index.
Collider* HitCollider(const btCollisionObject* obj, const btCollisionWorld::LocalShapeInfo* info) {
    return ColliderOf(obj, info ? info->m_triangleIndex : -1);
}

// Ray o + t*d, t in [0, 1], in the shape's own frame. False on a miss.
bool AnalyticRay(const btCollisionShape& shape, const btVector3& o, const btVector3& d, float& t, btVector3& n) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            // Slab test: the ray is inside the box while it is between all three pairs of faces.
            // tMin is the latest entry so far and tMax the earliest exit. With half extents 1, o =
            // (-3,0,0) and d = (10,0,0), x gives t0 = 0.2 and t1 = 0.4, so t = 0.2 and the normal
            // is (-1,0,0).
            const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            float tMin = 0.0f, tMax = 1.0f;
            int axis = -1;
            float sign = 0.0f;
            for (int i = 0; i < 3; ++i) {
                // A ray parallel to this pair of faces never crosses them, so dividing by d[i]
                // would be meaningless. It either lies between them for its whole length and the
                // axis adds no limit, or it misses the box.
                if (std::fabs(d[i]) < 1e-12f) {
                    if (o[i] < -h[i] || o[i] > h[i]) return false;
                    continue;
                }
                float t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
                float s = -1.0f;
                // A ray travelling in the negative direction meets the positive face first, so the
                // two times swap and the normal's sign turns to +1.
                if (t0 > t1) std::swap(t0, t1), s = 1.0f;
                // The comparison is strict and tMin starts at 0, so faces at or behind the start
                // never count as the entry. When two axes tie at an edge, the lower axis keeps the
                // normal.
                if (t0 > tMin) tMin = t0, axis = i, sign = s;
                tMax = std::min(tMax, t1);
                if (tMin > tMax) return false;
            }
            // No face was entered after the start, which means the ray began inside the box or on
            // its surface. That counts as a miss.
            if (axis < 0) return false;
            t = tMin;
            n = btVector3(0, 0, 0);
            n[axis] = sign;
            return true;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const float r = float(static_cast<const btSphereShape&>(shape).getRadius());
            // Solves |o + t*d| = r with the halved form of the quadratic. For r = 1, o = (-3,0,0),
            // d = (10,0,0): a = 100, b = -30, c = 8, disc = 100, so t = (30 - 10) / 100 = 0.2.
            const float a = float(d.length2()), b = float(o.dot(d)), c = float(o.length2()) - r * r;
            const float disc = b * b - a * c;
            if (a < 1e-20f || disc < 0.0f) return false;
            // Only the nearer root is used. From inside the sphere that root is negative, so the
            // range check below turns it into a miss, in line with the box case.
            t = (-b - std::sqrt(disc)) / a;
            if (t < 0.0f || t > 1.0f) return false;
            n = (o + d * t) / r;
            return true;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& cap = static_cast<const btCapsuleShape&>(shape);
            const int up = cap.getUpAxis();
            const float r = float(cap.getRadius()), half = float(cap.getHalfHeight());
            // Any value above 1 means nothing found yet, since valid hits lie in [0, 1]. The side
            // and both caps then compete for the smallest t.
            float best = 2.0f;
            btVector3 bestN;
            // The side: the cylinder around the axis, within the straight part.
            btVector3 o2 = o, d2 = d;
            // Dropping the axis component reduces the cylinder to a circle in the plane across it.
            // A ray running along the axis leaves d2 near zero, so the side is skipped and only
            // the caps can be hit.
            o2[up] = 0;
            d2[up] = 0;
            const float a = float(d2.length2()), b = float(o2.dot(d2)), c = float(o2.length2()) - r * r;
            if (a > 1e-20f) {
                const float disc = b * b - a * c;
                if (disc >= 0.0f) {
                    const float tc = (-b - std::sqrt(disc)) / a;
                    const float along = float(o[up] + d[up] * tc);
                    // The circle test knows nothing of the cylinder's ends. A crossing beyond the
                    // straight part is not on the capsule's side and is left to the cap spheres.
                    if (tc >= 0.0f && tc <= 1.0f && along >= -half && along <= half) {
                        best = tc;
                        bestN = (o2 + d2 * tc) / r;
                    }
                }
            }
            // The caps.
            for (float end : {-half, half}) {
                // Each cap is tested as a full sphere. For a ray starting outside the capsule, the
                // half buried in the cylinder cannot give a wrong answer, because the ray has to
                // cross the side or the other cap earlier and the smaller t wins.
                btVector3 centre(0, 0, 0);
                centre[up] = end;
                const btVector3 oc = o - centre;
                const float a3 = float(d.length2()), b3 = float(oc.dot(d)), c3 = float(oc.length2()) - r * r;
                const float disc = b3 * b3 - a3 * c3;
                if (a3 < 1e-20f || disc < 0.0f) continue;
                const float ts = (-b3 - std::sqrt(disc)) / a3;
                if (ts >= 0.0f && ts <= 1.0f && ts < best) {
                    best = ts;
                    bestN = (oc + d * ts) / r;
                }
            }
            if (best > 1.0f) return false;
            t = best;
            n = bestN;
            return true;
        }
        default: return false;
    }
}

// This list must match the cases AnalyticRay handles. SphereTouches also relies on it, as it
// treats whatever is neither box nor sphere as a capsule.
bool IsAnalytic(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

bool BadVector(const Vec3& v) { return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z); }

// Non-finite vectors, a NaN distance and a bad size are logged as errors. An infinite maxDistance
// passes, since callers cap it at kMaxDistance. A direction shorter than about 1e-6 or a distance
// of zero or less returns false without a log line, so the query simply finds nothing.
bool CheckInputs(const char* what, const Vec3& origin, const Vec3& dir, float maxDistance, float size = 0.0f) {
    if (BadVector(origin) || BadVector(dir) || std::isnan(maxDistance) || !std::isfinite(size) || size < 0.0f) {
        Log::Error(std::string("Physics.") + what + ": invalid input");
        return false;
    }
    return dir.SqrLength() > 1e-12f && maxDistance > 0.0f;
}

RaycastHit MakeHit(Collider* c, const Vec3& point, const Vec3& normal, float distance) {
    RaycastHit h;
    h.collider = c;
    h.rigidbody = c->attachedBody();
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    return h;
}

// Keeps one hit per collider, as a mesh can report many triangles along one ray. With hits at 3
// and then 2 on the same collider, the entry is replaced by the one at 2; on a tie the first one
// stays.
void KeepNearest(std::vector<RaycastHit>& hits, const RaycastHit& h) {
    for (RaycastHit& e : hits)
        if (e.collider == h.collider) {
            if (h.distance < e.distance) e = h;
            return;
        }
    hits.push_back(h);
}

void SortByDistance(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // Equal distances fall back to creation order, so results do not depend on the order in
        // which Bullet visits objects. Every entry must have a collider, because the comparison
        // dereferences it.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->creationSeq() < b.collider->creationSeq();
    });
}

// Sphere (world centre, radius) against a box, sphere or capsule collider.
bool SphereTouches(const Collider* c, const btVector3& centre, float radius) {
    const btCollisionShape& shape = *c->state().shape;
    const btVector3 p = FrameOf(c).inverse() * centre;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            // Clamping the centre to the box gives the box's closest point to it. With half
            // extents 1 and p = (3,0,0), q = (1,0,0), so a sphere of radius 2 touches.
            const btVector3 q(std::clamp(p.x(), -h.x(), h.x()), std::clamp(p.y(), -h.y(), h.y()),
                              std::clamp(p.z(), -h.z(), h.z()));
            // The extra 1e-4 makes surfaces that just touch count as overlapping despite rounding.
            // OverlapCallback accepts Bullet's contacts up to the same distance, so both paths
            // agree.
            return (p - q).length2() <= (radius + 1e-4f) * (radius + 1e-4f);
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const float r = float(static_cast<const btSphereShape&>(shape).getRadius()) + radius + 1e-4f;
            return p.length2() <= r * r;
        }
        default: {
            const auto& cap = static_cast<const btCapsuleShape&>(shape);
            const int up = cap.getUpAxis();
            const float half = float(cap.getHalfHeight());
            btVector3 q(0, 0, 0);
            // The closest point on the capsule's inner segment. Measured from there, the capsule
            // behaves like a sphere of its own radius.
            q[up] = std::clamp(float(p[up]), -half, half);
            const float r = float(cap.getRadius()) + radius + 1e-4f;
            return (p - q).length2() <= r * r;
        }
    }
}

struct RayCallback : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    btVector3 from, to;
    Vec3 origin;
    float length;
    bool all;
    std::optional<RaycastHit> best;
    std::vector<RaycastHit>* hits = nullptr;

    RayCallback(const QueryFilter& f, const Vec3& o, const Vec3& dir, float len, bool everyHit)
        : filter(f), from(ToBt(o)), to(ToBt(o + dir * len)), origin(o), length(len), all(everyHit) {
        // Triangles hit from behind are ignored, so a ray leaving a mesh through its back faces
        // reports nothing there.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    // Simple shapes are answered here, exactly, and never reach Bullet's narrow phase.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!filter.AcceptProxy(proxy)) return false;
        Collider* c = AnalyticCollider(proxy);
        if (!c) return true;
        // AcceptProxy lets a body through without looking at its layer or trigger flag, so the
        // single collider still has to pass the filter here.
        if (!filter.Accept(c)) return false;
        float frac = 0.0f;
        btVector3 n;
        // Bullet declares this method const, yet the hit has to be stored now. Returning false
        // afterwards keeps Bullet from testing and reporting the same collider a second time.
        if (RefineRay(c, from, to, frac, n)) const_cast<RayCallback*>(this)->Record(c, frac, n);
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = HitCollider(r.m_collisionObject, r.m_localShapeInfo);
        // Returning the fraction unchanged drops the hit without shortening the ray, so colliders
        // behind a rejected one can still be found.
        if (!filter.Accept(c)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : FrameOf(c).getBasis() * r.m_hitNormalLocal;
        float frac = float(r.m_hitFraction);
        // Rejects colliders that already contain the ray's start. For simple shapes that come here
        // as part of a compound body, it also replaces Bullet's fraction and normal with the exact
        // ones.
        if (!RefineRay(c, from, to, frac, n)) return m_closestHitFraction;
        Record(c, frac, n);
        return m_closestHitFraction;
    }
    void Record(Collider* c, float frac, const btVector3& n) {
        // The direction was normalized and scaled by length, so the fraction converts straight to
        // distance: 0.25 of a 20 unit ray is 5.
        RaycastHit h = MakeHit(c, FromBt(from.lerp(to, frac)), FromBt(n), frac * length);
        if (all) {
            KeepNearest(*hits, h);
            return;
        }
        if (!best || h.distance < best->distance) best = h;
        // Shrinking the fraction lets Bullet skip whatever lies farther away. In the all-hits mode
        // above it stays untouched, otherwise farther colliders would be lost.
        m_closestHitFraction = std::min(m_closestHitFraction, btScalar(frac));
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* query;
    std::vector<Collider*>* out;
    float sphereRadius = -1.0f;  // set for sphere queries, which are answered exactly for simple shapes
    OverlapCallback(const QueryFilter& f, const btCollisionObject* q, std::vector<Collider*>* o)
        : filter(f), query(q), out(o) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!filter.AcceptProxy(proxy)) return false;
        // A negative radius marks a query that is not a sphere, for which each candidate goes
        // through Bullet's contact test.
        if (sphereRadius < 0.0f) return true;
        Collider* c = AnalyticCollider(proxy);
        if (!c) return true;
        // The search in out keeps the list free of duplicates. After this the answer is final
        // either way, so Bullet's contact test is not run for this collider.
        if (filter.Accept(c) && SphereTouches(c, query->getWorldTransform().getOrigin(), sphereRadius) &&
            std::find(out->begin(), out->end(), c) == out->end())
            out->push_back(c);
        return false;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also creates contact points for shapes that are close but still apart. Those with
        // a gap above 1e-4 are not overlaps.
        if (cp.getDistance() > 1e-4f) return 0;
        // Bullet may hand over the pair in either order, so the query object has to be identified
        // before the other side and its index can be chosen.
        const bool firstIsQuery = w0->getCollisionObject() == query;
        const btCollisionObjectWrapper* other = firstIsQuery ? w1 : w0;
        // A child shape can carry its collider in its user pointer. If it does not, the collider
        // is looked up from the object and the index on that side.
        Collider* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
        if (!c) c = ColliderOf(other->getCollisionObject(), firstIsQuery ? index1 : index0);
        if (!filter.Accept(c)) return 0;
        if (std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
        return 0;
    }
};

// Clears out first, so without a world the result is empty rather than stale. The query object
// lives on the stack and is never added to the world; shape must stay alive for the call.
void Overlap(std::vector<Collider*>& out, btConvexShape& shape, const btTransform& pose, const QueryFilter& f) {
    out.clear();
    if (!HasWorld()) return;
    Sync();
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(pose);
    OverlapCallback cb(f, &query, &out);
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        cb.sphereRadius = float(static_cast<btSphereShape&>(shape).getRadius());
    BtWorld()->contactTest(&query, cb);
    // Puts the result in creation order, independent of Bullet's visiting order.
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->creationSeq() < b->creationSeq(); });
}

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    const std::vector<Collider*>* skip;
    btVector3 from, to;
    float length;
    bool all;
    std::optional<RaycastHit> best;
    std::vector<RaycastHit>* hits = nullptr;
    SweepCallback(const QueryFilter& f, const std::vector<Collider*>* s, const btVector3& a, const btVector3& b,
                  float len, bool everyHit)
        : filter(f), skip(s), from(a), to(b), length(len), all(everyHit) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.AcceptProxy(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = HitCollider(r.m_hitCollisionObject, r.m_localShapeInfo);
        if (!filter.Accept(c)) return m_closestHitFraction;
        // Colliders already touching at the start are handled by Sweep. Leaving the fraction as it
        // was lets the shape pass through them to whatever lies behind.
        if (std::find(skip->begin(), skip->end(), c) != skip->end()) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : FrameOf(c).getBasis() * r.m_hitNormalLocal;
        if (n.length2() > 1e-12f) n.normalize();
        const float frac = float(r.m_hitFraction);
        RaycastHit h = MakeHit(c, FromBt(r.m_hitPointLocal), FromBt(n), frac * length);
        // When collecting all hits, the closest fraction must stay at its initial value so that
        // later and farther colliders are still reported. The single-hit path below lowers it on
        // each hit.
        if (all) {
            KeepNearest(*hits, h);
            return m_closestHitFraction;
        }
        if (!best || h.distance < best->distance) best = h;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

// Shared by the sphere and box casts: start overlaps found first, then the sweep skips them.
std::optional<RaycastHit> Sweep(btConvexShape& shape, const Quat& orientation, const Vec3& origin, const Vec3& dir,
                                float maxDistance, const QueryFilter& f, std::vector<RaycastHit>* all) {
    if (!HasWorld()) return std::nullopt;
    const Vec3 d = dir.Normalized();
    // Keeps an infinite or huge maxDistance from producing an unusable end point.
    const float len = std::min(maxDistance, Physics::kMaxDistance);
    const btTransform start(ToBt(orientation), ToBt(origin));
    const btTransform end(ToBt(orientation), ToBt(origin + d * len));
    std::vector<Collider*> overlapping;
    // This has to run before the sweep: it syncs the transforms, which the sweep also depends on,
    // and yields the colliders to skip.
    Overlap(overlapping, shape, start, f);
    SweepCallback cb(f, &overlapping, start.getOrigin(), end.getOrigin(), len, all != nullptr);
    cb.hits = all;
    BtWorld()->convexSweepTest(&shape, start, end, cb, 0.0f);
    if (all) {
        SortByDistance(*all);
        std::vector<RaycastHit> first;
        // Start overlaps get distance 0, a zero point and a normal facing against the sweep, since
        // there is no real contact point. They go in front after sorting and keep their creation
        // order. A single cast leaves them out entirely.
        for (Collider* c : overlapping) first.push_back(MakeHit(c, Vec3{}, -d, 0.0f));
        all->insert(all->begin(), first.begin(), first.end());
        return std::nullopt;
    }
    return cb.best;
}

}  // namespace

// The one collider a broadphase proxy stands for when it can be tested exactly without Bullet's
// narrow phase (boxes, spheres and capsules on their own object or as a body's only shape).
Collider* AnalyticCollider(const btBroadphaseProxy* proxy) {
    auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* tag = static_cast<const ObjectTag*>(obj->getUserPointer());
    if (!tag) return nullptr;
    Collider* c = nullptr;
    if (tag->kind == ObjectTag::Body) {
        // A body qualifies only when direct is set and it has a solid; otherwise the result is
        // null and Bullet's narrow phase does the work.
        if (tag->body->state().direct && !tag->body->state().solids.empty()) c = tag->body->state().solids[0];
    } else {
        c = tag->collider;
    }
    if (!c || !c->state().shape || !IsAnalytic(*c->state().shape)) return nullptr;
    return c;
}

// On entry fraction and normal hold Bullet's answer, if there is one. Simple shapes overwrite both
// with exact values; for other shapes the fraction is kept and the normal is only normalized. On
// false, the caller must ignore both.
bool RefineRay(const Collider* c, const btVector3& from, const btVector3& to, float& fraction, btVector3& normal) {
    const btCollisionShape* shape = c->state().shape.get();
    if (!shape) return false;
    const btTransform frame = FrameOf(c);
    if (ContainsPoint(c, frame, *shape, FromBt(from))) return false;
    if (IsAnalytic(*shape)) {
        const btTransform inv = frame.inverse();
        const btVector3 o = inv * from;
        // The ray's offset is a direction, so it takes only the rotation. Applying the whole
        // transform would add the translation and bend the ray. No scaling is involved, so t means
        // the same in local and world space.
        const btVector3 d = inv.getBasis() * (to - from);
        float t;
        btVector3 n;
        if (!AnalyticRay(*shape, o, d, t, n)) return false;
        fraction = t;
        normal = frame.getBasis() * n;
    }
    if (normal.length2() > 1e-12f) normal.normalize();
    return true;
}

bool ContainsPoint(const Collider* c, const btTransform& frame, const btCollisionShape& shape, const Vec3& p) {
    return c->ContainsLocal(FromBt(frame.inverse() * ToBt(p)), shape);
}

// Tests one shape in a frame given by the caller instead of the collider's current one, without
// needing the physics world. As in RefineRay, a start point inside the shape is a miss.
bool RayAgainst(const Collider* c, const btTransform& frame, const btCollisionShape& shape, const btVector3& from,
                const btVector3& to, float& fraction, btVector3& normal) {
    if (ContainsPoint(c, frame, shape, FromBt(from))) return false;
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(frame);
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    cb.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &probe,
                                    const_cast<btCollisionShape*>(&shape), frame, cb);
    if (IsAnalytic(shape)) {
        const btTransform inv = frame.inverse();
        float t;
        btVector3 n;
        if (!AnalyticRay(shape, inv * from, inv.getBasis() * (to - from), t, n)) return false;
        fraction = t;
        normal = frame.getBasis() * n;
        return true;
    }
    if (!cb.hasHit()) return false;
    fraction = float(cb.m_closestHitFraction);
    normal = cb.m_hitNormalWorld;
    if (normal.length2() > 1e-12f) normal.normalize();
    return true;
}

}  // namespace physics_detail

using namespace physics_detail;

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const {
    // A hit on a collider that belongs to a body gives the body's transform, while gameObject()
    // above still gives the collider's own object. The two can therefore differ.
    if (rigidbody) return rigidbody->transform();
    return collider ? collider->transform() : nullptr;
}

void Physics::SetGravity(const Vec3& g) {
    if (BadVector(g)) {
        Log::Error("Physics.SetGravity: invalid vector");
        return;
    }
    // The value is stored even when there is no world, so Gravity() returns it either way. An
    // invalid vector changes nothing.
    Settings().gravity = g;
    if (HasWorld()) BtWorld()->setGravity(ToBt(g));
}

Vec3 Physics::Gravity() { return Settings().gravity; }

int Physics::LayerIndex(std::string_view name) {
    // Unused slots hold empty names, so without this check an empty name would match the first
    // unused layer. If two layers share a name, the lower number wins.
    if (name.empty()) return -1;
    const auto& names = Settings().layerNames;
    for (int i = 0; i < 32; ++i)
        if (names[i] == name) return i;
    return -1;
}

const std::string& Physics::LayerName(int layer) {
    // The function returns a reference, so the out-of-range case needs a string that outlives the
    // call. For valid layers the reference points into the live table and shows later renames.
    static const std::string none;
    if (layer < 0 || layer > 31) return none;
    return Settings().layerNames[layer];
}

void Physics::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Log::Error("Physics.SetLayerName: layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    Settings().layerNames[layer] = std::move(name);
}

// Combines the named layers into one bit mask. With the default names, "Default" and "Water" are
// layers 0 and 4, giving 1 + 16 = 17. An empty list gives 0, which matches nothing.
std::uint32_t Physics::Mask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view n : names) {
        const int i = LayerIndex(n);
        if (i < 0) Log::Warning("Unknown layer \"" + std::string(n) + "\" in a mask");
        mask |= 1u << (unsigned(i) & 31u);
    }
    return mask;
}

bool Physics::LoadLayers(std::string_view jsonText) {
    const nlohmann::json doc = JsonParseOrDiscarded(jsonText);
    auto fail = [](const std::string& why) {
        Log::Error("Physics.LoadLayers: " + why);
        return false;
    };
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    // All changes go into a copy that replaces the settings only at the end, so a failure halfway
    // through leaves the current layers and matrix untouched.
    PhysicsSettings next = Settings();
    if (auto it = doc.find("layers"); it != doc.end()) {
        if (!it->is_array() || it->size() > 32) return fail("\"layers\" must be a list of at most 32 names");
        // The list replaces all names: slots beyond its end become empty instead of keeping their
        // old name. Without a "layers" key the current names stay.
        next.layerNames.fill("");
        for (std::size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_string()) return fail("layer names must be texts");
            next.layerNames[i] = (*it)[i].get<std::string>();
        }
    }
    if (auto it = doc.find("ignore"); it != doc.end()) {
        if (!it->is_array()) return fail("\"ignore\" must be a list of pairs");
        // Ignored pairs are not added to earlier ones; the matrix restarts with everything
        // colliding. An empty list thus re-enables all pairs, while leaving out the key keeps the
        // current matrix.
        next.matrix.fill(0xFFFFFFFFu);
        // A layer may be given by number or by name. Names are looked up in next, not in the live
        // settings, so "layers" must be read first for pairs to use names from the same document.
        // Anything unusable gives -1 and fails the load.
        auto layerOf = [&](const nlohmann::json& v) {
            if (v.is_number_integer()) {
                const std::int64_t i = v.get<std::int64_t>();
                return i >= 0 && i < 32 ? int(i) : -1;
            }
            if (!v.is_string()) return -1;
            const std::string name = v.get<std::string>();
            for (int i = 0; i < 32; ++i)
                if (!name.empty() && next.layerNames[i] == name) return i;
            return -1;
        };
        for (const auto& pair : *it) {
            if (!pair.is_array() || pair.size() != 2) return fail("each ignored pair has two layers");
            const int a = layerOf(pair[0]), b = layerOf(pair[1]);
            if (a < 0 || b < 0) return fail("unknown layer in " + pair.dump());
            // Both directions are cleared to keep the matrix symmetric. The pair [0, 4] clears bit
            // 4 in row 0 and bit 0 in row 4; a pair such as [4, 4] stops a layer colliding with
            // itself.
            next.matrix[a] &= ~(1u << b);
            next.matrix[b] &= ~(1u << a);
        }
    }
    next.gravity = Settings().gravity;
    Settings() = next;
    return true;
}

void Physics::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("Physics.SetLayerCollision: layer outside 0..31");
        return;
    }
    // Writes both rows so that the matrix stays symmetric. Scene queries do not read it; they
    // filter by their mask alone.
    auto& m = Settings().matrix;
    if (collide) {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    } else {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    }
}

bool Physics::GetLayerCollision(int a, int b) { return GetLayerCollisionBits(a, b); }

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           std::uint32_t mask, QueryTriggers triggers) {
    if (!CheckInputs("Raycast", origin, direction, maxDistance) || !HasWorld()) return std::nullopt;
    Sync();
    const float len = std::min(maxDistance, kMaxDistance);
    // The direction must be unit length here, because the callback takes fraction times len as the
    // distance.
    RayCallback cb({mask, triggers}, origin, direction.Normalized(), len, false);
    BtWorld()->rayTest(cb.from, cb.to, cb);
    return cb.best;
}

void Physics::RaycastAll(std::vector<RaycastHit>& out, const Vec3& origin, const Vec3& direction, float maxDistance,
                         std::uint32_t mask, QueryTriggers triggers) {
    out.clear();
    if (!CheckInputs("RaycastAll", origin, direction, maxDistance) || !HasWorld()) return;
    Sync();
    const float len = std::min(maxDistance, kMaxDistance);
    RayCallback cb({mask, triggers}, origin, direction.Normalized(), len, true);
    cb.hits = &out;
    BtWorld()->rayTest(cb.from, cb.to, cb);
    SortByDistance(out);
}

std::optional<RaycastHit> Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                              float maxDistance, std::uint32_t mask, QueryTriggers triggers) {
    if (!CheckInputs("SphereCast", origin, direction, maxDistance, radius)) return std::nullopt;
    // A radius of 0 is valid input and becomes a tiny sphere, so the cast acts almost like a ray
    // while Bullet still gets a shape with some size.
    btSphereShape shape(std::max(radius, 1e-4f));
    return Sweep(shape, Quat::identity(), origin, direction, maxDistance, {mask, triggers}, nullptr);
}

void Physics::SphereCastAll(std::vector<RaycastHit>& out, const Vec3& origin, float radius, const Vec3& direction,
                            float maxDistance, std::uint32_t mask, QueryTriggers triggers) {
    // Cleared before the input check, so rejected input leaves an empty list. Sweep appends to it
    // and depends on it being empty.
    out.clear();
    if (!CheckInputs("SphereCastAll", origin, direction, maxDistance, radius)) return;
    btSphereShape shape(std::max(radius, 1e-4f));
    Sweep(shape, Quat::identity(), origin, direction, maxDistance, {mask, triggers}, &out);
}

std::optional<RaycastHit> Physics::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                           const Quat& orientation, float maxDistance, std::uint32_t mask,
                                           QueryTriggers triggers) {
    if (!CheckInputs("BoxCast", center, direction, maxDistance) || BadVector(halfExtents)) return std::nullopt;
    // Negative extents count by their size, and flat ones are raised to 1e-4 so the box never has
    // zero thickness.
    const Vec3 h{std::max(1e-4f, std::fabs(halfExtents.x)), std::max(1e-4f, std::fabs(halfExtents.y)),
                 std::max(1e-4f, std::fabs(halfExtents.z))};
    btBoxShape shape(ToBt(h));
    // The collision margin is part of the box's size, so it must stay smaller than the thinnest
    // half extent. For half extents (1, 1, 0.02) it becomes 0.01 instead of 0.04.
    shape.setMargin(std::min({0.04f, h.x * 0.5f, h.y * 0.5f, h.z * 0.5f}));
    return Sweep(shape, orientation.Normalized(), center, direction, maxDistance, {mask, triggers}, nullptr);
}

void Physics::OverlapSphere(std::vector<Collider*>& out, const Vec3& center, float radius, std::uint32_t mask,
                            QueryTriggers triggers) {
    out.clear();
    if (BadVector(center) || !std::isfinite(radius) || radius < 0.0f) {
        Log::Error("Physics.OverlapSphere: invalid input");
        return;
    }
    btSphereShape shape(std::max(radius, 1e-4f));
    Overlap(out, shape, btTransform(btQuaternion::getIdentity(), ToBt(center)), {mask, triggers});
}

void Physics::OverlapBox(std::vector<Collider*>& out, const Vec3& center, const Vec3& halfExtents,
                         const Quat& orientation, std::uint32_t mask, QueryTriggers triggers) {
    out.clear();
    if (BadVector(center) || BadVector(halfExtents)) {
        Log::Error("Physics.OverlapBox: invalid input");
        return;
    }
    const Vec3 h{std::max(1e-4f, std::fabs(halfExtents.x)), std::max(1e-4f, std::fabs(halfExtents.y)),
                 std::max(1e-4f, std::fabs(halfExtents.z))};
    btBoxShape shape(ToBt(h));
    // As in BoxCast, thin boxes get a margin of at most half their thinnest half extent.
    shape.setMargin(std::min({0.04f, h.x * 0.5f, h.y * 0.5f, h.z * 0.5f}));
    Overlap(out, shape, btTransform(ToBt(orientation.Normalized()), ToBt(center)), {mask, triggers});
}

// Runs the full overlap query and only looks at whether it found something, so it costs as much as
// OverlapSphere. Invalid input is logged there and gives false.
bool Physics::CheckSphere(const Vec3& center, float radius, std::uint32_t mask, QueryTriggers triggers) {
    std::vector<Collider*> found;
    OverlapSphere(found, center, radius, mask, triggers);
    return !found.empty();
}

void Physics::SyncTransforms() { Sync(); }

int Physics::BodyCount() { return int(Bodies().size()); }

int Physics::WorldObjectCount() { return HasWorld() ? BtWorld()->getNumCollisionObjects() : 0; }

int Physics::ColliderCount() { return HasWorld() ? int(Colliders().size()) : 0; }

}  // namespace eng
