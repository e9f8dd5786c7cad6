// RigidBody: the component side of a Bullet rigid body. Settings that change the body's make-up (mass,
// kinematic, constraints, detection) rebuild it at the next sync; velocities and forces go straight to
// Bullet when the body exists.
#include "engine/physics/RigidBody.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

using namespace physics_detail;

namespace {
// One NaN or infinite component is enough to reject the whole vector.
bool Bad(const Vec3& v) { return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z); }
}  // namespace

// Content fields ("constraints" is the freeze bit mask, 62 = position and rotation x/y frozen).
const bool RigidBody::registered_ = [] {
    RegisterEnum<CollisionDetection>("CollisionDetection", {{"Discrete", CollisionDetection::Discrete},
                                                            {"Continuous", CollisionDetection::Continuous}});
    RegisterEnum<Interpolation>("Interpolation",
                                {{"None", Interpolation::None}, {"Interpolate", Interpolation::Interpolate}});
    // Fields are bound to the data members, not to the setters, so the setters' range checks and
    // pushes to Bullet are not part of this binding.
    Register<RigidBody, Component>("RigidBody")
        .Field("mass", &RigidBody::mass_)
        .Field("drag", &RigidBody::drag_)
        .Field("angularDrag", &RigidBody::angularDrag_)
        .Field("useGravity", &RigidBody::useGravity_)
        .Field("isKinematic", &RigidBody::isKinematic_)
        .Field("constraints", &RigidBody::constraints_)
        .Field("collisionDetection", &RigidBody::collisionDetection_)
        .Field("interpolation", &RigidBody::interpolation_)
        .Method("WakeUp", &RigidBody::WakeUp)
        .Method("Sleep", &RigidBody::Sleep);
    return true;
}();

RigidBody::RigidBody() : state_(std::make_unique<BodyState>()) {}

// OnDisable normally takes the body out of the world; this covers a component destroyed while
// still registered. It has to happen here, while state_ still exists.
RigidBody::~RigidBody() {
    if (state_->registered) physics_detail::Unregister(this);
}

// True means the caller must return without touching any state. The error is already logged, with
// the member name given in what.
bool RigidBody::Refuse(const Vec3& v, const char* what) const {
    if (!Bad(v)) return false;
    Log::Error(std::string("RigidBody.") + what + ": refused a NaN or infinite value", this);
    return true;
}

// Bullet body once the world has built it; everything else waits for the next sync.
static btRigidBody* Live(const RigidBody* b) {
    // The sync may build or replace the Bullet body, so the pointer is read after it and should
    // not be kept across another sync. The result is null when no Bullet body exists.
    Sync();
    return b->state().rb.get();
}

void RigidBody::SetMass(float m) {
    if (!std::isfinite(m) || m <= 0.0f) {
        Log::Error("RigidBody.mass must be a positive number", this);
        return;
    }
    mass_ = m;
    // The new mass is pushed at once only to a dynamic body with no rebuild pending. Otherwise
    // mass_ just holds the value for the rebuild.
    if (btRigidBody* rb = state_->rb.get(); rb && !isKinematic_ && !state_->dirty) {
        btVector3 inertia(0, 0, 0);
        if (!state_->solids.empty()) rb->getCollisionShape()->calculateLocalInertia(m, inertia);
        else inertia = btVector3(m, m, m) * 0.1f;
        rb->setMassProps(m, inertia);
        // setMassProps changes only the local inertia; the world-space tensor has to be refreshed
        // from it.
        rb->updateInertiaTensor();
        if (!state_->wheels.empty()) MarkVehicleDirty(this);
    }
}

// A non-finite value keeps the old drag, and a negative one is clamped, so -2 becomes 0. Only the
// field changes here.
void RigidBody::SetDrag(float d) {
    if (!std::isfinite(d)) return;
    drag_ = std::max(0.0f, d);
}

void RigidBody::SetAngularDrag(float d) {
    if (!std::isfinite(d)) return;
    angularDrag_ = std::max(0.0f, d);
}

