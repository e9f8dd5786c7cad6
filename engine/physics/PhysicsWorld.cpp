// The 3D world over Bullet: registration of colliders, bodies and wheels, the transform sync, the fixed
// step with its pose write-back, and the contact bookkeeping that turns Bullet's manifolds into
// Enter/Stay/Exit callbacks.
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsSettings.h"

namespace eng::physics_detail {
namespace {

// A solid contact counts from this separation down (Bullet keeps manifold points a little apart too).
constexpr float kCollisionTouch = 0.01f;
// A pair 0.005 apart counts as a solid contact but not as a trigger touch: triggers need the
// shapes to meet or overlap.
constexpr float kTriggerTouch = 0.0f;

// The user pointer is the ObjectTag kept inside the collider's or body's own state, set by
// MakeOwnObject and RebuildBody. Null for a null object and for one that carries no tag.
const ObjectTag* TagOf(const btCollisionObject* o) {
    return o ? static_cast<const ObjectTag*>(o->getUserPointer()) : nullptr;
}

// Only a body's own object can be dynamic. A trigger riding on a dynamic body has kind
// TriggerCollider and so does not count.
bool Dynamic(const ObjectTag& t) { return t.kind == ObjectTag::Body && t.body && !t.body->isKinematic(); }

// Which pairs of collision objects Bullet may even look at: never two parts of one body, never two
// sides without a body, solid pairs only with a dynamic body on one side.
bool PairAllowed(const ObjectTag& a, const ObjectTag& b) {
    // Triggers carry their body in the tag too, so a body's own trigger never meets its own
    // solids.
    if (a.body && a.body == b.body) return false;
    if (!a.body && !b.body) return false;
    // Trigger pairs skip the dynamic test below, so a kinematic body can enter a static zone,
    // while two kinematic solids or a kinematic and a static one are refused.
    const bool trigger = a.kind == ObjectTag::TriggerCollider || b.kind == ObjectTag::TriggerCollider;
    if (!trigger && !Dynamic(a) && !Dynamic(b)) return false;
    // The tag names a collider for static colliders, triggers and directly simulated bodies. A
    // compound body has none, because its children may sit on different layers.
    if (a.collider && b.collider)
        return LayersCollide(a.collider->gameObject()->layer(), b.collider->gameObject()->layer());
    return true;  // compounds: the layers are checked child by child
}

// Bullet asks this when two bounding boxes start to overlap and then keeps the accepted pair, so a
// later layer change takes effect only through RefreshLayers. Objects without a tag are let
// through.
struct Filter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const ObjectTag* a = TagOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const ObjectTag* b = TagOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return true;
        return PairAllowed(*a, *b);
    }
};

// The layer test for children of compounds, installed as Bullet's global callback in BtWorld.
// RebuildCollider stores the Collider in each shape's user pointer; a shape without one is let
// through.
bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
    auto* a = static_cast<const Collider*>(s0->getUserPointer());
    auto* b = static_cast<const Collider*>(s1->getUserPointer());
    if (!a || !b) return true;
    return LayersCollide(a->gameObject()->layer(), b->gameObject()->layer());
}

// Kinematic bodies read their target from here at each step, so Bullet derives their velocity.
struct KinematicMotion : btMotionState {
    // In the centre-of-mass frame, written by RebuildBody and PushBodyPose. Bullet compares it
    // with the pose of the previous step: a target 0.1 further on with a 0.02 step gives a speed
    // of 5.
    btTransform target = btTransform::getIdentity();
    void getWorldTransform(btTransform& t) const override { t = target; }
    void setWorldTransform(const btTransform&) override {}
};

// The vehicle's suspension rays: solid colliders only, never the vehicle itself. Boxes, spheres and
// capsules are answered exactly at the broadphase, as the scene queries do: Bullet's convex ray test
// misses large shapes now and then (a long road box), and a wheel that misses its road drops the car.
struct VehicleRaycaster : btVehicleRaycaster {
    btCollisionWorld* world = nullptr;
    RigidBody* self = nullptr;
    // ApplyVehicleInputs clears it before the step and castRay adds one entry per wheel, so entry
    // i belongs to the wheel with index i.
    std::vector<Collider*> hits;  // per cast, in wheel order
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        struct Cb : btCollisionWorld::ClosestRayResultCallback {
            RigidBody* self;
            Collider* collider = nullptr;
            Cb(const btVector3& f, const btVector3& t, RigidBody* s) : ClosestRayResultCallback(f, t), self(s) {}
            // Where AnalyticCollider gives a collider, the hit is worked out and recorded right
            // here, and the answer is false so that Bullet's own ray test skips the object.
            // Everything else returns true and comes back through addSingleResult.
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                const ObjectTag* tag = TagOf(obj);
                if (!tag) return false;
                if (tag->kind == ObjectTag::TriggerCollider) return false;
                if (tag->body == self) return false;
                Collider* c = AnalyticCollider(proxy);
                if (!c) return true;
                if (c->isTrigger()) return false;
                float fraction = 0.0f;
                btVector3 normal(0, 1, 0);
                if (RefineRay(c, m_rayFromWorld, m_rayToWorld, fraction, normal))
                    const_cast<Cb*>(this)->Record(c, obj, fraction, normal);
                return false;
            }
            // Reached by shapes not answered in needsCollision. The return value is the fraction
            // Bullet clips the rest of the ray to, so a refused hit returns the old closest
            // fraction and leaves the ray at its length.
            btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
                const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
                Collider* c = ColliderOf(r.m_collisionObject, child);
                if (!c || c->isTrigger()) return m_closestHitFraction;
                float fraction = float(r.m_hitFraction);
                btVector3 normal = normalInWorldSpace
                                       ? r.m_hitNormalLocal
                                       : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
                if (!RefineRay(c, m_rayFromWorld, m_rayToWorld, fraction, normal)) return m_closestHitFraction;
                Record(c, r.m_collisionObject, fraction, normal);
                return m_closestHitFraction;
            }
            // Keeps the nearest hit. Fractions run from 0 at the start to 1 at the end: on a ray
            // from height 1 to height 0, 0.25 is height 0.75. The limit starts at 1, so a hit
            // exactly at the end does not count. Setting m_collisionObject is what makes hasHit
            // true.
            void Record(Collider* c, const btCollisionObject* obj, float fraction, const btVector3& normal) {
                if (fraction >= m_closestHitFraction) return;
                collider = c;
                m_closestHitFraction = fraction;
                m_collisionObject = obj;
                m_hitNormalWorld = normal;
                m_hitPointWorld.setInterpolate3(m_rayFromWorld, m_rayToWorld, fraction);
            }
        } cb(from, to, self);
        world->rayTest(from, to, cb);
        // A miss is stored as null as well; skipping it would shift the entries of the wheels
        // after it.
        hits.push_back(cb.collider);
        // Bullet's vehicle takes a null result as a wheel in the air, so every real hit below has
        // to return some body.
        if (!cb.hasHit()) return nullptr;
        result.m_hitPointInWorld = cb.m_hitPointWorld;
        result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
        result.m_distFraction = cb.m_closestHitFraction;
        // Bullet's vehicle reads the ground as a rigid body: static geometry stands in as the fixed body.
        const ObjectTag* tag = TagOf(cb.m_collisionObject);
        if (tag && tag->kind == ObjectTag::Body) return tag->body->state().rb.get();
        return &btTypedConstraint::getFixedBody();
    }
};

