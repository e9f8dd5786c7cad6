// The 2D world over Box2D: registration of bodies and colliders, the transform sync and the step with
// its pose write-back. Shapes are built in Collider2D.cpp, bodies in RigidBody2D.cpp, contacts in
// Contacts2D.cpp.
#include "engine/physics2d/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSettings.h"

namespace eng::physics2d_detail {

namespace {

// Keeps the Box2D world in line with the components' transforms and carries simulated poses back.
// Components register into lists in creation order and are marked dirty; their Box2D objects are
// made later, in Sync, which handles bodies, then colliders, then masses. Step runs Sync, advances
// Box2D and writes the poses to the transforms. Transform signatures and a global write count let
// Sync tell a move from outside from the engine's own write-back. One State object holds the
// world, the lists and these counters.
struct Filter : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        if (!ca || !cb) return true;
        return LayersCollide(ca, cb);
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
};

State& S() {
    // Never deleted, so components destroyed during static teardown can still reach it.
    static State* s = new State;
    return *s;
}

World::HookToken gStepHook = 0;

template <class T>
void InsertByCreation(std::vector<T*>& list, T* item) {
    // Keeps the list sorted however late an item comes: a re-enabled component with number 5 goes
    // back between 4 and 9.
    auto it = std::upper_bound(list.begin(), list.end(), item,
                               [](const T* x, const T* y) { return x->creationSeq() < y->creationSeq(); });
    list.insert(it, item);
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
    // Read before the write-back: true when nothing else has written a transform since Sync. Then
    // the writes below can be absorbed into lastWrites and the next Sync may return early;
    // otherwise the old count stays and forces a full pass.
    const bool clean = s.lastWrites == Transform::writeCount();
    for (RigidBody2D* b : s.bodies) {
        BodyState2D& bs = b->state();
        if (!bs.body || bs.body->GetType() == b2_staticBody || !bs.body->IsAwake()) continue;
        const std::uint32_t k = b->constraints();
        if (k & (Freeze2DPositionX | Freeze2DPositionY)) {
            b2Vec2 p = bs.body->GetPosition();
            b2Vec2 v = bs.body->GetLinearVelocity();
            // Box2D has no per-axis position lock, so the solver's result is undone here: x frozen
            // at 2.0 and pushed to 2.3 goes back to 2.0 with zero x velocity.
            if (k & Freeze2DPositionX) p.x = bs.preStepPosition.x, v.x = 0;
            if (k & Freeze2DPositionY) p.y = bs.preStepPosition.y, v.y = 0;
            bs.body->SetTransform(p, bs.body->GetAngle());
            bs.body->SetLinearVelocity(v);
        }
        Transform* t = b->transform();
        const b2Vec2 p = bs.body->GetPosition();
        const Vec3 e = t->eulerAngles();
        t->SetPositionAndRotation({p.x, p.y, t->position().z}, Quat::Euler(e.x, e.y, bs.body->GetAngle() * kDeg));
        // Without the new signature the next full Sync would take this write for an outside move,
        // then teleport and wake the body.
        bs.signature = ChainSignature(t);
        for (Collider2D* c : bs.colliders) c->state().signature = ChainSignature(c->transform());
    }
    if (clean) s.lastWrites = Transform::writeCount();
    ++s.step;
}

void ResetAll() {
    State& s = S();
    ResetContacts();
    // Blank states drop the registered flag and the Box2D pointers before the world frees what
    // they point to, so a later Unregister returns at once.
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

}  // namespace

// ---- the world ----

b2World* B2World() {
    State& s = S();
    if (!s.world) {
        s.world = std::make_unique<b2World>(ToB2(s.gravity));
        s.world->SetContactFilter(&s.filter);
        // ResetAll leaves the token set, so the world built after a reset does not add the hooks a
        // second time.
        if (!gStepHook) {
            gStepHook = World::AddHook(
                Phase::FixedPhysics, [] { Step(); }, 10);
            World::AddHook(
                Phase::FixedPhysics, [] { DeliverContacts(); }, 30);
        }
    }
    return s.world.get();
}

b2World* ExistingWorld() { return S().world.get(); }

Vec2 WorldGravity() { return S().gravity; }

void SetWorldGravity(const Vec2& g) {
    S().gravity = g;
    if (S().world) S().world->SetGravity(ToB2(g));
}

const std::vector<Collider2D*>& Colliders() { return S().colliders; }
const std::vector<RigidBody2D*>& Bodies() { return S().bodies; }
std::uint64_t StepCount() { return S().step; }

// ---- helpers ----

std::uint64_t ChainSignature(const Transform* t) {
    std::uint64_t sum = 0;
    // The + 1 makes depth count too: versions 3 and 0 give 5, while the same object without its
    // parent gives 4.
    for (; t; t = t->parent()) sum += t->version() + 1;
    return sum;
}

float ZAngle(const Transform* t) {
    // From the world rotation's Euler angles (z is applied first).
    float z = t->eulerAngles().z;
    // Maps 350 degrees to -10, about -0.175 radians.
    if (z > 180.0f) z -= 360.0f;
    return z / kDeg;
}

Vec2 AbsScale2(const Transform* t) {
    const Vec3 s = t->lossyScale();
    // Signs are dropped, so mirroring an object does not count as a scale change in Sync.
    return {std::fabs(s.x), std::fabs(s.y)};
}

RigidBody2D* FindBody(const Collider2D* c) {
    // Unregistered bodies are passed over, so disabling one hands its colliders to the next
    // registered ancestor, or leaves them static when there is none.
    for (Transform* t = c->transform(); t; t = t->parent())
        for (const auto& comp : t->gameObject()->components())
            if (auto* b = dynamic_cast<RigidBody2D*>(comp.get()); b && b->state().registered) return b;
    return nullptr;
}

bool LayersCollide(const Collider2D* a, const Collider2D* b) {
    return physics_detail::GetLayerCollisionBits(a->gameObject()->layer(), b->gameObject()->layer());
}

// ---- sync ----

void Sync() {
    State& s = S();
    if (!s.world) return;
    const std::uint64_t writes = Transform::writeCount();
    if (!s.anyDirty && writes == s.lastWrites) return;
    s.anyDirty = false;
    // Bodies come before colliders because BuildBody marks the colliders below it dirty for the
    // loop that follows.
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
            // SetTransform alone does not wake a sleeping body.
            bs.body->SetAwake(true);
        }
    }
    for (Collider2D* c : s.colliders) {
        ColliderState2D& st = c->state();
        const std::uint64_t sig = ChainSignature(c->transform());
        if (!st.dirty && sig == st.signature) continue;
        if (!st.dirty && (AbsScale2(c->transform()) != st.scale || FindBody(c) != st.body)) st.dirty = true;
        // A collider on the body's own object moves with it and keeps its fixture; one on a child
        // object is rebuilt, as its offset may have changed.
        if (!st.dirty && st.body && c->transform() != st.body->transform()) st.dirty = true;  // moved inside its body
        if (st.dirty) {
            MakeFixture(c);
            continue;
        }
        st.signature = sig;
        if (st.ownBody) st.ownBody->SetTransform(ToB2(Vec2(c->transform()->position())), ZAngle(c->transform()));
    }
    // Last, because ApplyMass derives the inertia from the fixtures attached above.
    for (RigidBody2D* b : s.bodies)
        if (b->state().dirty) {
            ApplyMass(b);
            b->state().dirty = false;
        }
    s.lastWrites = Transform::writeCount();
}

b2Body* Live(const RigidBody2D* b) {
    Sync();
    return b->state().body;
}

// ---- registration ----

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
    EndContactsOf(c);
}

void MarkDirty(Collider2D* c) {
    if (!c->state().registered) return;
    c->state().dirty = true;
    S().anyDirty = true;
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
    // The pointers are cleared by hand since DestroyBody frees the fixtures with the body; the
    // dirty mark makes the next Sync attach the colliders elsewhere.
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

}  // namespace eng::physics2d_detail
