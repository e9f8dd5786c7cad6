// 2D colliders in the x-y plane: box, circle and convex polygon, solid or trigger. A collider rides the
// nearest RigidBody2D on its object or above; without one it is static.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace eng {

class RigidBody2D;

namespace physics2d_detail {
struct ColliderState2D;
}  // namespace physics2d_detail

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

}  // namespace eng