// What one touching pair gathers over a step. impulseOnA is the sum of the normal impulses of its
// counted points, without friction; MakeCollision turns it round when the callback goes to side b.
struct ContactData {
    std::vector<ContactPoint> points;  // seen from a: normals from b towards a
    Vec3 impulseOnA;
    void Clear() {
        points.clear();
        impulseOnA = {};
    }
};
using Contacts = ContactTracker<Collider, ContactData>;
using PairRecord = Contacts::Pair;

// All of the 3D world's shared state. The Bullet pointers are set by the first BtWorld call and
// dropped by ResetAll, so code that may run outside that span checks world first.
struct State {
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    Filter filter;
    std::vector<Collider*> colliders;  // registered, creation order
    // What the sync's quick check reads, packed: rebuilt when the lists change.
    struct Quick {
        const Transform* t;
        // These point into the component's own state, so they always read current values, but they
        // are good only while the component is registered. Every change to the lists must set
        // quickStale.
        const std::uint64_t* signature;
        const bool* dirty;
    };
    std::vector<Quick> quickColliders, quickBodies;
    bool quickStale = true;
    // Needed besides vehicleDirty because a wheel change alters neither the body's dirty flag nor
    // its signature, and Sync's quick check would pass the body over.
    bool vehiclesDirty = false;
    std::vector<RigidBody*> bodies;    // registered, creation order
    std::vector<Wheel*> orphanWheels;  // registered wheels waiting for a body
    bool anyDirty = true;
    // Transform::writeCount as of the last sync. All ones matches no real count at start-up, so
    // the first Sync does its work.
    std::uint64_t lastWrites = ~0ull;
    // Stamps the contacts. Step raises it last, so Collect and Advance, which run afterwards, work
    // with the same number.
    std::uint64_t step = 0;
    Contacts contacts;
    double accumulator = 0.0;  // mirrors the frame loop's fixed-step accumulator
    int stepsThisFrame = 0;
};

// Made on first use and never deleted, so it is still there for code that runs while static
// objects are destroyed.
State& S() {
    static State* s = new State;
    return *s;
}

eng::World::HookToken gStepHook = 0;
eng::World::HookToken gContactHook = 0;

void Step();
void DeliverContacts();
void TrackFrameTime();
void Interpolate();

// Called at static initialisation and again for each new world. The non-zero token guards against
// a second set of hooks, which would step the world twice per fixed step.
void EnsureHooks() {
    if (gStepHook) return;
    // After FixedUpdate: the 3D step first, the 2D step at 10, then 3D contacts at 20 and 2D contacts at 30.
    gStepHook = eng::World::AddHook(
        Phase::FixedPhysics, [] { Step(); }, 0);
    gContactHook = eng::World::AddHook(
        Phase::FixedPhysics, [] { DeliverContacts(); }, 20);
    // Interpolated bodies: our own copy of the fixed-step clock, and the smoothed poses just before drawing.
    eng::World::AddHook(
        Phase::Input, [] { TrackFrameTime(); }, 1000);
    eng::World::AddHook(
        Phase::Render, [] { Interpolate(); }, -1000);
}

// Keeps the list sorted by creation number whatever order things register in: 5 goes between 3 and
// 9, and a component that registers again returns to its old place. Sync, queries and callbacks
// get their stable order from this.
template <class T>
void InsertByCreation(std::vector<T*>& list, T* item) {
    auto it = std::upper_bound(list.begin(), list.end(), item,
                               [](const T* x, const T* y) { return x->creationSeq() < y->creationSeq(); });
    list.insert(it, item);
}

// A cheap stamp of a transform and all its ancestors, compared for equality only. The + 1 makes
// the length of the chain count: versions 4 and 0 give 6, while 4 alone gives 5, so gaining a
// parent at version 0 still shows.
std::uint64_t ChainSignature(const Transform* t) {
    std::uint64_t sum = 0;
    for (; t; t = t->parent()) sum += t->version() + 1;
    return sum;
}

// The nearest registered body on the collider's object or above it. Unregistered bodies are passed
// over, so a collider can belong to one further up; null means it stands in the world by itself.
RigidBody* FindBodyOf(const Collider* c) {
    for (Transform* t = c->transform(); t; t = t->parent()) {
        for (const auto& comp : t->gameObject()->components())
            if (auto* b = dynamic_cast<RigidBody*>(comp.get()); b && b->state().registered) return b;
    }
    return nullptr;
}

// ---- colliders ----

void DropOwnObject(Collider* c) {
    // The world holds a plain pointer to the object, so it has to be taken out before it is freed.
    // Solids that are part of a body have no object of their own and fall through.
    ColliderState& st = c->state();
    if (st.object) {
        S().world->removeCollisionObject(st.object.get());
        st.object.reset();
    }
}

void Detach(Collider* c) {
    ColliderState& st = c->state();
    DropOwnObject(c);
    if (st.body) {
        BodyState& bs = st.body->state();
        std::erase(bs.solids, c);
        std::erase(bs.triggers, c);
        // The body's compound still lists this collider's shape. The mark makes the next sync
        // build a new compound, and Step syncs before it simulates.
        bs.dirty = true;
        st.body = nullptr;
    }
    st.childIndex = -1;
}

