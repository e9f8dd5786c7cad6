// A simulated body: the colliders on its object and below (down to the next body) move with it as one
// compound. Dynamic bodies write their pose back to the transform after every step; kinematic bodies
// follow their transform (writes become kinematic targets, so they push dynamic bodies on the way).
// Writing the transform of a dynamic body teleports it before the next step or query.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/Vector.h"
#include "engine/physics/Physics.h"

namespace eng {

namespace physics_detail {
struct BodyState;
}

// Bit mask: freeze position per axis (2, 4, 8), rotation per axis (16, 32, 64).
enum RigidBodyConstraints : std::uint32_t {
    FreezeNone = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

enum class CollisionDetection { Discrete, Continuous };
enum class Interpolation { None, Interpolate };

class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float mass() const { return mass_; }
    void SetMass(float m);
    // Velocity scaled by (1 - drag * dt) each step, never below zero.
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool on);
    std::uint32_t constraints() const { return constraints_; }
    void SetConstraints(std::uint32_t mask);
    CollisionDetection collisionDetection() const { return collisionDetection_; }
    void SetCollisionDetection(CollisionDetection mode);
    // Interpolate: just before drawing, the transform shows the pose between the last two steps that
    // matches the time left over in the fixed-step clock; the simulation goes on from the step pose.
    Interpolation interpolation() const { return interpolation_; }
    void SetInterpolation(Interpolation mode) { interpolation_ = mode; }
    // In the object's local axes, relative to its origin. By default the middle of the solid colliders;
    // set to pin it, ResetCenterOfMass to go back to the default.
    Vec3 centerOfMass() const;
    void SetCenterOfMass(const Vec3& local);
    void ResetCenterOfMass();
    Vec3 worldCenterOfMass() const;

    Vec3 velocity() const;
    void SetVelocity(const Vec3& v);
    // Radians per second, world axes.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& w);
    float speed() const { return velocity().Length(); }
    Vec3 GetPointVelocity(const Vec3& worldPoint) const;

    // World pose of the body (the transform's); setting it teleports.
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    // Kinematic bodies: where to be after the next step (same as a transform write).
    void MovePosition(const Vec3& p) { SetPosition(p); }
    void MoveRotation(const Quat& q) { SetRotation(q); }

    void AddForce(const Vec3& v, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vec3& v, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& v, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& v, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& v, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    physics_detail::BodyState& state() const { return *state_; }

private:
    bool Refuse(const Vec3& v, const char* what) const;
    static const bool registered_;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    std::uint32_t constraints_ = FreezeNone;
    CollisionDetection collisionDetection_ = CollisionDetection::Discrete;
    Interpolation interpolation_ = Interpolation::None;
    std::unique_ptr<physics_detail::BodyState> state_;
};

}  // namespace eng
