// Colliders: the shapes of the 3D world. A collider belongs to the nearest RigidBody on its object or an
// ancestor (one compound body); without one it is static level geometry. Sizes scale with the transform.
// Changing a size, a centre or the trigger flag at run time takes effect before the next step or query.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector.h"
#include "engine/physics/Physics.h"

class btCollisionShape;
class btCollisionObject;

namespace eng {

class RigidBody;

namespace physics_detail {

struct ColliderState;
}  // namespace physics_detail

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vec3 center() const { return center_; }
    void SetCenter(const Vec3& c);
    // How much of its speed a body keeps off this surface, 0 to 1; two surfaces meeting multiply theirs,
    // so a bouncy ball keeps its own bounce off walls of 1 and none off the default 0. Read from content.
    float bounciness() const { return bounciness_; }

    // The body this collider moves with (nearest enabled RigidBody on its object or an ancestor).
    RigidBody* attachedBody() const;
    // World-space box around the collider; empty (zero) while it is not in the world.
    Bounds bounds() const;
    // Against this collider only, with the same start-inside rule as Physics::Raycast.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Physics::kMaxDistance) const;

    void OnEnable() override;
    void OnDisable() override;

    // Engine-internal: the Bullet shape in world units for the current scale, with the collider's own
    // frame relative to the transform (centre offset, scaled).
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vec3& absScale) const = 0;
    // True when `localPoint` (in the collider's own frame, world units) lies inside the shape.
    virtual bool ContainsLocal(const Vec3& localPoint, const btCollisionShape& shape) const = 0;
    physics_detail::ColliderState& state() const { return *state_; }

protected:
    void MarkShapeDirty();

private:
    static const bool registered_;
    bool isTrigger_ = false;
    Vec3 center_;
    float bounciness_ = 0.0f;
    std::unique_ptr<physics_detail::ColliderState> state_;
};

class BoxCollider final : public Collider {
public:
    Vec3 size() const { return size_; }
    void SetSize(const Vec3& s);
    std::unique_ptr<btCollisionShape> BuildShape(const Vec3& absScale) const override;
    bool ContainsLocal(const Vec3& p, const btCollisionShape& shape) const override;

private:
    static const bool registered_;
    Vec3 size_{1, 1, 1};
};

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);
    std::unique_ptr<btCollisionShape> BuildShape(const Vec3& absScale) const override;
    bool ContainsLocal(const Vec3& p, const btCollisionShape& shape) const override;

private:
    static const bool registered_;
    float radius_ = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);
    // Full height, caps included; never less than twice the radius.
    float height() const { return height_; }
    void SetHeight(float h);
    // 0 = x, 1 = y, 2 = z.
    int direction() const { return direction_; }
    void SetDirection(int axis);
    std::unique_ptr<btCollisionShape> BuildShape(const Vec3& absScale) const override;
    bool ContainsLocal(const Vec3& p, const btCollisionShape& shape) const override;

private:
    static const bool registered_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// Level geometry from content (static triangle mesh) or a convex hull of the points (may move with a
// body). A non-convex mesh on a dynamic body is not simulated as such: it is taken as its hull, with a
// warning. Triangles are wound clockwise seen from the front; rays ignore back faces.
class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;
    void SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    bool convex() const { return convex_; }
    void SetConvex(bool convex);
    std::unique_ptr<btCollisionShape> BuildShape(const Vec3& absScale) const override;
    bool ContainsLocal(const Vec3& p, const btCollisionShape& shape) const override;

private:
    static const bool registered_;
    std::vector<Vec3> vertices_;
    std::vector<int> triangles_;
    bool convex_ = false;
};

}  // namespace eng