// Gives a trigger or a bodiless solid its own object in the world. Needs st.shape built and
// st.body already looked up, since the tag and the flags are taken from them.
void MakeOwnObject(Collider* c) {
    ColliderState& st = c->state();
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(st.shape.get());
    obj->setWorldTransform(ColliderWorldTransform(c));
    st.tag.collider = c;
    st.tag.body = st.body;
    int flags = 0;
    if (c->isTrigger()) {
        st.tag.kind = ObjectTag::TriggerCollider;
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // A trigger on a body moves with it, hence kinematic; one without a body is static.
        // Deactivation is off so the trigger always counts as active and Bullet keeps refreshing
        // its bounding box.
        flags |= st.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        obj->setActivationState(DISABLE_DEACTIVATION);
    } else {
        st.tag.kind = ObjectTag::StaticCollider;
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        // BtWorld turns forced box updates off, so Bullet's refresh in each step skips sleeping
        // objects such as this one. SyncCollider must therefore update the box itself when a
        // static collider is moved.
        obj->setActivationState(ISLAND_SLEEPING);
    }
    obj->setCollisionFlags(flags);
    obj->setRestitution(std::clamp(c->bounciness(), 0.0f, 1.0f));
    obj->setUserPointer(&st.tag);
    // With a filter callback installed Bullet does not look at group and mask, so the decision is
    // left to PairAllowed.
    S().world->addCollisionObject(obj.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    st.object = std::move(obj);
}

// Starts again from nothing: leaves the old body or object, builds the shape for the current scale
// and looks up the owner. A solid with a body only joins its list and marks it dirty, and its
// shape enters the world when SyncBody rebuilds that body.
void RebuildCollider(Collider* c) {
    ColliderState& st = c->state();
    Detach(c);
    st.shapeScale = AbsScale(c->transform());
    st.shape = c->BuildShape(st.shapeScale);
    st.signature = ChainSignature(c->transform());
    if (!st.shape) {
        st.dirty = false;  // nothing to simulate (an empty mesh) until the collider changes
        return;
    }
    st.shape->setUserPointer(c);
    st.body = FindBodyOf(c);
    st.layer = c->gameObject()->layer();
    if (st.body) {
        BodyState& bs = st.body->state();
        (c->isTrigger() ? bs.triggers : bs.solids).push_back(c);
        bs.dirty = true;
        // A trigger stays out of the compound: as an object of its own it can overlap others
        // without pushing them.
        if (c->isTrigger()) MakeOwnObject(c);
    } else {
        MakeOwnObject(c);
    }
    st.signature = ChainSignature(c->transform());
    st.dirty = false;
}

// Does the least that fits the change: nothing if the chain signature is unchanged, a full rebuild
// for a new scale or owner or a dirty mark, otherwise just a new pose.
void SyncCollider(Collider* c) {
    ColliderState& st = c->state();
    const std::uint64_t sig = ChainSignature(c->transform());
    if (!st.dirty && sig == st.signature) return;
    // Scale is built into the shape, and the owner decides whether the collider is a compound
    // child or an object, so neither can be handled by moving something.
    if (!st.dirty) {
        // Moved, rescaled or reparented: rebuild only what changed.
        if (AbsScale(c->transform()) != st.shapeScale || FindBodyOf(c) != st.body) st.dirty = true;
    }
    if (st.dirty) {
        RebuildCollider(c);
        return;
    }
    st.signature = sig;
    const btTransform world = ColliderWorldTransform(c);
    if (st.object) {
        st.object->setWorldTransform(world);
        S().world->updateSingleAabb(st.object.get());
        // PushBodyPose and PullPoses place the trigger from this offset whenever the body moves.
        if (st.body) st.localToBody = BodyWorldTransform(st.body).inverse() * world;
    } else if (st.body && c->transform() != st.body->transform()) {
        // A child object moved inside its body: move the compound child, keep the body.
        const btTransform local = BodyWorldTransform(st.body).inverse() * world;
        // When the whole body moves, the child's local pose comes out the same but for rounding,
        // and must not count as a change. The limit is 1e-6 units of distance; the absolute value
        // of the dot product is taken because q and -q are the same rotation.
        const bool same = (local.getOrigin() - st.localToBody.getOrigin()).length2() < 1e-12f &&
                          std::fabs(std::fabs(local.getRotation().dot(st.localToBody.getRotation())) - 1.0f) < 1e-7f;
        BodyState& bs = st.body->state();
        if (!same && bs.direct) {
            bs.dirty = true;  // no longer at the centre of mass: becomes a compound
        } else if (!same && bs.compound && st.childIndex >= 0 && st.childIndex < bs.compound->getNumChildShapes()) {
            st.localToBody = local;
            // The last argument makes the compound recompute its bounds, without which a child
            // moved outward would stick out of them.
            bs.compound->updateChildTransform(st.childIndex, local, true);
        }
    }
}

// ---- bodies ----

void RemoveBodyFromWorld(RigidBody* b) {
    BodyState& bs = b->state();
    // The vehicle goes first because it points at the Bullet body and is run by the world as an
    // action. The mark gets it rebuilt on the new body. The rb itself stays allocated here; the
    // callers replace or free it.
    if (bs.vehicle) {
        S().world->removeAction(bs.vehicle.get());
        bs.vehicle.reset();
        bs.raycaster.reset();
        bs.vehicleDirty = true;
    }
    if (bs.rb && bs.inBtWorld) S().world->removeRigidBody(bs.rb.get());
    bs.inBtWorld = false;
}

Vec3 AutoCenterOfMass(RigidBody* b) {
    // Volume-weighted middle of the solid colliders, in the body object's local space.
    Transform* t = b->transform();
    Vec3 sum;
    float weight = 0.0f;
    for (Collider* c : b->state().solids) {
        btVector3 mn, mx;
        c->state().shape->getAabb(btTransform::getIdentity(), mn, mx);
        const btVector3 e = mx - mn;
        // The weight is the volume of the shape's bounds, not of the shape itself. Volume 2 at x =
        // 0 and volume 1 at x = 3 give (0 * 2 + 3 * 1) / 3 = 1. The floor lets flat shapes count
        // and keeps the sum above zero.
        const float w = std::max(1e-6f, float(e.x() * e.y() * e.z()));
        const Vec3 centre = FromBt(ColliderWorldTransform(c).getOrigin());
        sum += t->InverseTransformPoint(centre) * w;
        weight += w;
    }
    return weight > 0.0f ? sum / weight : Vec3{};
}

// Builds a new Bullet body from the component's settings and its current solids. Velocity and
// sleep are read from the old one first and put back at the end, so adding a collider in flight
// does not stop the body.
void RebuildBody(RigidBody* b) {
    BodyState& bs = b->state();
    btVector3 linVel(0, 0, 0), angVel(0, 0, 0);
    bool wasAwake = true;
    if (bs.rb) {
        linVel = bs.rb->getLinearVelocity();
        angVel = bs.rb->getAngularVelocity();
        wasAwake = bs.rb->isActive();
    }
    RemoveBodyFromWorld(b);
    // Has to be settled before the frame is taken: Bullet puts the centre of mass at a body's
    // origin, and BodyWorldTransform uses com to find that point.
    if (!bs.comSet) bs.com = AutoCenterOfMass(b);
    const btTransform frame = BodyWorldTransform(b);
    const btTransform inv = frame.inverse();

    bs.compound = std::make_unique<btCompoundShape>(true, int(bs.solids.size()));
    for (std::size_t i = 0; i < bs.solids.size(); ++i) {
        Collider* c = bs.solids[i];
        ColliderState& cs = c->state();
        // Bullet cannot simulate a moving triangle mesh, so the collider itself is switched to
        // convex and gets a new shape. The warning comes once per collider, however often the body
        // is rebuilt.
        if (!b->isKinematic() && dynamic_cast<MeshCollider*>(c) && !static_cast<MeshCollider*>(c)->convex()) {
            if (!cs.warnedConcave) {
                Log::Warning("A non-convex MeshCollider on a dynamic body is simulated as its convex hull", c);
                cs.warnedConcave = true;
            }
            static_cast<MeshCollider*>(c)->SetConvex(true);
            cs.shape = c->BuildShape(cs.shapeScale);
            cs.shape->setUserPointer(c);
            // The shape is already up to date. A mark left standing would make the next sync
            // detach the collider and rebuild this body again.
            c->state().dirty = false;
        }
        cs.localToBody = inv * ColliderWorldTransform(c);
        // The child index must equal the position in solids: ColliderOf turns Bullet's child index
        // back into a collider that way.
        cs.childIndex = int(i);
        bs.compound->addChildShape(cs.localToBody, cs.shape.get());
        cs.signature = ChainSignature(c->transform());
    }
    for (Collider* c : bs.triggers) {
        c->state().localToBody = inv * ColliderWorldTransform(c);
        c->state().tag.body = b;
    }

    // Bullet reads mass 0 as a body that forces cannot move, which suits a kinematic one. The
    // floor keeps a dynamic body with mass 0 from turning into that.
    const float mass = b->isKinematic() ? 0.0f : std::max(1e-4f, b->mass());
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) {
        if (bs.solids.empty()) {
            // With no solids there is no shape to work from, and zero inertia would stop the body
            // from ever turning. This is the value of a solid sphere of radius 0.5: mass 10 gives
            // 10 * 0.4 * 0.25 = 1 on each axis.
            inertia = btVector3(mass, mass, mass) * 0.4f * 0.25f;
        } else {
            bs.compound->calculateLocalInertia(mass, inertia);
        }
    }
    if (b->isKinematic()) {
        auto motion = std::make_unique<KinematicMotion>();
        motion->target = frame;
        bs.motion = std::move(motion);
    } else {
        bs.motion.reset();
    }
    // One convex collider at the centre of mass is simulated as itself: cheaper, and Bullet only runs
    // continuous collision for convex shapes.
    bs.direct = false;
    btCollisionShape* shape = bs.compound.get();
    if (bs.solids.size() == 1) {
        btCollisionShape* only = bs.solids[0]->state().shape.get();
        const btTransform& local = bs.solids[0]->state().localToBody;
        // No offset and no rotation against the centre-of-mass frame. A quaternion w of 1 or -1
        // both mean no rotation, hence the absolute value.
        const bool centred =
            local.getOrigin().length2() < 1e-10f && std::fabs(std::fabs(local.getRotation().getW()) - 1.0f) < 1e-6f;
        if (centred && only->isConvex()) {
            bs.direct = true;
            shape = only;
            if (mass > 0.0f) only->calculateLocalInertia(mass, inertia);
        }
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, bs.motion.get(), shape, inertia);
    info.m_startWorldTransform = frame;
    info.m_friction = 0.6f;
    info.m_restitution = 0.0f;
    // A Bullet body has one restitution for all its shapes, so the bounciest solid decides: 0.2
    // and 0.7 give 0.7.
    for (Collider* c : bs.solids)
        info.m_restitution = std::max(info.m_restitution, std::clamp(c->bounciness(), 0.0f, 1.0f));
    info.m_linearDamping = 0.0f;  // drag is ours (see Step)
    info.m_angularDamping = 0.0f;
    bs.rb = std::make_unique<btRigidBody>(info);
    bs.rb->setWorldTransform(frame);
    bs.rb->setInterpolationWorldTransform(frame);
    bs.tag.kind = ObjectTag::Body;
    bs.tag.body = b;
    // Naming the single collider lets PairAllowed test its layer at the broadphase. For a compound
    // it stays null and ChildPairAllowed does the test.
    bs.tag.collider = bs.direct ? bs.solids[0] : nullptr;
    bs.rb->setUserPointer(&bs.tag);
    int flags = bs.rb->getCollisionFlags();
    if (b->isKinematic()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        bs.rb->setActivationState(DISABLE_DEACTIVATION);
    }
    bs.rb->setCollisionFlags(flags);
    // Has to come before addRigidBody, which gives the world's gravity to each dynamic body that
    // lacks this flag.
    if (!b->useGravity()) bs.rb->setFlags(bs.rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // A factor of 0 cancels all movement along that axis: FreezePositionY alone gives (1, 0, 1).
    const std::uint32_t k = b->constraints();
    bs.rb->setLinearFactor(
        btVector3((k & FreezePositionX) ? 0 : 1, (k & FreezePositionY) ? 0 : 1, (k & FreezePositionZ) ? 0 : 1));
    bs.rb->setAngularFactor(
        btVector3((k & FreezeRotationX) ? 0 : 1, (k & FreezeRotationY) ? 0 : 1, (k & FreezeRotationZ) ? 0 : 1));
    if (b->collisionDetection() == CollisionDetection::Continuous) {
        btVector3 mn, mx;
        shape->getAabb(btTransform::getIdentity(), mn, mx);
        // Half extents. A shape of 2 x 0.4 x 1 has 0.2 as its smallest, so the sweep starts once a
        // step moves it more than 0.1, and it uses a sphere of radius 0.18 that stays within the
        // thinnest side.
        const btVector3 e = (mx - mn) * 0.5f;
        const float smallest = std::max(0.01f, float(std::min({e.x(), e.y(), e.z()})));
        bs.rb->setCcdMotionThreshold(smallest * 0.5f);
        bs.rb->setCcdSweptSphereRadius(smallest * 0.9f);
    }
    S().world->addRigidBody(bs.rb.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    bs.inBtWorld = true;
    bs.rb->setGravity(b->useGravity() ? ToBt(Settings().gravity) : btVector3(0, 0, 0));
    // Only for dynamic bodies: Bullet works out a kinematic body's velocity from its motion. Sleep
    // is restored too, so that a rebuild alone does not wake a resting body.
    if (!b->isKinematic()) {
        bs.rb->setLinearVelocity(linVel);
        bs.rb->setAngularVelocity(angVel);
        if (!wasAwake) bs.rb->setActivationState(ISLAND_SLEEPING);
    }
    for (Collider* c : bs.triggers) {
        if (!c->state().object) continue;
        c->state().object->setWorldTransform(frame * c->state().localToBody);
        S().world->updateSingleAabb(c->state().object.get());
    }
    bs.signature = ChainSignature(b->transform());
    bs.dirty = false;
    // Also covers wheels that were waiting without a vehicle, for which RemoveBodyFromWorld sets
    // no mark. SyncBody looks at the flag right after this.
    if (!bs.wheels.empty()) bs.vehicleDirty = true;
}

void PushBodyPose(RigidBody* b) {
    BodyState& bs = b->state();
    const btTransform frame = BodyWorldTransform(b);
    // The interpolation pose is left alone for a kinematic body: Bullet takes the velocity from
    // the gap between it and the target, and would find none if both were moved.
    if (b->isKinematic()) {
        static_cast<KinematicMotion*>(bs.motion.get())->target = frame;
        bs.rb->setWorldTransform(frame);
    } else {
        // For a dynamic body a written transform is a teleport: both poses jump, the velocity is
        // kept, and the body is woken because it may have lost its support.
        bs.rb->setWorldTransform(frame);
        bs.rb->setInterpolationWorldTransform(frame);
        bs.rb->activate(true);
    }
    S().world->updateSingleAabb(bs.rb.get());
    for (Collider* c : bs.triggers) {
        if (!c->state().object) continue;
        c->state().object->setWorldTransform(frame * c->state().localToBody);
        S().world->updateSingleAabb(c->state().object.get());
    }
}

// Replaces the vehicle with one that fits the current wheels. With no wheels, or on a kinematic
// body, it only removes the old one. Needs bs.rb, which is why SyncBody builds the body first.
void RebuildVehicle(RigidBody* b) {
    BodyState& bs = b->state();
    bs.vehicleDirty = false;
    if (bs.vehicle) {
        S().world->removeAction(bs.vehicle.get());
        bs.vehicle.reset();
        bs.raycaster.reset();
    }
    if (bs.wheels.empty() || !bs.rb || b->isKinematic()) return;
    auto ray = std::make_unique<VehicleRaycaster>();
    ray->world = S().world.get();
    ray->self = b;
    btRaycastVehicle::btVehicleTuning tuning;
    bs.vehicle = std::make_unique<btRaycastVehicle>(tuning, bs.rb.get(), ray.get());
    bs.raycaster = std::move(ray);
    bs.vehicle->setCoordinateSystem(0, 1, 2);
    // Wheel inputs do not wake a body, so a chassis that fell asleep would no longer answer to
    // torque or steering.
    bs.rb->setActivationState(DISABLE_DEACTIVATION);
    // Bullet wants the wheel mounts relative to the chassis body, whose origin is the centre of
    // mass and not the object's position.
    const btTransform inv = bs.rb->getWorldTransform().inverse();
    const float mass = std::max(1e-4f, b->mass());
    for (std::size_t i = 0; i < bs.wheels.size(); ++i) {
        Wheel* w = bs.wheels[i];
        const Vec3 top = w->transform()->TransformPoint(w->center());
        btWheelInfo& info = bs.vehicle->addWheel(inv * ToBt(top), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                                 std::max(0.0f, w->suspensionDistance()), w->radius(), tuning, false);
        // Bullet multiplies the suspension force by the chassis mass, so dividing here keeps
        // spring and damper in plain force units. Spring 20000 on mass 1000 gives stiffness 20,
        // and 0.1 of compression pushes with 20 * 0.1 * 1000 = 2000.
        info.m_suspensionStiffness = w->suspensionSpring() / mass;
        info.m_wheelsDampingCompression = w->suspensionDamper() / mass;
        info.m_wheelsDampingRelaxation = w->suspensionDamper() / mass;
        // Bullet takes this one in centimetres: 0.3 becomes 30.
        info.m_maxSuspensionTravelCm = std::max(0.0f, w->suspensionDistance()) * 100.0f;
        info.m_maxSuspensionForce = 1e9f;
        info.m_frictionSlip = w->friction();
        info.m_rollInfluence = 0.1f;
        w->state().index = int(i);
    }
    bs.vehicle->resetSuspension();
    S().world->addAction(bs.vehicle.get());
}

// The body comes before its vehicle, since a rebuild replaces the rb the vehicle must point at. A
// body that was only moved keeps its rb and gets the new pose.
void SyncBody(RigidBody* b) {
    BodyState& bs = b->state();
    if (bs.dirty || !bs.rb) {
        RebuildBody(b);
    } else {
        const std::uint64_t sig = ChainSignature(b->transform());
        if (sig != bs.signature) {
            bs.signature = sig;
            PushBodyPose(b);
        }
    }
    if (bs.vehicleDirty) RebuildVehicle(b);
}

// ---- step ----

void PullPoses() {
    State& s = S();
    // Writing poses raises the write count too. If no outside write was pending, the new count is
    // taken over at the end so the next Sync can return early; if one was, the old count stays and
    // that write is still noticed.
    const bool clean = s.lastWrites == Transform::writeCount();
    for (RigidBody* b : s.bodies) {
        BodyState& bs = b->state();
        if (!bs.rb || b->isKinematic() || !bs.rb->isActive()) continue;
        const btTransform& frame = bs.rb->getWorldTransform();
        const Quat rot = FromBt(frame.getRotation()).Normalized();
        // The reverse of BodyWorldTransform. With com (0, 0.5, 0), scale 2 and no rotation, a
        // frame at height 3 puts the object at height 2.
        const Vec3 comWorld = rot * Vec3::Scale(bs.com, b->transform()->lossyScale());
        b->transform()->SetPositionAndRotation(FromBt(frame.getOrigin()) - comWorld, rot);
        // Taking the new signature marks this write as the simulation's own. Otherwise the next
        // sync would see a teleport, and wake and push the body again.
        bs.signature = ChainSignature(b->transform());
        for (Collider* c : bs.solids) c->state().signature = ChainSignature(c->transform());
        for (Collider* c : bs.triggers) {
            ColliderState& cs = c->state();
            cs.signature = ChainSignature(c->transform());
            if (cs.object) {
                // A trigger on a body is a separate Bullet object and does not follow by itself,
                // unlike the solids in the compound.
                cs.object->setWorldTransform(frame * cs.localToBody);
                s.world->updateSingleAabb(cs.object.get());
            }
        }
    }
    if (clean) s.lastWrites = Transform::writeCount();
}

void ApplyVehicleInputs(RigidBody* b, float dt) {
    BodyState& bs = b->state();
    if (!bs.vehicle) return;
    static_cast<VehicleRaycaster*>(bs.raycaster.get())->hits.clear();
    for (Wheel* w : bs.wheels) {
        const int i = w->state().index;
        // The index is -1 between a wheel change and the vehicle's rebuild; such a wheel gets no
        // input.
        if (i < 0 || i >= bs.vehicle->getNumWheels()) continue;
        const float r = std::max(0.01f, w->radius());
        bs.vehicle->setSteeringValue(w->steerAngle() * float(SIMD_PI / 180.0), i);
        // Torque over radius is the force at the tread: 300 on a radius of 0.3 gives 1000. The
        // brake is an impulse limit for one step in Bullet, hence the extra dt: 600 / 0.3 * 0.02 =
        // 40.
        bs.vehicle->applyEngineForce(w->motorTorque() / r, i);
        bs.vehicle->setBrake(w->brakeTorque() / r * dt, i);
    }
}

void ReadVehicleHits(RigidBody* b) {
    BodyState& bs = b->state();
    if (!bs.vehicle) return;
    auto* ray = static_cast<VehicleRaycaster*>(bs.raycaster.get());
    for (Wheel* w : bs.wheels) {
        const int i = w->state().index;
        // Cleared first, so a wheel that left the ground or has no valid index reads null instead
        // of the last step's collider.
        w->state().groundCollider = nullptr;
        if (i < 0 || i >= int(ray->hits.size())) continue;
        if (bs.vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact) w->state().groundCollider = ray->hits[i];
    }
}

// Bullet keeps the pairs it has already accepted; a layer change makes it look at the object's pairs again.
void RefreshLayers() {
    State& s = S();
    for (Collider* c : s.colliders) {
        ColliderState& st = c->state();
        const int layer = c->gameObject()->layer();
        if (layer == st.layer) continue;
        st.layer = layer;
        // A solid inside a body has no object of its own, so the whole body is looked at again.
        // Step calls this after Sync, when the owners are up to date.
        btCollisionObject* obj = st.object ? st.object.get() : (st.body ? st.body->state().rb.get() : nullptr);
        if (obj && obj->getBroadphaseHandle()) s.world->refreshBroadphaseProxy(obj);
    }
}

void Step() {
    State& s = S();
    // Counted before the early return below, because the frame loop spends this time whether or
    // not there is anything to simulate.
    s.accumulator -= Time::FixedStep();
    ++s.stepsThisFrame;
    if (!s.world || (s.colliders.empty() && s.bodies.empty())) return;
    const float dt = Time::FixedStep();
    Sync();
    RefreshLayers();
    for (RigidBody* b : s.bodies) {
        BodyState& bs = b->state();
        if (!bs.rb) continue;
        if (!b->isKinematic()) {
            btVector3 v = bs.rb->getLinearVelocity();
            btVector3 w = bs.rb->getAngularVelocity();
            const bool awake = bs.rb->isActive();
            // Drag 0.5 with a 0.02 step leaves 0.99 of the speed. The clamp matters from drag 50
            // up, where the factor would turn negative and send the body backwards.
            if (b->drag() > 0.0f) v *= std::max(0.0f, 1.0f - b->drag() * dt);
            if (b->angularDrag() > 0.0f) w *= std::max(0.0f, 1.0f - b->angularDrag() * dt);
            if (bs.pendingAngularAccel != Vec3{}) {
                // The angular factor keeps frozen rotation axes still. The acceleration is used
                // for one step and then cleared, and it wakes a sleeping body so that the new
                // velocity is applied.
                w += ToBt(bs.pendingAngularAccel) * dt * bs.rb->getAngularFactor();
                bs.pendingAngularAccel = {};
                bs.rb->activate(true);
            }
            if (awake || bs.rb->isActive()) {
                bs.rb->setLinearVelocity(v);
                bs.rb->setAngularVelocity(w);
            }
            // Taken after drag and before the solver: once the step has run, the impact has
            // already changed the velocity, and an Enter callback needs the speed at which the two
            // met.
            bs.preStepVelocity = FromBt(bs.rb->getLinearVelocity());
        } else {
            bs.preStepVelocity = FromBt(bs.rb->getLinearVelocity());
        }
        ApplyVehicleInputs(b, dt);
    }
    // The start pose for Interpolate. Taken after Sync, so a teleported body does not slide across
    // the gap on screen.
    for (RigidBody* b : s.bodies)
        if (b->state().rb) b->state().previousFrame = b->state().rb->getWorldTransform();
    // With 0 sub-steps Bullet advances by exactly dt once and keeps no clock of its own; the frame
    // loop already hands out fixed steps.
    s.world->stepSimulation(dt, 0, dt);
    // Queries after the step must see where bodies ended up, not where the step started.
    s.world->updateAabbs();
    for (RigidBody* b : s.bodies) ReadVehicleHits(b);
    PullPoses();
    ++s.step;
}

// Adds the frame's time to what Step takes away, leaving the part of a step not yet simulated.
// After 8 or more steps only the remainder is kept: 0.05 with a step of 0.02 becomes 0.01. At time
// scale 0 nothing is added.
void TrackFrameTime() {
    State& s = S();
    if (s.stepsThisFrame >= 8) s.accumulator = std::fmod(s.accumulator, double(Time::FixedStep()));
    s.stepsThisFrame = 0;
    if (Time::Scale() > 0.0f) s.accumulator += Time::Delta();
}

void Interpolate() {
    State& s = S();
    if (!s.world) return;
    const double step = Time::FixedStep();
    // How far drawing is between the last two simulated poses: 0.005 left over from a 0.02 step
    // gives 0.25. The picture therefore trails the simulation by up to one step.
    const float alpha = float(std::clamp(s.accumulator / step, 0.0, 1.0));
    const bool clean = s.lastWrites == Transform::writeCount();
    for (RigidBody* b : s.bodies) {
        BodyState& bs = b->state();
        if (b->interpolation() != Interpolation::Interpolate || !bs.rb || b->isKinematic() || !bs.rb->isActive())
            continue;
        const btTransform& cur = bs.rb->getWorldTransform();
        const btVector3 pos = bs.previousFrame.getOrigin().lerp(cur.getOrigin(), alpha);
        const Quat rot = FromBt(bs.previousFrame.getRotation().slerp(cur.getRotation(), alpha)).Normalized();
        const Vec3 comWorld = rot * Vec3::Scale(bs.com, b->transform()->lossyScale());
        b->transform()->SetPositionAndRotation(FromBt(pos) - comWorld, rot);
        // The shown pose is not a teleport: the next step goes on from the simulated one.
        bs.signature = ChainSignature(b->transform());
        for (Collider* c : bs.solids) c->state().signature = ChainSignature(c->transform());
        for (Collider* c : bs.triggers) c->state().signature = ChainSignature(c->transform());
    }
    if (clean) s.lastWrites = Transform::writeCount();
}

// ---- contacts ----

bool PairStillValid(const PairRecord& p) {
    if (!LayersCollide(p.a->gameObject()->layer(), p.b->gameObject()->layer())) return false;
    RigidBody* ba = p.a->state().body;
    RigidBody* bb = p.b->state().body;
    if (p.trigger) return ba || bb;
    return (ba && !ba->isKinematic()) || (bb && !bb->isKinematic());
}

// The collider a narrow-phase result names: the one its shape stands for, else (a triangle of a mesh)
// the nearest enclosing shape's, else the object's.
Collider* ResultCollider(const btCollisionObjectWrapper* w, int index) {
    for (const btCollisionObjectWrapper* p = w; p; p = p->m_parent)
        if (auto* c = static_cast<Collider*>(p->getCollisionShape()->getUserPointer())) return c;
    return ColliderOf(w->getCollisionObject(), index);
}

struct TriggerTouches : btCollisionWorld::ContactResultCallback {
    std::vector<std::pair<Collider*, Collider*>>* out = nullptr;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > kTriggerTouch) return 0;
        Collider* c0 = ResultCollider(w0, index0);
        Collider* c1 = ResultCollider(w1, index1);
        if (!c0 || !c1 || c0 == c1 || (!c0->isTrigger() && !c1->isTrigger())) return 0;
        // Bullet may report a pair either way round. Putting the older collider first makes both
        // forms equal, so the unique pass in CollectTriggers can drop the repeats.
        if (c1->creationSeq() < c0->creationSeq()) std::swap(c0, c1);
        out->emplace_back(c0, c1);
        return 0;
    }
};

