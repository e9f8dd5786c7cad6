// What OnCollisionEnter2D/Stay2D/Exit2D receive: the other side of the contact, seen from the receiving
// side (normals from the other collider towards this one, velocity the other's minus this one's).
#pragma once

#include <vector>

#include "engine/core/math/Vector.h"

namespace eng {

class Collider2D;
class RigidBody2D;
class GameObject;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // from the other collider towards this one
};

struct Collision2D {
    Collider2D* collider = nullptr;        // the other collider
    Collider2D* otherCollider = nullptr;   // this side's collider
    RigidBody2D* rigidbody = nullptr;      // the other's body
    GameObject* gameObject = nullptr;      // the other's body object, or its collider's object
    Vec2 relativeVelocity;                 // other minus this
    std::vector<ContactPoint2D> contacts;  // empty on Exit
};

}  // namespace eng