void RigidBody::SetUseGravity(bool on) {
    if (on == useGravity_) return;
    useGravity_ = on;
    if (btRigidBody* rb = state_->rb.get()) {
        int flags = rb->getFlags();
        // The flag keeps Bullet from assigning world gravity to this body later, but it does not
        // clear the gravity the body already holds, so setGravity is needed as well. Waking the
        // body lets a sleeping one start to fall.
        rb->setFlags(on ? (flags & ~BT_DISABLE_WORLD_GRAVITY) : (flags | BT_DISABLE_WORLD_GRAVITY));
        rb->setGravity(on ? BtWorld()->getGravity() : btVector3(0, 0, 0));
        rb->activate(true);
    }
}

void RigidBody::SetKinematic(bool on) {
    if (on == isKinematic_) return;
    isKinematic_ = on;
    if (state_->registered) MarkDirty(this);
}

void RigidBody::SetConstraints(std::uint32_t mask) {
    // Bits outside FreezeAll are dropped. Each frozen axis gets factor 0 and each free one 1: mask
    // 62 gives a linear factor of (0, 0, 0) and an angular factor of (0, 0, 1).
    constraints_ = mask & FreezeAll;
    if (btRigidBody* rb = state_->rb.get()) {
        const std::uint32_t k = constraints_;
        rb->setLinearFactor(
            btVector3((k & FreezePositionX) ? 0 : 1, (k & FreezePositionY) ? 0 : 1, (k & FreezePositionZ) ? 0 : 1));
        rb->setAngularFactor(
            btVector3((k & FreezeRotationX) ? 0 : 1, (k & FreezeRotationY) ? 0 : 1, (k & FreezeRotationZ) ? 0 : 1));
        // The factors limit later impulses, not motion already under way. With Y frozen, a
        // velocity of (3, 2, 0) is cut to (3, 0, 0) here.
        rb->setLinearVelocity(rb->getLinearVelocity() * rb->getLinearFactor());
        rb->setAngularVelocity(rb->getAngularVelocity() * rb->getAngularFactor());
    }
}

void RigidBody::SetCollisionDetection(CollisionDetection mode) {
    if (mode == collisionDetection_) return;
    collisionDetection_ = mode;
    if (state_->registered) MarkDirty(this);
}

Vec3 RigidBody::centerOfMass() const {
    Sync();
    return state_->com;
}

void RigidBody::SetCenterOfMass(const Vec3& local) {
    if (Refuse(local, "centerOfMass")) return;
    state_->comSet = true;
    state_->com = local;
    if (state_->registered) MarkDirty(this);
}

void RigidBody::ResetCenterOfMass() {
    // Only the flag is cleared; com keeps its last value until something writes it again.
    state_->comSet = false;
    if (state_->registered) MarkDirty(this);
}

Vec3 RigidBody::worldCenterOfMass() const {
    Sync();
    return FromBt(BodyWorldTransform(this).getOrigin());
}

Vec3 RigidBody::velocity() const {
    btRigidBody* rb = Live(this);
    return rb ? FromBt(rb->getLinearVelocity()) : Vec3{};
}

void RigidBody::SetVelocity(const Vec3& v) {
    if (Refuse(v, "velocity")) return;
    btRigidBody* rb = Live(this);
    if (!rb || isKinematic_) return;
    // setLinearVelocity does not apply the factor itself, so frozen axes are masked here. A zero
    // velocity does not wake a sleeping body.
    rb->setLinearVelocity(ToBt(v) * rb->getLinearFactor());
    if (v.SqrLength() > 0.0f) rb->activate(true);
}

Vec3 RigidBody::angularVelocity() const {
    btRigidBody* rb = Live(this);
    return rb ? FromBt(rb->getAngularVelocity()) : Vec3{};
}

void RigidBody::SetAngularVelocity(const Vec3& w) {
    if (Refuse(w, "angularVelocity")) return;
    btRigidBody* rb = Live(this);
    if (!rb || isKinematic_) return;
    rb->setAngularVelocity(ToBt(w) * rb->getAngularFactor());
    if (w.SqrLength() > 0.0f) rb->activate(true);
}

Vec3 RigidBody::GetPointVelocity(const Vec3& p) const {
    btRigidBody* rb = Live(this);
    if (!rb) return {};
    // Despite its name, the Bullet call takes an offset from the centre of mass in world axes and
    // returns v + w x r. With no linear velocity, a spin of (0, 0, 2) and an offset of (1, 0, 0)
    // give (0, 2, 0).
    return FromBt(rb->getVelocityInLocalPoint(ToBt(p) - rb->getCenterOfMassPosition()));
}