// Whether a trigger touches a collider is asked afresh every step of the two shapes where they stand,
// never read from Bullet's cached contact points: those carry a history (the pair's manifold, the narrow
// phase's cached search direction) that the rest of the world reshapes, as the broadphase drops stale
// pairs a few at a time across all pairs. A zone would then lose a body standing inside it, or not, by
// what else the level holds. Pairs are touched in creation order, so a step's Enters come in the same
// order whatever order Bullet keeps its pairs in.
void CollectTriggers() {
    State& s = S();
    std::vector<std::pair<Collider*, Collider*>> touching;
    TriggerTouches cb;
    cb.out = &touching;
    // These pairs have already passed the Filter, but only their boxes are known to overlap;
    // contactPairTest then asks the shapes themselves.
    btBroadphasePairArray& pairs = s.world->getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* o0 = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        const ObjectTag* t0 = TagOf(o0);
        const ObjectTag* t1 = TagOf(o1);
        if (!t0 || !t1) continue;
        if (t0->kind != ObjectTag::TriggerCollider && t1->kind != ObjectTag::TriggerCollider) continue;
        s.world->contactPairTest(o0, o1, cb);
    }
    std::sort(touching.begin(), touching.end(), [](const auto& x, const auto& y) {
        return std::pair(x.first->creationSeq(), x.second->creationSeq()) <
               std::pair(y.first->creationSeq(), y.second->creationSeq());
    });
    // A pair appears once per contact point. The sort puts equal entries side by side, as unique
    // requires, so each pair is touched once per step.
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    for (const auto& [a, b] : touching) s.contacts.Touch(a, b, true, s.step);
}

