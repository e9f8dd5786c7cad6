// 2D physics over Box2D, in the x-y plane: bodies, box and circle colliders, triggers, forces, contacts
// and the two queries the game uses. Layers and the collision matrix are the 3D world's (Physics.h).
// Transform writes (position, z rotation) move bodies before the next step or query; after each step
// bodies write their x, y and z rotation back.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"
#include "engine/physics/Physics.h"

namespace eng {

class Collider2D;
class RigidBody2D;
class GameObject;

namespace physics2d_detail {
struct ColliderState2D;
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

struct RaycastHit2D {
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;
    Collider2D* collider = nullptr;
    RigidBody2D* rigidbody = nullptr;
};

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // from the other collider towards this one
};

struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // this side's collider
    RigidBody2D* rigidbody = nullptr;     // the other's body
    GameObject* gameObject = nullptr;     // the other's body object, or its collider's object
    Vec2 relativeVelocity;                // other minus this
    std::vector<ContactPoint2D> contacts; // empty on Exit
};

class Physics2D {
public:
    static void SetGravity(const Vec2& g);
    static Vec2 Gravity();
    // First hit along the ray; a ray starting inside a collider does not hit it.
    static std::optional<RaycastHit2D> Raycast(const Vec2& origin, const Vec2& direction,
                                               float distance = Physics::kMaxDistance,
                                               std::uint32_t mask = Layers::kDefaultQuery,
                                               QueryTriggers triggers = QueryTriggers::Collide);
    // First collider (creation order) touching the circle, or none.
    static Collider2D* OverlapCircle(const Vec2& center, float radius, std::uint32_t mask = Layers::kDefaultQuery,
                                     QueryTriggers triggers = QueryTriggers::Collide);
    static void OverlapCircleAll(std::vector<Collider2D*>& out, const Vec2& center, float radius,
                                 std::uint32_t mask = Layers::kDefaultQuery,
                                 QueryTriggers triggers = QueryTriggers::Collide);
    static void SyncTransforms();
    static int BodyCount();
    static int ColliderCount();
    // Bodies inside the Box2D world (one per RigidBody2D plus one per static collider).
    static int WorldBodyCount();
};

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool on);
    Vec2 offset() const { return offset_; }
    void SetOffset(const Vec2& o);
    RigidBody2D* attachedBody() const;

    void OnEnable() override;
    void OnDisable() override;

    physics2d_detail::ColliderState2D& state() const { return *state_; }

protected:
    void Changed();

private:
    static const bool registered_;
    bool isTrigger_ = false;
    Vec2 offset_;
    std::unique_ptr<physics2d_detail::ColliderState2D> state_;
};

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(const Vec2& s);

private:
    static const bool registered_;
    Vec2 size_{1, 1};
};

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);

private:
    static const bool registered_;
    float radius_ = 0.5f;
};

// A convex polygon of at most 8 points (Box2D's limit), in the object's local space around the offset.
class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

private:
    static const bool registered_;
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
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
