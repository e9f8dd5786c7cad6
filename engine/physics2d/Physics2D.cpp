// The 2D world over Box2D: registration of bodies and colliders, the transform sync, the step with its
// pose write-back, contacts (Box2D's for solid pairs, our own overlap pass for triggers, so that a
// kinematic body meets static triggers too) and the queries.
#include "engine/physics2d/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSettings.h"

namespace eng {

namespace physics2d_detail {

struct ColliderState2D {
    bool registered = false;
    bool dirty = true;
    RigidBody2D* body = nullptr;
    b2Body* ownBody = nullptr;  // static colliders
    b2Fixture* fixture = nullptr;
    std::uint64_t signature = 0;
    Vec2 scale{1, 1};
};

struct BodyState2D {
    bool registered = false;
    bool dirty = true;
    b2Body* body = nullptr;
    std::vector<Collider2D*> colliders;
    std::uint64_t signature = 0;
    Vec2 preStepPosition;
    Vec2 preStepVelocity;
};

}  // namespace physics2d_detail

using namespace physics2d_detail;

namespace {

constexpr float kDeg = 180.0f / 3.14159265358979f;

b2Vec2 ToB2(const Vec2& v) { return {v.x, v.y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

bool LayersCollide(const Collider2D* a, const Collider2D* b) {
    return physics_detail::GetLayerCollisionBits(a->gameObject()->layer(), b->gameObject()->layer());
}

Collider2D* ColliderOf(b2Fixture* f) { return f ? reinterpret_cast<Collider2D*>(f->GetUserData().pointer) : nullptr; }

struct Filter : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        if (!ca || !cb) return true;
        return LayersCollide(ca, cb);
    }
};

struct Pair {
    Collider2D* a = nullptr;  // lower creation number first
    Collider2D* b = nullptr;
    bool trigger = false;
    bool fresh = true;
    bool ended = false;
    std::uint64_t seenStep = 0;
    std::vector<ContactPoint2D> points;  // normals towards a
};

struct KeyHash {
    std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& k) const {
        return std::hash<std::uint64_t>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
    }
};

struct State {
    std::unique_ptr<b2World> world;
    Filter filter;
    Vec2 gravity{0.0f, -9.81f};
    std::vector<Collider2D*> colliders;
    std::vector<RigidBody2D*> bodies;
    bool anyDirty = true;
    std::uint64_t lastWrites = ~0ull;
    std::uint64_t step = 0;
    std::vector<std::unique_ptr<Pair>> pairs;
    std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, Pair*, KeyHash> index;
    int delivering = 0;
};

State& S() {
    static State* s = new State;
    return *s;
}

World::HookToken gStepHook = 0;

void Step();
void DeliverContacts();

b2World* B2World() {
    State& s = S();
    if (!s.world) {
        s.world = std::make_unique<b2World>(ToB2(s.gravity));
        s.world->SetContactFilter(&s.filter);
        if (!gStepHook) {
            gStepHook = World::AddHook(Phase::FixedPhysics, [] { Step(); }, 10);
            World::AddHook(Phase::FixedPhysics, [] { DeliverContacts(); }, 30);
        }
    }
    return s.world.get();
}

std::uint64_t ChainSignature(const Transform* t) {
    std::uint64_t sum = 0;
    for (; t; t = t->parent()) sum += t->version() + 1;
    return sum;
}

template <class T>
void InsertByCreation(std::vector<T*>& list, T* item) {
    auto it = std::upper_bound(list.begin(), list.end(), item,
                               [](const T* x, const T* y) { return x->creationSeq() < y->creationSeq(); });
    list.insert(it, item);
}

float ZAngle(const Transform* t) {
    // z rotation in radians from the world rotation's Euler angles (z is applied first).
    float z = t->eulerAngles().z;
    if (z > 180.0f) z -= 360.0f;
    return z / kDeg;
}

Vec2 AbsScale2(const Transform* t) {
    const Vec3 s = t->lossyScale();
    return {std::fabs(s.x), std::fabs(s.y)};
}

RigidBody2D* FindBody(const Collider2D* c) {
    for (Transform* t = c->transform(); t; t = t->parent())
        for (const auto& comp : t->gameObject()->components())
            if (auto* b = dynamic_cast<RigidBody2D*>(comp.get()); b && b->state().registered) return b;
    return nullptr;
}

b2BodyType TypeOf(BodyType2D t) {
    switch (t) {
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// ---- fixtures ----

void DropFixture(Collider2D* c) {
    ColliderState2D& st = c->state();
    if (st.fixture && st.fixture->GetBody()) st.fixture->GetBody()->DestroyFixture(st.fixture);
    st.fixture = nullptr;
    if (st.ownBody) S().world->DestroyBody(st.ownBody);
    st.ownBody = nullptr;
    if (st.body) {
        std::erase(st.body->state().colliders, c);
        st.body->state().dirty = true;  // mass changes
        st.body = nullptr;
    }
}

void MakeFixture(Collider2D* c) {
    State& s = S();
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
        st.ownBody = s.world->CreateBody(&def);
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

// ---- bodies ----

void ApplyMass(RigidBody2D* b) {
    b2Body* body = b->state().body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    const float m = b->mass();
    if (md.mass > 0.0f) {
        const float c2 = b2Dot(md.center, md.center);
        const float iCentre = md.I - md.mass * c2;
        md.I = iCentre * (m / md.mass) + m * c2;
    } else {
        md.center.SetZero();
        md.I = m * 0.1f;
    }
    md.mass = m;
    body->SetMassData(&md);
}

void BuildBody(RigidBody2D* b) {
    State& s = S();
    BodyState2D& bs = b->state();
    b2Vec2 v(0, 0);
    float w = 0.0f;
    if (bs.body) {
        v = bs.body->GetLinearVelocity();
        w = bs.body->GetAngularVelocity();
        for (Collider2D* c : bs.colliders) c->state().fixture = nullptr, c->state().dirty = true, c->state().body = nullptr;
        bs.colliders.clear();
        s.world->DestroyBody(bs.body);
    }
    const Transform* t = b->transform();
    b2BodyDef def;
    def.type = TypeOf(b->bodyType());
    def.position = ToB2(Vec2(t->position()));
    def.angle = ZAngle(t);
    def.linearVelocity = v;
    def.angularVelocity = w;
    def.gravityScale = b->gravityScale();
    def.linearDamping = b->drag();
    def.angularDamping = b->angularDrag();
    def.fixedRotation = (b->constraints() & Freeze2DRotation) != 0;
    def.bullet = false;
    bs.body = s.world->CreateBody(&def);
    bs.signature = ChainSignature(t);
    bs.dirty = false;
    // Colliders on this object and below re-attach.
    for (Collider2D* c : s.colliders)
        if (c->transform()->IsChildOf(b->transform())) c->state().dirty = true;
}

void Sync() {
    State& s = S();
    if (!s.world) return;
    const std::uint64_t writes = Transform::writeCount();
    if (!s.anyDirty && writes == s.lastWrites) return;
    s.anyDirty = false;
    for (RigidBody2D* b : s.bodies) {
        BodyState2D& bs = b->state();
        if (!bs.body) {
            BuildBody(b);
            continue;
        }
        const std::uint64_t sig = ChainSignature(b->transform());
        if (sig != bs.signature) {
            bs.signature = sig;
            bs.body->SetTransform(ToB2(Vec2(b->transform()->position())), ZAngle(b->transform()));
            bs.body->SetAwake(true);
        }
    }
    for (Collider2D* c : s.colliders) {
        ColliderState2D& st = c->state();
        const std::uint64_t sig = ChainSignature(c->transform());
        if (!st.dirty && sig == st.signature) continue;
        if (!st.dirty && (AbsScale2(c->transform()) != st.scale || FindBody(c) != st.body)) st.dirty = true;
        if (!st.dirty && st.body && c->transform() != st.body->transform()) st.dirty = true;  // moved inside its body
        if (st.dirty) {
            MakeFixture(c);
            continue;
        }
        st.signature = sig;
        if (st.ownBody) st.ownBody->SetTransform(ToB2(Vec2(c->transform()->position())), ZAngle(c->transform()));
    }
    for (RigidBody2D* b : s.bodies)
        if (b->state().dirty) {
            ApplyMass(b);
            b->state().dirty = false;
        }
    s.lastWrites = Transform::writeCount();
}

void Step() {
    State& s = S();
    if (!s.world || (s.colliders.empty() && s.bodies.empty())) return;
    Sync();
    for (RigidBody2D* b : s.bodies) {
        BodyState2D& bs = b->state();
        if (!bs.body) continue;
        bs.preStepPosition = FromB2(bs.body->GetPosition());
        bs.preStepVelocity = FromB2(bs.body->GetLinearVelocity());
    }
    s.world->Step(Time::FixedStep(), 8, 3);
    const bool clean = s.lastWrites == Transform::writeCount();
    for (RigidBody2D* b : s.bodies) {
        BodyState2D& bs = b->state();
        if (!bs.body || bs.body->GetType() == b2_staticBody || !bs.body->IsAwake()) continue;
        const std::uint32_t k = b->constraints();
        if (k & (Freeze2DPositionX | Freeze2DPositionY)) {
            b2Vec2 p = bs.body->GetPosition();
            b2Vec2 v = bs.body->GetLinearVelocity();
            if (k & Freeze2DPositionX) p.x = bs.preStepPosition.x, v.x = 0;
            if (k & Freeze2DPositionY) p.y = bs.preStepPosition.y, v.y = 0;
            bs.body->SetTransform(p, bs.body->GetAngle());
            bs.body->SetLinearVelocity(v);
        }
        Transform* t = b->transform();
        const b2Vec2 p = bs.body->GetPosition();
        const Vec3 e = t->eulerAngles();
        t->SetPositionAndRotation({p.x, p.y, t->position().z}, Quat::Euler(e.x, e.y, bs.body->GetAngle() * kDeg));
        bs.signature = ChainSignature(t);
        for (Collider2D* c : bs.colliders) c->state().signature = ChainSignature(c->transform());
    }
    if (clean) s.lastWrites = Transform::writeCount();
    ++s.step;
}

// ---- contacts ----

Pair* Touch(Collider2D* x, Collider2D* y, bool trigger) {
    State& s = S();
    const bool swap = y->creationSeq() < x->creationSeq();
    Collider2D* a = swap ? y : x;
    Collider2D* b = swap ? x : y;
    const auto key = std::make_pair(a->creationSeq(), b->creationSeq());
    Pair* p;
    auto it = s.index.find(key);
    if (it == s.index.end()) {
        auto fresh = std::make_unique<Pair>();
        fresh->a = a;
        fresh->b = b;
        p = fresh.get();
        s.pairs.push_back(std::move(fresh));
        s.index.emplace(key, p);
    } else {
        p = it->second;
    }
    if (p->seenStep != s.step) {
        p->seenStep = s.step;
        p->points.clear();
    }
    p->trigger = trigger;
    return p;
}

struct AabbCollect : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

void CollectTriggers() {
    State& s = S();
    AabbCollect q;
    for (Collider2D* t : s.colliders) {
        ColliderState2D& st = t->state();
        if (!t->isTrigger() || !st.fixture) continue;
        q.found.clear();
        s.world->QueryAABB(&q, st.fixture->GetAABB(0));
        for (b2Fixture* f : q.found) {
            Collider2D* other = ColliderOf(f);
            if (!other || other == t || !other->state().fixture) continue;
            RigidBody2D* ba = st.body;
            RigidBody2D* bb = other->state().body;
            if (!ba && !bb) continue;
            if (ba && ba == bb) continue;
            if (!LayersCollide(t, other)) continue;
            if (b2TestOverlap(st.fixture->GetShape(), 0, f->GetShape(), 0, st.fixture->GetBody()->GetTransform(),
                              f->GetBody()->GetTransform()))
                Touch(t, other, true);
        }
    }
}

void CollectCollisions() {
    State& s = S();
    for (b2Contact* c = s.world->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        Collider2D* ca = ColliderOf(fa);
        Collider2D* cb = ColliderOf(fb);
        if (!ca || !cb || !LayersCollide(ca, cb)) continue;
        Pair* p = Touch(ca, cb, false);
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // Box2D's normal points from A to B; ours points towards the pair's first collider.
        const Vec2 towardsA = -FromB2(wm.normal);
        const Vec2 n = p->a == ca ? towardsA : -towardsA;
        for (int i = 0; i < c->GetManifold()->pointCount; ++i) p->points.push_back({FromB2(wm.points[i]), n});
    }
}

void Receivers(Collider2D* c, std::vector<Ref<Component>>& out) {
    out.clear();
    GameObject* own = c->gameObject();
    RigidBody2D* body = c->state().body;
    GameObject* objs[2] = {own, body && body->gameObject() != own ? body->gameObject() : nullptr};
    for (GameObject* o : objs) {
        if (!o || !o->activeInHierarchy()) continue;
        for (const auto& comp : o->components()) out.emplace_back(comp.get());
    }
}

enum class Event { Enter, Stay, Exit };

Vec2 VelocityOf(Collider2D* c, bool enter) {
    RigidBody2D* b = c->state().body;
    if (!b || !b->state().body) return {};
    return enter ? b->state().preStepVelocity : FromB2(b->state().body->GetLinearVelocity());
}

void Deliver(Pair& p, Event ev, bool skipA, bool skipB) {
    std::vector<Ref<Component>> receivers;
    for (int side = 0; side < 2; ++side) {
        if ((side == 0 && skipA) || (side == 1 && skipB)) continue;
        Collider2D* self = side == 0 ? p.a : p.b;
        Collider2D* other = side == 0 ? p.b : p.a;
        if (!self->IsAlive() || !other->IsAlive()) return;
        Receivers(self, receivers);
        Collision2D col;
        if (!p.trigger) {
            col.collider = other;
            col.otherCollider = self;
            col.rigidbody = other->state().body;
            col.gameObject = col.rigidbody ? col.rigidbody->gameObject() : other->gameObject();
            if (ev != Event::Exit) {
                col.relativeVelocity = VelocityOf(other, ev == Event::Enter) - VelocityOf(self, ev == Event::Enter);
                for (ContactPoint2D cp : p.points) {
                    if (side == 1) cp.normal = -cp.normal;
                    col.contacts.push_back(cp);
                }
            }
        }
        for (auto& r : receivers) {
            Component* comp = r.Get();
            if (!comp || !comp->isActiveAndEnabled() || !other->IsAlive()) continue;
            Guarded([&] {
                if (p.trigger) {
                    if (ev == Event::Enter) comp->OnTriggerEnter2D(other);
                    else if (ev == Event::Stay) comp->OnTriggerStay2D(other);
                    else comp->OnTriggerExit2D(other);
                } else {
                    if (ev == Event::Enter) comp->OnCollisionEnter2D(col);
                    else if (ev == Event::Stay) comp->OnCollisionStay2D(col);
                    else comp->OnCollisionExit2D(col);
                }
            });
        }
    }
}

void EraseEnded() {
    State& s = S();
    if (s.delivering) return;
    std::erase_if(s.pairs, [&](const std::unique_ptr<Pair>& p) {
        if (!p->ended) return false;
        s.index.erase({p->a->creationSeq(), p->b->creationSeq()});
        return true;
    });
}

void DeliverContacts() {
    State& s = S();
    if (!s.world) return;
    CollectTriggers();
    CollectCollisions();
    std::vector<Pair*> snapshot;
    for (auto& p : s.pairs) snapshot.push_back(p.get());
    ++s.delivering;
    for (Pair* p : snapshot) {
        if (p->ended) continue;
        if (p->seenStep != s.step) {
            p->ended = true;
            if (!p->fresh) Deliver(*p, Event::Exit, false, false);
        } else if (p->fresh) {
            p->fresh = false;
            Deliver(*p, Event::Enter, false, false);
        } else {
            Deliver(*p, Event::Stay, false, false);
        }
    }
    --s.delivering;
    EraseEnded();
}

void EndPairsOf(Collider2D* c) {
    State& s = S();
    std::vector<Pair*> mine;
    for (auto& p : s.pairs)
        if (!p->ended && (p->a == c || p->b == c)) mine.push_back(p.get());
    ++s.delivering;
    for (Pair* p : mine) {
        if (p->ended) continue;
        p->ended = true;
        if (p->fresh || World::IsUnloading()) continue;
        const bool dying = c->IsDestroyPending();
        Deliver(*p, Event::Exit, dying && p->a == c, dying && p->b == c);
    }
    --s.delivering;
    EraseEnded();
}

void Register(Collider2D* c) {
    State& s = S();
    B2World();
    if (c->state().registered) return;
    c->state().registered = true;
    c->state().dirty = true;
    InsertByCreation(s.colliders, c);
    s.anyDirty = true;
}

void Unregister(Collider2D* c) {
    State& s = S();
    ColliderState2D& st = c->state();
    if (!st.registered) return;
    st.registered = false;
    std::erase(s.colliders, c);
    if (s.world) DropFixture(c);
    st.dirty = true;
    s.anyDirty = true;
    EndPairsOf(c);
}

void Register(RigidBody2D* b) {
    State& s = S();
    B2World();
    if (b->state().registered) return;
    b->state().registered = true;
    b->state().dirty = true;
    InsertByCreation(s.bodies, b);
    for (Collider2D* c : s.colliders)
        if (c->transform()->IsChildOf(b->transform())) c->state().dirty = true;
    s.anyDirty = true;
}

void Unregister(RigidBody2D* b) {
    State& s = S();
    BodyState2D& bs = b->state();
    if (!bs.registered) return;
    bs.registered = false;
    std::erase(s.bodies, b);
    for (Collider2D* c : bs.colliders) {
        c->state().fixture = nullptr;  // destroyed with the body
        c->state().body = nullptr;
        c->state().dirty = true;
    }
    bs.colliders.clear();
    if (s.world && bs.body) s.world->DestroyBody(bs.body);
    bs.body = nullptr;
    s.anyDirty = true;
}

void MarkDirty(Collider2D* c) {
    if (!c->state().registered) return;
    c->state().dirty = true;
    S().anyDirty = true;
}

b2Body* Live(const RigidBody2D* b) {
    Sync();
    return b->state().body;
}

void ResetAll() {
    State& s = S();
    s.pairs.clear();
    s.index.clear();
    for (Collider2D* c : s.colliders) c->state() = ColliderState2D{};
    for (RigidBody2D* b : s.bodies) b->state() = BodyState2D{};
    s.colliders.clear();
    s.bodies.clear();
    s.world.reset();
    s.gravity = {0.0f, -9.81f};
    s.anyDirty = true;
    s.lastWrites = ~0ull;
}

const bool kReset = [] {
    Statics::Register([] { ResetAll(); });
    return true;
}();

bool Bad(const Vec2& v) { return !std::isfinite(v.x) || !std::isfinite(v.y); }

}  // namespace

// ---- Physics2D ----

void Physics2D::SetGravity(const Vec2& g) {
    if (Bad(g)) {
        Log::Error("Physics2D.SetGravity: invalid vector");
        return;
    }
    S().gravity = g;
    if (S().world) S().world->SetGravity(ToB2(g));
}

Vec2 Physics2D::Gravity() { return S().gravity; }

std::optional<RaycastHit2D> Physics2D::Raycast(const Vec2& origin, const Vec2& direction, float distance,
                                               std::uint32_t mask, QueryTriggers triggers) {
    if (Bad(origin) || Bad(direction) || std::isnan(distance)) {
        Log::Error("Physics2D.Raycast: invalid input");
        return std::nullopt;
    }
    if (!S().world || direction.SqrLength() < 1e-12f || distance <= 0.0f) return std::nullopt;
    Sync();
    const float len = std::min(distance, Physics::kMaxDistance);
    const Vec2 d = direction.Normalized();
    struct Cb : b2RayCastCallback {
        std::uint32_t mask;
        QueryTriggers triggers;
        std::optional<RaycastHit2D> best;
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
    S().world->RayCast(&cb, ToB2(origin), ToB2(origin + d * len));
    if (cb.best) cb.best->distance = cb.best->fraction * len;
    return cb.best;
}

void Physics2D::OverlapCircleAll(std::vector<Collider2D*>& out, const Vec2& center, float radius, std::uint32_t mask,
                                 QueryTriggers triggers) {
    out.clear();
    if (Bad(center) || !std::isfinite(radius) || radius < 0.0f) {
        Log::Error("Physics2D.OverlapCircle: invalid input");
        return;
    }
    if (!S().world) return;
    Sync();
    b2CircleShape probe;
    probe.m_radius = std::max(radius, 1e-4f);
    b2Transform xf;
    xf.Set(ToB2(center), 0.0f);
    b2AABB box;
    probe.ComputeAABB(&box, xf, 0);
    AabbCollect q;
    S().world->QueryAABB(&q, box);
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        if (!c || !((mask >> c->gameObject()->layer()) & 1u)) continue;
        if (triggers == QueryTriggers::Ignore && c->isTrigger()) continue;
        if (!b2TestOverlap(&probe, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) continue;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->creationSeq() < b->creationSeq(); });
}

Collider2D* Physics2D::OverlapCircle(const Vec2& center, float radius, std::uint32_t mask, QueryTriggers triggers) {
    std::vector<Collider2D*> found;
    OverlapCircleAll(found, center, radius, mask, triggers);
    return found.empty() ? nullptr : found.front();
}

void Physics2D::SyncTransforms() { Sync(); }
int Physics2D::BodyCount() { return int(S().bodies.size()); }
int Physics2D::ColliderCount() { return int(S().colliders.size()); }
int Physics2D::WorldBodyCount() { return S().world ? S().world->GetBodyCount() : 0; }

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
const bool RigidBody2D::registered_ = [] {
    RegisterEnum<BodyType2D>("BodyType2D", {{"Dynamic", BodyType2D::Dynamic},
                                            {"Kinematic", BodyType2D::Kinematic},
                                            {"Static", BodyType2D::Static}});
    Register<RigidBody2D, Component>("RigidBody2D")
        .Field("bodyType", &RigidBody2D::bodyType_)
        .Field("mass", &RigidBody2D::mass_)
        .Field("gravityScale", &RigidBody2D::gravityScale_)
        .Field("drag", &RigidBody2D::drag_)
        .Field("angularDrag", &RigidBody2D::angularDrag_)
        .Field("constraints", &RigidBody2D::constraints_);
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

// ---- RigidBody2D ----

RigidBody2D::RigidBody2D() : state_(std::make_unique<BodyState2D>()) {}
RigidBody2D::~RigidBody2D() {
    if (state_->registered) Unregister(this);
}

void RigidBody2D::SetBodyType(BodyType2D t) {
    if (t == bodyType_) return;
    bodyType_ = t;
    if (state_->body) {
        state_->body->SetType(TypeOf(t));
        ApplyMass(this);
    }
}

void RigidBody2D::SetMass(float m) {
    if (!std::isfinite(m) || m <= 0.0f) {
        Log::Error("RigidBody2D.mass must be a positive number", this);
        return;
    }
    mass_ = m;
    if (state_->body) ApplyMass(this);
}

void RigidBody2D::SetGravityScale(float s) {
    if (!std::isfinite(s)) return;
    gravityScale_ = s;
    if (state_->body) state_->body->SetGravityScale(s);
}

void RigidBody2D::SetDrag(float d) {
    if (!std::isfinite(d)) return;
    drag_ = std::max(0.0f, d);
    if (state_->body) state_->body->SetLinearDamping(drag_);
}

void RigidBody2D::SetAngularDrag(float d) {
    if (!std::isfinite(d)) return;
    angularDrag_ = std::max(0.0f, d);
    if (state_->body) state_->body->SetAngularDamping(angularDrag_);
}

void RigidBody2D::SetConstraints(std::uint32_t mask) {
    constraints_ = mask & Freeze2DAll;
    if (state_->body) state_->body->SetFixedRotation((constraints_ & Freeze2DRotation) != 0);
}

Vec2 RigidBody2D::velocity() const {
    b2Body* b = Live(this);
    return b ? FromB2(b->GetLinearVelocity()) : Vec2{};
}

void RigidBody2D::SetVelocity(const Vec2& v) {
    if (Bad(v)) {
        Log::Error("RigidBody2D.velocity: refused a NaN or infinite value", this);
        return;
    }
    if (b2Body* b = Live(this)) b->SetLinearVelocity(ToB2(v));
}

float RigidBody2D::angularVelocity() const {
    b2Body* b = Live(this);
    return b ? b->GetAngularVelocity() * kDeg : 0.0f;
}

void RigidBody2D::SetAngularVelocity(float w) {
    if (!std::isfinite(w)) return;
    if (b2Body* b = Live(this)) b->SetAngularVelocity(w / kDeg);
}

Vec2 RigidBody2D::position() const { return Vec2(transform()->position()); }
float RigidBody2D::rotation() const { return ZAngle(transform()) * kDeg; }

void RigidBody2D::AddForce(const Vec2& v, ForceMode2D mode) {
    if (Bad(v)) {
        Log::Error("RigidBody2D.AddForce: refused a NaN or infinite value", this);
        return;
    }
    b2Body* b = Live(this);
    if (!b) return;
    if (mode == ForceMode2D::Force) b->ApplyForceToCenter(ToB2(v), true);
    else b->ApplyLinearImpulseToCenter(ToB2(v), true);
}

void RigidBody2D::AddForceAtPosition(const Vec2& v, const Vec2& p, ForceMode2D mode) {
    if (Bad(v) || Bad(p)) {
        Log::Error("RigidBody2D.AddForceAtPosition: refused a NaN or infinite value", this);
        return;
    }
    b2Body* b = Live(this);
    if (!b) return;
    if (mode == ForceMode2D::Force) b->ApplyForce(ToB2(v), ToB2(p), true);
    else b->ApplyLinearImpulse(ToB2(v), ToB2(p), true);
}

void RigidBody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!std::isfinite(torque)) return;
    b2Body* b = Live(this);
    if (!b) return;
    if (mode == ForceMode2D::Force) b->ApplyTorque(torque, true);
    else b->ApplyAngularImpulse(torque, true);
}

bool RigidBody2D::IsSleeping() const {
    b2Body* b = Live(this);
    return b && !b->IsAwake();
}

void RigidBody2D::WakeUp() {
    if (b2Body* b = Live(this)) b->SetAwake(true);
}

void RigidBody2D::OnEnable() { Register(this); }
void RigidBody2D::OnDisable() { Unregister(this); }

}  // namespace eng