void Collect() {
    State& s = S();
    CollectTriggers();
    const int n = s.dispatcher->getNumManifolds();
    for (int m = 0; m < n; ++m) {
        btPersistentManifold* man = s.dispatcher->getManifoldByIndexInternal(m);
        const int points = man->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = man->getBody0();
        const btCollisionObject* o1 = man->getBody1();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = man->getContactPoint(j);
            Collider* c0 = ColliderOf(o0, pt.m_index0);
            Collider* c1 = ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            if (c0->isTrigger() || c1->isTrigger()) continue;  // CollectTriggers has them
            if (pt.getDistance() > kCollisionTouch) continue;
            PairRecord* rec = &s.contacts.Touch(c0, c1, false, s.step);
            // Bullet's normal points from body1 towards body0.
            const bool swap = rec->a != c0;
            Vec3 normal = FromBt(pt.m_normalWorldOnB);
            Vec3 point = FromBt(pt.getPositionWorldOnB());
            if (swap) normal = -normal;
            else point = FromBt(pt.getPositionWorldOnA());
            rec->points.push_back({point, normal, float(pt.getDistance()), rec->a, rec->b});
            rec->impulseOnA += normal * float(pt.getAppliedImpulse());
        }
    }
}

// Describes the contact as self sees it. An Exit names only the other side, with no points or
// impulse. For Enter the velocities from before the step are used: self falling at (0, -5, 0) onto
// static ground gives a relative velocity of (0, 5, 0).
Collision MakeCollision(Collider* self, Collider* other, const PairRecord& p, bool enter, bool exit) {
    Collision col;
    col.collider = other;
    col.rigidbody = other->state().body;
    col.gameObject = col.rigidbody ? col.rigidbody->gameObject() : other->gameObject();
    col.transform = col.gameObject->transform();
    if (exit) return col;
    auto vel = [enter](Collider* c) {
        RigidBody* b = c->state().body;
        if (!b || !b->state().rb) return Vec3{};
        return enter ? b->state().preStepVelocity : FromBt(b->state().rb->getLinearVelocity());
    };
    col.relativeVelocity = vel(other) - vel(self);
    const bool selfIsA = self == p.a;
    col.impulse = selfIsA ? p.impulseOnA : -p.impulseOnA;
    col.contacts.reserve(p.points.size());
    for (const ContactPoint& cp : p.points) {
        ContactPoint q = cp;
        if (!selfIsA) q.normal = -q.normal;
        q.thisCollider = self;
        q.otherCollider = other;
        col.contacts.push_back(q);
    }
    return col;
}

