// 2D physics over Box2D, in the x-y plane: gravity and the two queries the game uses. Layers and the
// collision matrix are the 3D world's (Physics.h). Including this brings the whole 2D side: colliders,
// bodies and what contact callbacks receive.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/RigidBody2D.h"

namespace eng {

struct RaycastHit2D {
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;
    Collider2D* collider = nullptr;
    RigidBody2D* rigidbody = nullptr;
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

}  // namespace eng
