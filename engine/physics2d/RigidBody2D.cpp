// RigidBody2D: the component side of a Box2D body. Its Box2D body is built at the sync; settings and
// velocities go straight to Box2D when the body exists. The mass is ours, the shape only spreads it.
#include "engine/physics2d/RigidBody2D.h"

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

// Turns component settings into a Box2D body and forwards later changes to it. Settings are stored
// on the component, so a setter works with no body present and BuildBody reads the values when
// Sync creates one. Velocities and forces are not stored: they go through Live, which syncs first,
// and without a body a write is dropped and a velocity reads as zero. Angles are degrees on the
// component side and radians in Box2D.
b2BodyType TypeOf(BodyType2D t) {
    switch (t) {
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

void ApplyMass(RigidBody2D* b) {
    b2Body* body = b->state().body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Recomputes mass, centre and inertia from the fixtures' densities, replacing what an earlier
    // call set.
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
        // No fixture supplies mass, so a small inertia is used and the body can still turn: mass 5
        // gives 0.5.
        md.I = m * 0.1f;
    }
    md.mass = m;
    body->SetMassData(&md);
}

void BuildBody(RigidBody2D* b) {
    b2World* world = ExistingWorld();
    BodyState2D& bs = b->state();
    b2Vec2 v(0, 0);
    float w = 0.0f;
    // On a rebuild the motion is carried over, and the colliders let go of their fixtures before
    // DestroyBody frees them.
    if (bs.body) {
        v = bs.body->GetLinearVelocity();
        w = bs.body->GetAngularVelocity();
        for (Collider2D* c : bs.colliders)
            c->state().fixture = nullptr, c->state().dirty = true, c->state().body = nullptr;
        bs.colliders.clear();
        world->DestroyBody(bs.body);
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
    // Box2D can lock rotation itself; frozen x and y are enforced by Step after the solver.
    def.fixedRotation = (b->constraints() & Freeze2DRotation) != 0;
    def.bullet = false;
    bs.body = world->CreateBody(&def);
    bs.signature = ChainSignature(t);
    bs.dirty = false;
    // Colliders on this object and below re-attach.
    for (Collider2D* c : Colliders())
        if (c->transform()->IsChildOf(b->transform())) c->state().dirty = true;
}

}  // namespace physics2d_detail

using namespace physics2d_detail;

const bool RigidBody2D::registered_ = [] {
    RegisterEnum<BodyType2D>(
        "BodyType2D",
        {{"Dynamic", BodyType2D::Dynamic}, {"Kinematic", BodyType2D::Kinematic}, {"Static", BodyType2D::Static}});
    Register<RigidBody2D, Component>("RigidBody2D")
        .Field("bodyType", &RigidBody2D::bodyType_)
        .Field("mass", &RigidBody2D::mass_)
        .Field("gravityScale", &RigidBody2D::gravityScale_)
        .Field("drag", &RigidBody2D::drag_)
        .Field("angularDrag", &RigidBody2D::angularDrag_)
        .Field("constraints", &RigidBody2D::constraints_);
    return true;
}();

RigidBody2D::RigidBody2D() : state_(std::make_unique<BodyState2D>()) {}
RigidBody2D::~RigidBody2D() {
    // OnDisable may have run already; Unregister needs state_, which is still alive in the
    // destructor body.
    if (state_->registered) Unregister(this);
}

void RigidBody2D::SetBodyType(BodyType2D t) {
    if (t == bodyType_) return;
    bodyType_ = t;
    if (state_->body) {
        state_->body->SetType(TypeOf(t));
        // SetType resets the mass data from the fixtures, so the component's mass is put back.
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
    // Unknown bits are dropped: 12 becomes 4, rotation alone.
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

// Read from the transform, so a write not yet synced is seen at once.
Vec2 RigidBody2D::position() const { return Vec2(transform()->position()); }
float RigidBody2D::rotation() const { return ZAngle(transform()) * kDeg; }

void RigidBody2D::AddForce(const Vec2& v, ForceMode2D mode) {
    if (Bad(v)) {
        Log::Error("RigidBody2D.AddForce: refused a NaN or infinite value", this);
        return;
    }
    b2Body* b = Live(this);
    if (!b) return;
    // A force builds up until the next step and is scaled by its time; an impulse changes velocity
    // at once, 6 on mass 2 adding 3. The true wakes a sleeping body.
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
    // The point is in world space; a push off the centre of mass adds spin too.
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
    // False without a body as well as for an awake one.
    return b && !b->IsAwake();
}

void RigidBody2D::WakeUp() {
    if (b2Body* b = Live(this)) b->SetAwake(true);
}

void RigidBody2D::OnEnable() { Register(this); }
// Destroys the Box2D body, so its velocity is lost and a re-enabled body starts at rest.
void RigidBody2D::OnDisable() { Unregister(this); }

}  // namespace eng