// Serves both Advance, for the regular events of a step, and End, when a collider leaves. Trigger
// callbacks receive only the other collider, so no Collision is worked out for them.
void Deliver(PairRecord& p, ContactEvent ev, bool skipDyingA, bool skipDyingB) {
    const auto info = [&](Collider* self, Collider* other) {
        return p.trigger ? Collision{}
                         : MakeCollision(self, other, p, ev == ContactEvent::Enter, ev == ContactEvent::Exit);
    };
    const auto call = [&](Component* comp, Collider* other, const Collision& col) {
        if (p.trigger) {
            switch (ev) {
                case ContactEvent::Enter: comp->OnTriggerEnter(other); break;
                case ContactEvent::Stay: comp->OnTriggerStay(other); break;
                case ContactEvent::Exit: comp->OnTriggerExit(other); break;
            }
        } else {
            switch (ev) {
                case ContactEvent::Enter: comp->OnCollisionEnter(col); break;
                case ContactEvent::Stay: comp->OnCollisionStay(col); break;
                case ContactEvent::Exit: comp->OnCollisionExit(col); break;
            }
        }
    };
    DeliverToSides(p, skipDyingA, skipDyingB, info, call);
}

void DeliverContacts() {
    State& s = S();
    if (!s.world) return;
    Collect();
    // Bullet's manifolds outlive a pair's permission (a layer change, a body turned kinematic), so each
    // pair seen this step is checked again.
    s.contacts.Advance(s.step, PairStillValid, Deliver);
}