Vec3 RigidBody::position() const { return transform()->position(); }

void RigidBody::SetPosition(const Vec3& p) {
    if (Refuse(p, "position")) return;
    // The pose goes to the transform and reaches Bullet at the next sync.
    transform()->SetPosition(p);
}

Quat RigidBody::rotation() const { return transform()->rotation(); }

void RigidBody::SetRotation(const Quat& q) {
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) {
        Log::Error("RigidBody.rotation: refused a NaN or infinite value", this);
        return;
    }
    transform()->SetRotation(q);
}

void RigidBody::AddForce(const Vec3& v, ForceMode mode) {
    if (Refuse(v, "AddForce")) return;
    btRigidBody* rb = Live(this);
    if (!rb || isKinematic_) return;
    const btVector3 f = ToBt(v);
    // Force and Acceleration accumulate until the step, while Impulse and VelocityChange alter the
    // velocity at once. Acceleration is scaled by mass because Bullet divides by it again: 3 on a
    // mass of 4 is applied as a force of 12.
    switch (mode) {
        case ForceMode::Force: rb->applyCentralForce(f); break;
        case ForceMode::Acceleration: rb->applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: rb->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange:
            rb->setLinearVelocity(rb->getLinearVelocity() + f * rb->getLinearFactor());
            break;
    }
    rb->activate(true);
}

void RigidBody::AddRelativeForce(const Vec3& v, ForceMode mode) { AddForce(transform()->rotation() * v, mode); }

void RigidBody::AddForceAtPosition(const Vec3& v, const Vec3& p, ForceMode mode) {
    if (Refuse(v, "AddForceAtPosition") || Refuse(p, "AddForceAtPosition")) return;
    btRigidBody* rb = Live(this);
    if (!rb || isKinematic_) return;
    const btVector3 rel = ToBt(p) - rb->getCenterOfMassPosition();
    const btVector3 f = ToBt(v);
    switch (mode) {
        case ForceMode::Force: rb->applyForce(f, rel); break;
        case ForceMode::Acceleration: rb->applyForce(f * mass_, rel); break;
        case ForceMode::Impulse: rb->applyImpulse(f, rel); break;
        // Scaling by mass makes the linear change equal v, so 3 on a mass of 2 is an impulse of 6.
        // The resulting spin still depends on the inertia.
        case ForceMode::VelocityChange: rb->applyImpulse(f * mass_, rel); break;
    }
    rb->activate(true);
}

void RigidBody::AddTorque(const Vec3& v, ForceMode mode) {
    if (Refuse(v, "AddTorque")) return;
    btRigidBody* rb = Live(this);
    if (!rb || isKinematic_) return;
    const btVector3 t = ToBt(v);
    switch (mode) {
        case ForceMode::Force: rb->applyTorque(t); break;
        // Nothing reaches Bullet yet; calls add up until the step, so 2 and then 3 about one axis
        // leave 5 pending.
        case ForceMode::Acceleration: state_->pendingAngularAccel += v; break;
        case ForceMode::Impulse: rb->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange:
            rb->setAngularVelocity(rb->getAngularVelocity() + t * rb->getAngularFactor());
            break;
    }
    rb->activate(true);
}

void RigidBody::AddRelativeTorque(const Vec3& v, ForceMode mode) { AddTorque(transform()->rotation() * v, mode); }

bool RigidBody::IsSleeping() const {
    btRigidBody* rb = Live(this);
    return rb && rb->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::Sleep() {
    btRigidBody* rb = Live(this);
    if (!rb || isKinematic_) return;
    // Velocities are cleared first so that the body does not resume its old motion when woken.
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    rb->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp() {
    // Passing true makes Bullet activate kinematic bodies too, so no kinematic check is needed.
    if (btRigidBody* rb = Live(this)) rb->activate(true);
}

void RigidBody::OnEnable() { physics_detail::Register(this); }
void RigidBody::OnDisable() { physics_detail::Unregister(this); }

}  // namespace eng
