// Physics2D statics: gravity and the scene queries over the Box2D world (each query pushes pending
// transform writes first), and the counts tests read.
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace eng {

using namespace physics2d_detail;

// Answers scene queries against the Box2D world and passes gravity settings through to it. A query
// checks its input, stops early when no world exists yet, and calls Sync so the answer reflects
// the latest transforms. Box2D then reports candidate fixtures, which are mapped back to colliders
// and filtered by layer mask and trigger mode. Invalid input is logged and yields an empty result.
void Physics2D::SetGravity(const Vec2& g) {
    if (Bad(g)) {
        Log::Error("Physics2D.SetGravity: invalid vector");
        return;
    }
    SetWorldGravity(g);
}

Vec2 Physics2D::Gravity() { return WorldGravity(); }

std::optional<RaycastHit2D> Physics2D::Raycast(const Vec2& origin, const Vec2& direction, float distance,
                                               std::uint32_t mask, QueryTriggers triggers) {
    if (Bad(origin) || Bad(direction) || std::isnan(distance)) {
        Log::Error("Physics2D.Raycast: invalid input");
        return std::nullopt;
    }
    if (!ExistingWorld() || direction.SqrLength() < 1e-12f || distance <= 0.0f) return std::nullopt;
    Sync();
    // Infinity passes the NaN test above and is cut to the maximum here.
    const float len = std::min(distance, Physics::kMaxDistance);
    const Vec2 d = direction.Normalized();
    struct Cb : b2RayCastCallback {
        std::uint32_t mask;
        QueryTriggers triggers;
        std::optional<RaycastHit2D> best;
        // Box2D reports fixtures in no set order. Returning -1 skips a fixture, while returning
        // the fraction clips the ray there, so a later report can only be nearer: a hit at 0.6
        // followed by one at 0.3 leaves 0.3 in best.
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D* c = ColliderOf(f);
            if (!c || !((mask >> c->gameObject()->layer()) & 1u)) return -1.0f;
            if (triggers == QueryTriggers::Ignore && c->isTrigger()) return -1.0f;
            RaycastHit2D h;
            h.point = FromB2(point);
            h.normal = FromB2(normal);
            h.fraction = fraction;
            h.collider = c;
            h.rigidbody = c->attachedBody();
            best = h;
            return fraction;
        }
    } cb;
    cb.mask = mask;
    cb.triggers = triggers;
    ExistingWorld()->RayCast(&cb, ToB2(origin), ToB2(origin + d * len));
    // The ray ended at len along a unit vector, so fraction 0.25 of a 40 unit ray is distance 10.
    if (cb.best) cb.best->distance = cb.best->fraction * len;
    return cb.best;
}

void Physics2D::OverlapCircleAll(std::vector<Collider2D*>& out, const Vec2& center, float radius, std::uint32_t mask,
                                 QueryTriggers triggers) {
    // Cleared before the checks, so a refused call leaves no stale results.
    out.clear();
    if (Bad(center) || !std::isfinite(radius) || radius < 0.0f) {
        Log::Error("Physics2D.OverlapCircle: invalid input");
        return;
    }
    if (!ExistingWorld()) return;
    Sync();
    b2CircleShape probe;
    probe.m_radius = std::max(radius, 1e-4f);
    b2Transform xf;
    xf.Set(ToB2(center), 0.0f);
    b2AABB box;
    probe.ComputeAABB(&box, xf, 0);
    AabbCollect q;
    // The box test is coarse: it can return fixtures near a corner that the circle misses, which
    // b2TestOverlap drops below.
    ExistingWorld()->QueryAABB(&q, box);
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        if (!c || !((mask >> c->gameObject()->layer()) & 1u)) continue;
        if (triggers == QueryTriggers::Ignore && c->isTrigger()) continue;
        if (!b2TestOverlap(&probe, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) continue;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    // Box2D's report order is arbitrary; sorting makes the result repeatable and puts the oldest
    // collider first, which OverlapCircle returns.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->creationSeq() < b->creationSeq(); });
}

Collider2D* Physics2D::OverlapCircle(const Vec2& center, float radius, std::uint32_t mask, QueryTriggers triggers) {
    std::vector<Collider2D*> found;
    OverlapCircleAll(found, center, radius, mask, triggers);
    return found.empty() ? nullptr : found.front();
}

void Physics2D::SyncTransforms() { Sync(); }
int Physics2D::BodyCount() { return int(Bodies().size()); }
int Physics2D::ColliderCount() { return int(Colliders().size()); }
int Physics2D::WorldBodyCount() { return ExistingWorld() ? ExistingWorld()->GetBodyCount() : 0; }

}  // namespace eng