// A collider leaving the world ends its pairs at once, while both sides can still be named.
void EndPairsOf(Collider* c) { S().contacts.End(c, Deliver); }

void ResetAll() {
    State& s = S();
    s.contacts.Clear();
    for (Collider* c : s.colliders) {
        ColliderState& st = c->state();
        st.object.reset();
        st.body = nullptr;
        st.registered = false;
    }
    for (RigidBody* b : s.bodies) {
        BodyState& bs = b->state();
        bs.vehicle.reset();
        bs.raycaster.reset();
        bs.rb.reset();
        bs.registered = false;
    }
    s.colliders.clear();
    s.bodies.clear();
    s.quickStale = true;
    s.orphanWheels.clear();
    s.world.reset();
    // The dispatcher, broadphase and solver follow the world because it holds plain pointers to
    // them, and the configuration comes last because the dispatcher was built from it.
    s.solver.reset();
    s.broadphase.reset();
    s.dispatcher.reset();
    s.config.reset();
    s.anyDirty = true;
    s.lastWrites = ~0ull;
    s.accumulator = 0.0;
    s.stepsThisFrame = 0;
}

const bool kResetRegistered = [] {
    EnsureHooks();  // from the start, so the mirrored fixed-step clock never misses a frame
    // A reset drops the world and the settings but not the hooks; the next BtWorld call builds a
    // new world under the same ones.
    Statics::Register([] {
        ResetAll();
        ResetSettings();
    });
    return true;
}();

}  // namespace

// ---- public internals ----

btDiscreteDynamicsWorld* BtWorld() {
    // Creates the world on first use with the current gravity and returns the same one until
    // ResetAll.
    State& s = S();
    if (!s.world) {
        s.config = std::make_unique<btDefaultCollisionConfiguration>();
        s.dispatcher = std::make_unique<btCollisionDispatcher>(s.config.get());
        s.broadphase = std::make_unique<btDbvtBroadphase>();
        s.solver = std::make_unique<btSequentialImpulseConstraintSolver>();
        s.world = std::make_unique<btDiscreteDynamicsWorld>(s.dispatcher.get(), s.broadphase.get(), s.solver.get(),
                                                            s.config.get());
        s.world->setGravity(ToBt(Settings().gravity));
        s.world->setForceUpdateAllAabbs(false);
        s.world->getPairCache()->setOverlapFilterCallback(&s.filter);
        s.world->getDispatchInfo().m_allowedCcdPenetration = 0.0f;
        // These two are globals of the Bullet library and not settings of this world, so they
        // would apply to any other Bullet world in the process as well.
        gCompoundChildShapePairCallback = &ChildPairAllowed;
        gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
        EnsureHooks();
    }
    return s.world.get();
}

bool HasWorld() { return S().world != nullptr; }

RigidBody* FindBody(const Collider* c) { return FindBodyOf(c); }

// Only puts the collider on the list; shape and object are built by the next Sync. A second call
// does nothing.
void Register(Collider* c) {
    State& s = S();
    BtWorld();
    ColliderState& st = c->state();
    if (st.registered) return;
    st.registered = true;
    st.dirty = true;
    st.t = c->transform();
    InsertByCreation(s.colliders, c);
    s.quickStale = true;
    s.anyDirty = true;
}

void Unregister(Collider* c) {
    State& s = S();
    ColliderState& st = c->state();
    if (!st.registered) return;
    st.registered = false;
    std::erase(s.colliders, c);
    s.quickStale = true;
    // Detach takes the object out of the world, so it needs one, and it has to run before the
    // shape that the object points at is freed.
    if (s.world) Detach(c);
    st.shape.reset();
    st.dirty = true;
    s.anyDirty = true;
    EndPairsOf(c);
}

void MarkDirty(Collider* c) {
    c->state().dirty = true;
    S().anyDirty = true;
}

