// What OnCollisionEnter/Stay/Exit receive: the other side of the contact and how the two met. Every
// value is seen from the receiving side: normals point from the other collider towards this one and the
// relative velocity is the other's velocity minus this one's (before the step resolved the hit, on Enter).
#pragma once

#include <vector>

#include "engine/core/math/Vector.h"

namespace eng {

class Collider;
class RigidBody;
class GameObject;
class Transform;

struct ContactPoint {
    Vec3 point;
    Vec3 normal;              // from the other collider towards this one
    float separation = 0.0f;  // negative while penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;      // the other collider
    RigidBody* rigidbody = nullptr;    // its attached body, if any
    GameObject* gameObject = nullptr;  // the body's object when there is a body, else the collider's
    Transform* transform = nullptr;
    Vec3 relativeVelocity;
    Vec3 impulse;                        // total impulse the step applied to this side
    std::vector<ContactPoint> contacts;  // empty on Exit
};

}  // namespace eng
