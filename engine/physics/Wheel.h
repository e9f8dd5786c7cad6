// A wheel of a vehicle: put it on a child of a RigidBody; the body owns one Bullet raycast vehicle with
// all its wheels. The wheel's transform position (plus centre) is the top of its suspension; the wheel
// hangs below it by the suspension distance. Forward is the body's +z, the axle its x.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/Vector.h"

namespace eng {

class Collider;
class RigidBody;

namespace physics_detail {
struct WheelState;
}

struct WheelHit {
    Vec3 point;
    Vec3 normal;
    Vec3 forwardDir;
    Vec3 sidewaysDir;
    Collider* collider = nullptr;
    float force = 0.0f;         // suspension force
    float forwardSlip = 0.0f;   // positive while driving harder than the grip allows, negative while braking
    float sidewaysSlip = 0.0f;  // lateral speed over ground speed, signed, -1..1
};

class Wheel final : public Component {
public:
    Wheel();
    ~Wheel() override;

    // Shape and suspension (set before the wheel is enabled or at any time: the vehicle is rebuilt).
    float radius() const { return radius_; }
    void SetRadius(float r);
    float suspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float d);
    // Spring in newtons per unit of compression, damper in newtons per unit of speed.
    float suspensionSpring() const { return spring_; }
    void SetSuspensionSpring(float s);
    float suspensionDamper() const { return damper_; }
    void SetSuspensionDamper(float d);
    // Grip: how much sideways and driving force the tyre can take before it slips.
    float friction() const { return friction_; }
    void SetFriction(float f);
    Vec3 center() const { return center_; }
    void SetCenter(const Vec3& c);

    // Driving (degrees, newton-metres). Brake torque is clamped to kMaxBrakeTorque.
    float steerAngle() const { return steerAngle_; }
    void SetSteerAngle(float degrees) { steerAngle_ = degrees; }
    float motorTorque() const { return motorTorque_; }
    void SetMotorTorque(float t);
    float brakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float t);
    static constexpr float kMaxBrakeTorque = 1.0e6f;

    bool isGrounded() const;
    std::optional<WheelHit> GetGroundHit() const;
    // Centre and rotation of the wheel (steering and rolling included), for wheel meshes.
    void GetWorldPose(Vec3& position, Quat& rotation) const;
    float rpm() const;
    RigidBody* attachedBody() const;

    void OnEnable() override;
    void OnDisable() override;

    physics_detail::WheelState& state() const { return *state_; }

private:
    void Changed();
    static const bool registered_;

    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    float spring_ = 35000.0f;
    float damper_ = 4500.0f;
    float friction_ = 10.5f;
    Vec3 center_;
    float steerAngle_ = 0.0f;
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    std::unique_ptr<physics_detail::WheelState> state_;
};

}  // namespace eng
