// Engine-internal side of the 3D physics: the Bullet world, the per-component state the world keeps,
// the transform sync, the step and the contact bookkeeping. Game code uses Physics.h and the components.
#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math/Quat.h"
#include "engine/core/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"

namespace eng::physics_detail {

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return {float(q.x()), float(q.y()), float(q.z()), float(q.w())}; }

// What a Bullet collision object stands for (its user pointer).
struct ObjectTag {
    enum Kind { StaticCollider, TriggerCollider, Body };
    Kind kind = StaticCollider;
    Collider* collider = nullptr;  // StaticCollider / TriggerCollider
    RigidBody* body = nullptr;     // Body, or the body a trigger collider rides with
};

struct ColliderState {
    bool registered = false;    // enabled on an active object: part of the world
    bool dirty = true;          // attachment or shape to rebuild at the next sync
    RigidBody* body = nullptr;  // attached body (in the world)
    std::unique_ptr<btCollisionShape> shape;
    Vec3 shapeScale{1, 1, 1};
    // Own collision object: static colliders and every trigger. Solid colliders of a body live in its compound.
    std::unique_ptr<btCollisionObject> object;
    ObjectTag tag;
    int childIndex = -1;                                   // in the body's compound
    btTransform localToBody = btTransform::getIdentity();  // trigger riders and compound children
    std::uint64_t signature = 0;                           // sum of versions up the parent chain when last pushed
    int layer = 0;                                         // as last seen by the step, to notice layer changes
    const Transform* t = nullptr;  // the collider's transform, cached for the sync's quick check
    bool warnedConcave = false;
};

struct WheelState;

struct BodyState {
    bool registered = false;
    bool dirty = true;  // compound or mass to rebuild
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    struct MotionState;
    std::unique_ptr<btMotionState> motion;
    ObjectTag tag;
    std::vector<Collider*> solids;    // compound children, child index order
    std::vector<Collider*> triggers;  // trigger colliders riding with the body
    std::vector<Wheel*> wheels;
    std::unique_ptr<btVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    bool vehicleDirty = false;
    bool comSet = false;
    Vec3 com;  // local, scale applied when used
    std::uint64_t signature = 0;
    const Transform* t = nullptr;                            // cached for the sync's quick check
    btTransform previousFrame = btTransform::getIdentity();  // body frame before the last step (interpolation)
    Vec3 pendingAngularAccel;                                // Acceleration-mode torques, added as velocity at the step
    Vec3 preStepVelocity;
    bool inBtWorld = false;
    bool direct = false;  // the single solid collider's own shape is the body's shape
};

struct WheelState {
    bool registered = false;
    RigidBody* body = nullptr;
    int index = -1;
    Collider* groundCollider = nullptr;
};

// The Bullet world, created on first use and dropped by the reset between tests.
btDiscreteDynamicsWorld* BtWorld();
bool HasWorld();
// Nearest body in the world on the collider's object or an ancestor.
RigidBody* FindBody(const Collider* c);

void Register(Collider* c);
void Unregister(Collider* c);
void MarkDirty(Collider* c);
void Register(RigidBody* b);
void Unregister(RigidBody* b);
void MarkDirty(RigidBody* b);
void Register(Wheel* w);
void Unregister(Wheel* w);
void MarkVehicleDirty(RigidBody* b);

// Transform writes and pending rebuilds into the world. Cheap when nothing changed.
void Sync();

// Collider world frame (transform pose, centre offset applied) and the absolute lossy scale.
btTransform ColliderWorldTransform(const Collider* c);
Vec3 AbsScale(const Transform* t);
// Body frame: the transform pose moved to the centre of mass.
btTransform BodyWorldTransform(const RigidBody* b);
// The collider a Bullet hit stands for (child index for compounds).
Collider* ColliderOf(const btCollisionObject* obj, int childIndex);
bool LayersCollide(int a, int b);
const std::vector<Collider*>& Colliders();
const std::vector<RigidBody*>& Bodies();

// Ray against one collider (frame and shape given), filtering the start-inside case.
bool RayAgainst(const Collider* c, const btTransform& frame, const btCollisionShape& shape, const btVector3& from,
                const btVector3& to, float& fraction, btVector3& normal);
// Exact ray against box, sphere and capsule colliders (Bullet's convex ray test is approximate on large
// shapes): updates fraction and normal from the collider's current frame; false when it misses or the
// ray starts inside. Other shapes keep Bullet's answer.
bool RefineRay(const Collider* c, const btVector3& from, const btVector3& to, float& fraction, btVector3& normal);
bool ContainsPoint(const Collider* c, const btTransform& frame, const btCollisionShape& shape, const Vec3& p);
// The one collider a broadphase proxy stands for when it can be tested exactly without Bullet's
// narrow phase (boxes, spheres and capsules on their own object or as a body's only shape), or null.
Collider* AnalyticCollider(const btBroadphaseProxy* proxy);

}  // namespace eng::physics_detail