void Register(RigidBody* b) {
    State& s = S();
    BtWorld();
    BodyState& bs = b->state();
    if (bs.registered) return;
    bs.registered = true;
    bs.dirty = true;
    bs.t = b->transform();
    InsertByCreation(s.bodies, b);
    s.quickStale = true;
    // Colliders on this object and below may now belong to it.
    for (Collider* c : s.colliders)
        if (c->transform()->IsChildOf(b->transform())) c->state().dirty = true;
    // A copy, because Unregister and Register change orphanWheels while the loop runs. This body
    // is already marked registered, so Register can find it for the wheel.
    const std::vector<Wheel*> orphans = s.orphanWheels;
    for (Wheel* w : orphans) {
        if (w->transform()->IsChildOf(b->transform())) {
            Unregister(w);
            Register(w);
        }
    }
    s.anyDirty = true;
}

void Unregister(RigidBody* b) {
    State& s = S();
    BodyState& bs = b->state();
    if (!bs.registered) return;
    bs.registered = false;
    std::erase(s.bodies, b);
    s.quickStale = true;
    if (s.world) RemoveBodyFromWorld(b);
    bs.vehicle.reset();
    bs.raycaster.reset();
    bs.rb.reset();
    bs.compound.reset();
    bs.motion.reset();
    // With the owner gone, the dirty mark makes the next sync look for a body further up or else
    // turn each collider into a static object.
    for (Collider* c : bs.solids) c->state().dirty = true, c->state().body = nullptr, c->state().childIndex = -1;
    for (Collider* c : bs.triggers) c->state().dirty = true, c->state().body = nullptr;
    bs.solids.clear();
    bs.triggers.clear();
    for (Wheel* w : bs.wheels) {
        w->state().body = nullptr;
        w->state().index = -1;
        // The wheels stay registered without a body, and a body that registers on their object or
        // above it later picks them up.
        s.orphanWheels.push_back(w);
    }
    bs.wheels.clear();
    s.anyDirty = true;
}

void MarkDirty(RigidBody* b) {
    b->state().dirty = true;
    S().anyDirty = true;
}

void Register(Wheel* w) {
    WheelState& ws = w->state();
    ws.registered = true;
    ws.body = nullptr;
    // The break leaves only the inner loop; the test on ws.body ends the climb, so the nearest
    // registered body wins.
    for (Transform* t = w->transform(); t && !ws.body; t = t->parent())
        for (const auto& comp : t->gameObject()->components())
            if (auto* b = dynamic_cast<RigidBody*>(comp.get()); b && b->state().registered) {
                ws.body = b;
                break;
            }
    if (!ws.body) {
        S().orphanWheels.push_back(w);
        return;
    }
    ws.body->state().wheels.push_back(w);
    MarkVehicleDirty(ws.body);
}

void Unregister(Wheel* w) {
    WheelState& ws = w->state();
    ws.registered = false;
    std::erase(S().orphanWheels, w);
    if (ws.body) {
        std::erase(ws.body->state().wheels, w);
        MarkVehicleDirty(ws.body);
    }
    ws.body = nullptr;
    ws.index = -1;
    ws.groundCollider = nullptr;
}

void MarkVehicleDirty(RigidBody* b) {
    b->state().vehicleDirty = true;
    // Bullet's wheel numbers no longer match once the list has changed. At -1, ApplyVehicleInputs
    // and ReadVehicleHits skip the wheel until RebuildVehicle numbers it again.
    for (Wheel* w : b->state().wheels) w->state().index = -1;
    S().anyDirty = true;
    S().vehiclesDirty = true;
}

// Brings the Bullet world in line with the components and transforms. It returns at once when
// nothing was marked and no transform was written since the last call, so calling it before each
// query costs little.
void Sync() {
    State& s = S();
    if (!s.world) return;
    const std::uint64_t writes = Transform::writeCount();
    if (!s.anyDirty && writes == s.lastWrites) return;
    // Cleared before the loops, so that a MarkDirty made while they run is kept for the next call.
    s.anyDirty = false;
    if (s.quickStale) {
        s.quickColliders.clear();
        for (Collider* c : s.colliders)
            s.quickColliders.push_back({c->state().t, &c->state().signature, &c->state().dirty});
        s.quickBodies.clear();
        for (RigidBody* b : s.bodies) s.quickBodies.push_back({b->state().t, &b->state().signature, &b->state().dirty});
        s.quickStale = false;
    }
    // The quick check first: most entries have not moved since the last sync. Syncing one entry never
    // adds or removes entries, so the packed lists stay valid through the loops.
    for (std::size_t i = 0; i < s.quickColliders.size(); ++i) {
        const State::Quick& q = s.quickColliders[i];
        if (*q.dirty || ChainSignature(q.t) != *q.signature) SyncCollider(s.colliders[i]);
    }
    // Bodies come after colliders, because a rebuilt collider joins its body's lists and marks it
    // dirty. The flag is read through the pointer, so this loop sees marks set by the one above.
    for (std::size_t i = 0; i < s.quickBodies.size(); ++i) {
        const State::Quick& q = s.quickBodies[i];
        if (*q.dirty || ChainSignature(q.t) != *q.signature) SyncBody(s.bodies[i]);
    }
    if (s.vehiclesDirty) {
        s.vehiclesDirty = false;
        for (RigidBody* b : s.bodies)
            if (b->state().vehicleDirty) SyncBody(b);
    }
    s.lastWrites = Transform::writeCount();
}

Vec3 AbsScale(const Transform* t) {
    const Vec3 s = t->lossyScale();
    // Bullet shapes need positive sizes, so a mirrored object with scale -1 gets the same shape as
    // one with scale 1. The sign still counts for the collider's offset: centre 1 at scale -2 lies
    // at -2.
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

btTransform ColliderWorldTransform(const Collider* c) {
    const Transform* t = c->transform();
    const Quat rot = t->rotation();
    const Vec3 offset = rot * Vec3::Scale(c->center(), t->lossyScale());
    return btTransform(ToBt(rot), ToBt(t->position() + offset));
}

btTransform BodyWorldTransform(const RigidBody* b) {
    const Transform* t = b->transform();
    const Quat rot = t->rotation();
    // The frame's origin is the centre of mass and not the object's position, as Bullet expects.
    // PullPoses and Interpolate take the same offset off again when they write back.
    const Vec3 offset = rot * Vec3::Scale(b->state().com, t->lossyScale());
    return btTransform(ToBt(rot), ToBt(t->position() + offset));
}

Collider* ColliderOf(const btCollisionObject* obj, int childIndex) {
    const ObjectTag* tag = TagOf(obj);
    if (!tag) return nullptr;
    if (tag->kind != ObjectTag::Body) return tag->collider;
    const auto& solids = tag->body->state().solids;
    if (solids.empty()) return nullptr;
    if (childIndex >= 0 && childIndex < int(solids.size())) return solids[childIndex];
    // A body simulated as its single collider reports no child index, and that collider is the
    // first in the list.
    return solids.front();
}

bool LayersCollide(int a, int b) { return GetLayerCollisionBits(a, b); }

// Both return the live lists in creation order. Registering or unregistering changes them, so a
// loop that may cause either needs its own copy.
const std::vector<Collider*>& Colliders() { return S().colliders; }
const std::vector<RigidBody*>& Bodies() { return S().bodies; }

}  // namespace eng::physics_detail
