// RigidBody2D: a Box2D body for its object and the 2D colliders below it. Transform writes move it before
// the next step or query; after each step it writes x, y and the z rotation back.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace eng {

namespace physics2d_detail {
struct BodyState2D;
}  // namespace physics2d_detail

enum class ForceMode2D { Force, Impulse };
enum class BodyType2D { Dynamic, Kinematic, Static };

enum RigidBodyConstraints2D : std::uint32_t {
    Freeze2DNone = 0,
    Freeze2DPositionX = 1,
    Freeze2DPositionY = 2,
    Freeze2DRotation = 4,
    Freeze2DAll = 7,
};

class RigidBody2D final : public Component {
public:
    RigidBody2D();
    ~RigidBody2D() override;

    BodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(BodyType2D t);
    bool isKinematic() const { return bodyType_ == BodyType2D::Kinematic; }
    float mass() const { return mass_; }
    void SetMass(float m);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float s);
    // Box2D damping: velocity shrinks by 1 / (1 + drag * dt) each step.
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    std::uint32_t constraints() const { return constraints_; }
    void SetConstraints(std::uint32_t mask);

    Vec2 velocity() const;
    void SetVelocity(const Vec2& v);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vec2 position() const;
    float rotation() const;  // degrees

    void AddForce(const Vec2& v, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(const Vec2& v, const Vec2& worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    physics2d_detail::BodyState2D& state() const { return *state_; }

private:
    static const bool registered_;
    BodyType2D bodyType_ = BodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    std::uint32_t constraints_ = Freeze2DNone;
    std::unique_ptr<physics2d_detail::BodyState2D> state_;
};

}  // namespace eng
