// Wheel: one wheel of the raycast vehicle its body owns. Inputs are handed to Bullet before each step;
// ground contact, slip and pose are read from the vehicle's wheel info.
#include "engine/physics/Wheel.h"

#include <algorithm>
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

float Checked(float v, float old, const char* what, const Object* ctx) {
    if (std::isfinite(v) && v >= 0.0f) return v;
    Log::Error(std::string("Wheel.") + what + ": invalid value", ctx);
    return old;
}

const btWheelInfo* InfoOf(const Wheel* w) {
    Sync();
    const WheelState& ws = w->state();
    if (!ws.body) return nullptr;
    const BodyState& bs = ws.body->state();
    if (!bs.vehicle || ws.index < 0 || ws.index >= bs.vehicle->getNumWheels()) return nullptr;
    return &bs.vehicle->getWheelInfo(ws.index);
}
}  // namespace

const bool Wheel::registered_ = [] {
    Register<Wheel, Component>("Wheel")
        .Field("radius", &Wheel::radius_)
        .Field("suspensionDistance", &Wheel::suspensionDistance_)
        .Field("suspensionSpring", &Wheel::spring_)
        .Field("suspensionDamper", &Wheel::damper_)
        .Field("friction", &Wheel::friction_)
        .Field("center", &Wheel::center_);
    return true;
}();

Wheel::Wheel() : state_(std::make_unique<WheelState>()) {}

Wheel::~Wheel() {
    if (state_->registered) physics_detail::Unregister(this);
}

void Wheel::Changed() {
    if (state_->body) MarkVehicleDirty(state_->body);
}

void Wheel::SetRadius(float r) {
    radius_ = std::max(0.01f, Checked(r, radius_, "radius", this));
    Changed();
}
void Wheel::SetSuspensionDistance(float d) {
    suspensionDistance_ = Checked(d, suspensionDistance_, "suspensionDistance", this);
    Changed();
}
void Wheel::SetSuspensionSpring(float s) {
    spring_ = Checked(s, spring_, "suspensionSpring", this);
    Changed();
}
void Wheel::SetSuspensionDamper(float d) {
    damper_ = Checked(d, damper_, "suspensionDamper", this);
    Changed();
}
void Wheel::SetFriction(float f) {
    friction_ = Checked(f, friction_, "friction", this);
    Changed();
}
void Wheel::SetCenter(const Vec3& c) {
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) return;
    center_ = c;
    Changed();
}

void Wheel::SetMotorTorque(float t) {
    if (!std::isfinite(t)) {
        Log::Error("Wheel.motorTorque: invalid value", this);
        return;
    }
    motorTorque_ = t;
}

void Wheel::SetBrakeTorque(float t) {
    if (std::isnan(t)) {
        Log::Error("Wheel.brakeTorque: invalid value", this);
        return;
    }
    // Callers ask for "as hard as possible" with the largest float; Bullet needs a finite number.
    brakeTorque_ = std::clamp(t, 0.0f, kMaxBrakeTorque);
}

bool Wheel::isGrounded() const {
    const btWheelInfo* info = InfoOf(this);
    return info && info->m_raycastInfo.m_isInContact;
}

std::optional<WheelHit> Wheel::GetGroundHit() const {
    const btWheelInfo* info = InfoOf(this);
    if (!info || !info->m_raycastInfo.m_isInContact) return std::nullopt;
    WheelHit hit;
    hit.point = FromBt(info->m_raycastInfo.m_contactPointWS);
    hit.normal = FromBt(info->m_raycastInfo.m_contactNormalWS);
    hit.collider = state_->groundCollider;
    hit.force = float(info->m_wheelsSuspensionForce);
    const RigidBody* body = state_->body;
    const btRigidBody* rb = body->state().rb.get();
    const btMatrix3x3& basis = rb->getWorldTransform().getBasis();
    const btVector3 up = basis.getColumn(1);
    // Forward across the ground: the body's forward turned by the steering, laid on the ground plane.
    const btQuaternion steer(up, btScalar(steerAngle_ * SIMD_PI / 180.0));
    btVector3 fwd = quatRotate(steer, basis.getColumn(2));
    const btVector3 n = info->m_raycastInfo.m_contactNormalWS;
    fwd = (fwd - n * fwd.dot(n));
    if (fwd.length2() > 1e-12f) fwd.normalize();
    const btVector3 side = n.cross(fwd);
    hit.forwardDir = FromBt(fwd);
    hit.sidewaysDir = FromBt(side);
    const btVector3 v =
        rb->getVelocityInLocalPoint(info->m_raycastInfo.m_contactPointWS - rb->getCenterOfMassPosition());
    const float forwardSpeed = float(v.dot(fwd));
    const float sideSpeed = float(v.dot(side));
    const float slip = std::clamp(1.0f - float(info->m_skidInfo), 0.0f, 1.0f);
    if (motorTorque_ != 0.0f) {
        hit.forwardSlip = motorTorque_ > 0.0f ? slip : -slip;
    } else if (brakeTorque_ > 0.0f) {
        hit.forwardSlip = forwardSpeed >= 0.0f ? -slip : slip;
    }
    hit.sidewaysSlip = std::clamp(
        sideSpeed / std::max(1.0f, std::sqrt(forwardSpeed * forwardSpeed + sideSpeed * sideSpeed)), -1.0f, 1.0f);
    return hit;
}

void Wheel::GetWorldPose(Vec3& position, Quat& rotation) const {
    const btWheelInfo* info = InfoOf(this);
    if (!info) {
        position = transform()->TransformPoint(center_) - transform()->up() * suspensionDistance_;
        rotation = transform()->rotation();
        return;
    }
    const RigidBody* body = state_->body;
    auto* vehicle = body->state().vehicle.get();
    vehicle->updateWheelTransform(state_->index, false);
    position = FromBt(vehicle->getWheelInfo(state_->index).m_worldTransform.getOrigin());
    const Quat bodyRot = body->transform()->rotation();
    const float roll = float(info->m_rotation) * (180.0f / float(SIMD_PI));
    rotation = bodyRot * Quat::AngleAxis(steerAngle_, Vec3::up()) * Quat::AngleAxis(roll, Vec3::right());
}

float Wheel::rpm() const {
    const btWheelInfo* info = InfoOf(this);
    if (!info) return 0.0f;
    return float(info->m_deltaRotation) / Time::FixedStep() * 60.0f / (2.0f * float(SIMD_PI));
}

RigidBody* Wheel::attachedBody() const { return state_->body; }

void Wheel::OnEnable() { physics_detail::Register(this); }
void Wheel::OnDisable() { physics_detail::Unregister(this); }

}  // namespace eng
