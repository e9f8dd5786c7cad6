// Engine-internal side of the 2D physics: the Box2D world, the per-component state it keeps, the
// transform sync, the step and the contact bookkeeping. Game code uses Physics2D.h and the components.
#pragma once

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/RigidBody2D.h"

namespace eng {

class Transform;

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

constexpr float kDeg = 180.0f / 3.14159265358979f;

inline b2Vec2 ToB2(const Vec2& v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline bool Bad(const Vec2& v) { return !std::isfinite(v.x) || !std::isfinite(v.y); }

// The Box2D world, created on first use (with the step hooks) and dropped by the reset between tests.
b2World* B2World();
// The world if there is one yet; never creates it.
b2World* ExistingWorld();
Vec2 WorldGravity();
void SetWorldGravity(const Vec2& g);
// Registered components, creation order.
const std::vector<Collider2D*>& Colliders();
const std::vector<RigidBody2D*>& Bodies();
// Steps taken since the world began; contacts touched in the latest step carry this number.
std::uint64_t StepCount();

void Register(Collider2D* c);
void Unregister(Collider2D* c);
void MarkDirty(Collider2D* c);
void Register(RigidBody2D* b);
void Unregister(RigidBody2D* b);

// Transform writes and pending rebuilds into the world. Cheap when nothing changed.
void Sync();
// The body's Box2D body after a sync, or null.
b2Body* Live(const RigidBody2D* b);

// Shapes (Collider2D.cpp): the collider's fixture on its body, or on a static body of its own.
void MakeFixture(Collider2D* c);
void DropFixture(Collider2D* c);
// Bodies (RigidBody2D.cpp): the Box2D body from the component's settings, and its mass.
void BuildBody(RigidBody2D* b);
void ApplyMass(RigidBody2D* b);
b2BodyType TypeOf(BodyType2D t);

// Contacts (Contacts2D.cpp): the step's Enter/Stay/Exit calls, and the exits of a collider leaving.
void DeliverContacts();
void EndContactsOf(Collider2D* c);
void ResetContacts();

// Shared helpers.
std::uint64_t ChainSignature(const Transform* t);
float ZAngle(const Transform* t);  // z rotation in radians
Vec2 AbsScale2(const Transform* t);
// Nearest registered body on the collider's object or an ancestor.
RigidBody2D* FindBody(const Collider2D* c);
bool LayersCollide(const Collider2D* a, const Collider2D* b);
inline Collider2D* ColliderOf(b2Fixture* f) {
    return f ? reinterpret_cast<Collider2D*>(f->GetUserData().pointer) : nullptr;
}

struct AabbCollect : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

}  // namespace physics2d_detail
}  // namespace eng
