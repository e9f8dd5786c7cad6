// 2D colliders: how each kind becomes a Box2D fixture at the transform's scale, on its body or on a
// static body of its own, and the component side (settings mark the shape for a rebuild at the next sync).
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace eng {

namespace physics2d_detail {

void DropFixture(Collider2D* c) {
    ColliderState2D& st = c->state();
    if (st.fixture && st.fixture->GetBody()) st.fixture->GetBody()->DestroyFixture(st.fixture);
    st.fixture = nullptr;
    if (st.ownBody) ExistingWorld()->DestroyBody(st.ownBody);
    st.ownBody = nullptr;
    if (st.body) {
        std::erase(st.body->state().colliders, c);
        st.body->state().dirty = true;  // mass changes
        st.body = nullptr;
    }
}

void MakeFixture(Collider2D* c) {
    ColliderState2D& st = c->state();
    DropFixture(c);
    st.body = FindBody(c);
    const Transform* t = c->transform();
    st.scale = AbsScale2(t);
    const Vec2 off{c->offset().x * t->lossyScale().x, c->offset().y * t->lossyScale().y};
    b2Body* host = nullptr;
    b2Vec2 centre;
    float angle = 0.0f;
    if (st.body) {
        host = st.body->state().body;
        const Transform* bt = st.body->transform();
        const Vec3 world = t->TransformPoint(Vec3(c->offset()));
        const Vec2 rel = Vec2(world - bt->position());
        const float ba = ZAngle(bt);
        const float cs = std::cos(-ba), sn = std::sin(-ba);
        centre = {rel.x * cs - rel.y * sn, rel.x * sn + rel.y * cs};
        angle = ZAngle(t) - ba;
        st.body->state().colliders.push_back(c);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(Vec2(t->position()));
        def.angle = ZAngle(t);
        st.ownBody = ExistingWorld()->CreateBody(&def);
        host = st.ownBody;
        centre = ToB2(off);
    }
    if (!host) return;
    b2FixtureDef fd;
    fd.isSensor = c->isTrigger();
    fd.density = 1.0f;
    fd.friction = 0.4f;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    b2PolygonShape box;
    b2CircleShape circle;
    if (auto* poly = dynamic_cast<PolygonCollider2D*>(c)) {
        // Points into the host body's frame, the same way as the centre above.
        const float ba = st.body ? ZAngle(st.body->transform()) : 0.0f;
        const Vec2 origin = st.body ? Vec2(st.body->transform()->position()) : Vec2{};
        const float cs = std::cos(-ba), sn = std::sin(-ba);
        std::vector<b2Vec2> pts;
        for (const Vec2& p : poly->points()) {
            if (st.body) {
                const Vec2 rel = Vec2(t->TransformPoint(Vec3(p + c->offset()))) - origin;
                pts.push_back({rel.x * cs - rel.y * sn, rel.x * sn + rel.y * cs});
            } else {
                const Vec3 ls = t->lossyScale();
                pts.push_back({(p.x + c->offset().x) * ls.x, (p.y + c->offset().y) * ls.y});
            }
        }
        float area = 0.0f;
        for (std::size_t i = 0; i < pts.size(); ++i) area += b2Cross(pts[i], pts[(i + 1) % pts.size()]);
        if (pts.size() < 3 || std::fabs(area) < 1e-6f) {
            st.dirty = false;  // nothing to simulate until the points change
            return;
        }
        box.Set(pts.data(), int32(std::min<std::size_t>(pts.size(), b2_maxPolygonVertices)));
        fd.shape = &box;
    } else if (auto* b = dynamic_cast<BoxCollider2D*>(c)) {
        const float hx = std::max(0.005f, b->size().x * st.scale.x * 0.5f);
        const float hy = std::max(0.005f, b->size().y * st.scale.y * 0.5f);
        box.SetAsBox(hx, hy, centre, angle);
        fd.shape = &box;
    } else if (auto* ci = dynamic_cast<CircleCollider2D*>(c)) {
        circle.m_p = centre;
        circle.m_radius = std::max(0.005f, ci->radius() * std::max(st.scale.x, st.scale.y));
        fd.shape = &circle;
    } else {
        return;
    }
    st.fixture = host->CreateFixture(&fd);
    if (st.body) st.body->state().dirty = true;
    st.signature = ChainSignature(t);
    st.dirty = false;
}

}  // namespace physics2d_detail

using namespace physics2d_detail;

// ---- content fields ----

const bool Collider2D::registered_ = [] {
    Register<Collider2D, Component>("Collider2D")
        .Field("isTrigger", &Collider2D::isTrigger_)
        .Field("offset", &Collider2D::offset_);
    return true;
}();
const bool BoxCollider2D::registered_ = [] {
    Register<BoxCollider2D, Collider2D>("BoxCollider2D").Field("size", &BoxCollider2D::size_);
    return true;
}();
const bool CircleCollider2D::registered_ = [] {
    Register<CircleCollider2D, Collider2D>("CircleCollider2D").Field("radius", &CircleCollider2D::radius_);
    return true;
}();
const bool PolygonCollider2D::registered_ = [] {
    Register<PolygonCollider2D, Collider2D>("PolygonCollider2D").Field("points", &PolygonCollider2D::points_);
    return true;
}();

// ---- Collider2D ----

Collider2D::Collider2D() : state_(std::make_unique<ColliderState2D>()) {}
Collider2D::~Collider2D() {
    if (state_->registered) Unregister(this);
}
void Collider2D::SetTrigger(bool on) {
    if (on == isTrigger_) return;
    isTrigger_ = on;
    Changed();
}
void Collider2D::SetOffset(const Vec2& o) {
    if (Bad(o)) return;
    offset_ = o;
    Changed();
}
void Collider2D::Changed() { MarkDirty(this); }
RigidBody2D* Collider2D::attachedBody() const {
    if (!state_->registered) return nullptr;
    return state_->dirty ? FindBody(this) : state_->body;
}
void Collider2D::OnEnable() { Register(this); }
void Collider2D::OnDisable() { Unregister(this); }

void BoxCollider2D::SetSize(const Vec2& s) {
    if (Bad(s)) {
        Log::Error("BoxCollider2D.size: invalid value", this);
        return;
    }
    size_ = {std::fabs(s.x), std::fabs(s.y)};
    Changed();
}

void CircleCollider2D::SetRadius(float r) {
    if (!std::isfinite(r) || r < 0.0f) {
        Log::Error("CircleCollider2D.radius: invalid value", this);
        return;
    }
    radius_ = r;
    Changed();
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    for (const Vec2& p : points)
        if (Bad(p)) {
            Log::Error("PolygonCollider2D.points: invalid value", this);
            return;
        }
    if (points.size() > b2_maxPolygonVertices)
        Log::Warning("PolygonCollider2D: only the first 8 points are used", this);
    points_ = std::move(points);
    Changed();
}

}  // namespace eng
