// Physics frame cost: 200 characters (kinematic capsules moved every frame) on a level floor with 100
// props, each character doing 5 ray casts and one sphere overlap per frame, plus one fixed step.
// BM_EngineFrame goes through the engine; BM_BulletFrame does the same work straight on Bullet, as the
// baseline the engine's overhead is measured against.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace {

// Lays out one scene from two shared position functions and times a frame of it twice, once per
// implementation. Both benchmarks build and settle the scene before the timed loop, then in each
// iteration move the characters, step by kStep and count which queries found something.
// CharacterSpot depends only on index and frame number, so both sides follow the same paths and
// their hits/frame counters can be compared. A change to a size, mass, mask or ray on one side
// needs its match on the other, or the two times stop describing equal work.
constexpr int kCharacters = 200;
constexpr int kProps = 100;
constexpr float kStep = 0.02f;

// Twenty columns and ten rows, 4 apart, with a sway of at most 1 along x. For i = 45 at frame 0,
// column 5 gives -20, row 2 gives z = -12, and sin(2.25) moves x to about -19.22. Neighbours in a
// row are only 0.05 rad out of phase, so they sway nearly together and keep their distance. The y
// of 0 is the feet, not the capsule's centre.
eng::Vec3 CharacterSpot(int i, int frame) {
    const float x = float(i % 20) * 4.0f - 40.0f;
    const float z = float(i / 20) * 4.0f - 20.0f;
    return {x + std::sin(float(frame + i) * 0.05f), 0.0f, z};
}

// A ten by ten grid, 7 apart: i = 37 lands at x = 16, z = -12. The y of 0.5 rests a unit cube on
// the floor's top at y = 0.
eng::Vec3 PropSpot(int i) { return {float(i % 10) * 7.0f - 35.0f + 2.0f, 0.5f, float(i / 10) * 7.0f - 35.0f + 2.0f}; }

// arg 0: all characters move, one step, then all query (a movement pass before the AI pass).
// arg 1: each character moves and queries at once, so every query finds a fresh transform write.
void BM_EngineFrame(benchmark::State& state) {
    const bool interleaved = state.range(0) == 1;
    eng::Log::SetConsole(false);
    eng::World::ResetForTests();
    eng::Time::SetFixedStep(kStep);
    eng::Physics::SetGravity({0, -29.43f, 0});
    eng::GameObject* floor = eng::GameObject::Create("Floor");
    floor->SetLayer(eng::Layers::Ground);
    // Half the floor's height of 1 below zero, so that its top face lies at y = 0.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<eng::BoxCollider>()->SetSize({200, 1, 200});
    for (int i = 0; i < kProps; ++i) {
        eng::GameObject* p = eng::GameObject::Create("Prop");
        p->transform()->SetPosition(PropSpot(i));
        p->AddComponent<eng::BoxCollider>();
        p->AddComponent<eng::RigidBody>();
    }
    std::vector<eng::Transform*> chars;
    for (int i = 0; i < kCharacters; ++i) {
        eng::GameObject* c = eng::GameObject::Create("Character");
        c->SetLayer(eng::Layers::CharacterGood);
        c->transform()->SetPosition(CharacterSpot(i, 0));
        auto* cap = c->AddComponent<eng::CapsuleCollider>();
        cap->SetHeight(4.3f);
        cap->SetRadius(0.5f);
        // Half of the height 4.3, which puts the capsule's lower end at the transform's position.
        cap->SetCenter({0, 2.15f, 0});
        c->AddComponent<eng::RigidBody>()->SetKinematic(true);
        chars.push_back(c->transform());
    }
    for (int i = 0; i < 100; ++i) eng::World::Frame(kStep);  // props settle and sleep

    const std::uint32_t ground = 1u << eng::Layers::Ground;
    // The upward and low sideways rays start inside the character's own capsule, so its layer is
    // left out of the mask.
    const std::uint32_t walls = eng::Layers::kDefaultQuery & ~(1u << eng::Layers::CharacterGood);
    std::vector<eng::Collider*> around;
    int frame = 0;
    long hits = 0;
    for (auto _ : state) {
        ++frame;
        // With arg 0 the step sees this frame's positions. With arg 1 it runs on those written in
        // the previous iteration, and the new ones arrive just before each character's queries.
        if (!interleaved)
            for (int i = 0; i < kCharacters; ++i) chars[i]->SetPosition(CharacterSpot(i, frame));
        eng::World::Frame(kStep);
        for (int i = 0; i < kCharacters; ++i) {
            if (interleaved) chars[i]->SetPosition(CharacterSpot(i, frame));
            const eng::Vec3 p = chars[i]->position();
            hits += eng::Physics::Raycast(p + eng::Vec3{0, 0.4f, 0}, {0, -1, 0}, 100, ground).has_value();
            hits += eng::Physics::Raycast(p + eng::Vec3{0, 0.4f, 0}, {0, 1, 0}, 100, walls).has_value();
            hits += eng::Physics::Raycast(p + eng::Vec3{0, 1, 0}, {1, 0, 0}, 2, walls).has_value();
            hits += eng::Physics::Raycast(p + eng::Vec3{0, 1, 0}, {-1, 0, 0}, 2, walls).has_value();
            hits += eng::Physics::Raycast(p + eng::Vec3{0, 5, 0}, {0, 0, 1}, 2, walls).has_value();
            eng::Physics::OverlapSphere(around, p + eng::Vec3{0, 1, 0}, 1.5f);
            hits += !around.empty();
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits/frame"] = double(hits) / double(state.iterations());
    eng::World::ResetForTests();
}
BENCHMARK(BM_EngineFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// ---- the same on Bullet alone ----

struct Kinematic : btMotionState {
    btTransform t;
    void getWorldTransform(btTransform& out) const override { out = t; }
    void setWorldTransform(const btTransform&) override {}
};

void BM_BulletFrame(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -29.43f, 0));
    // Lets updateAabbs skip sleeping objects, so settled props cost nothing there.
    world.setForceUpdateAllAabbs(false);
    const int groundGroup = 1 << 10, propGroup = 1, charGroup = 1 << 8;

    // Bullet takes half extents: this is the 200 x 1 x 200 floor.
    btBoxShape floorShape(btVector3(100, 0.5f, 100));
    btCollisionObject floorObj;
    floorObj.setCollisionShape(&floorShape);
    floorObj.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    floorObj.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    world.addCollisionObject(&floorObj, groundGroup, -1);

    btBoxShape propShape(btVector3(0.5f, 0.5f, 0.5f));
    std::vector<std::unique_ptr<btRigidBody>> props;
    for (int i = 0; i < kProps; ++i) {
        btVector3 inertia;
        propShape.calculateLocalInertia(1, inertia);
        // Without a motion state the body starts from m_startWorldTransform, filled in below.
        btRigidBody::btRigidBodyConstructionInfo ci(1, nullptr, &propShape, inertia);
        const eng::Vec3 p = PropSpot(i);
        ci.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
        props.push_back(std::make_unique<btRigidBody>(ci));
        world.addRigidBody(props.back().get(), propGroup, -1);
    }
    // Bullet's capsule height excludes the end caps: 3.3 + 2 * 0.5 = 4.3 in total.
    btCapsuleShape capsule(0.5f, 3.3f);
    std::vector<std::unique_ptr<Kinematic>> motions;
    std::vector<std::unique_ptr<btRigidBody>> chars;
    // The body's origin is the capsule's centre, hence 2.15 above the feet that CharacterSpot
    // returns.
    auto place = [&](int i, int frame) {
        const eng::Vec3 p = CharacterSpot(i, frame);
        return btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y + 2.15f, p.z));
    };
    for (int i = 0; i < kCharacters; ++i) {
        motions.push_back(std::make_unique<Kinematic>());
        // Must be set before the body is built, as the constructor reads its starting pose from
        // the motion state.
        motions.back()->t = place(i, 0);
        btRigidBody::btRigidBodyConstructionInfo ci(0, motions.back().get(), &capsule);
        chars.push_back(std::make_unique<btRigidBody>(ci));
        chars.back()->setCollisionFlags(chars.back()->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Set before the body is added, and keeps it from falling asleep; a sleeping character
        // would be passed over by updateAabbs.
        chars.back()->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(chars.back().get(), charGroup, -1);
    }
    // Zero substeps makes Bullet advance by exactly the time given, in one step, with no leftover
    // time carried between calls.
    for (int i = 0; i < 100; ++i) world.stepSimulation(kStep, 0, kStep);

    struct Contacts : btCollisionWorld::ContactResultCallback {
        int n = 0;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // A contact point can be reported with a gap still open; only touching or overlapping
            // ones count.
            if (cp.getDistance() <= 0) ++n;
            return 0;
        }
    };
    btSphereShape probeShape(1.5f);
    btCollisionObject probe;
    probe.setCollisionShape(&probeShape);
    int frame = 0;
    long hits = 0;
    // Expects dir to be of unit length, since the ray ends at from + dir * len.
    auto ray = [&](const btVector3& from, const btVector3& dir, float len, int mask) {
        btCollisionWorld::ClosestRayResultCallback cb(from, from + dir * len);
        cb.m_collisionFilterMask = mask;
        world.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
        return cb.hasHit() ? 1 : 0;
    };
    // No body here is in group 1 << 2, so in this world only the characters are filtered out.
    const int walls = ~(charGroup | (1 << 2));
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kCharacters; ++i) {
            motions[i]->t = place(i, frame);
            // The step reads the motion state, but updateSingleAabb works from the body's own
            // transform, so both get the new pose.
            chars[i]->setWorldTransform(motions[i]->t);
            world.updateSingleAabb(chars[i].get());
        }
        world.stepSimulation(kStep, 0, kStep);
        // Bodies are moved late in the step, after its own box update, so the boxes are refreshed
        // before the queries rely on them.
        world.updateAabbs();
        for (int i = 0; i < kCharacters; ++i) {
            const eng::Vec3 e = CharacterSpot(i, frame);
            const btVector3 p(e.x, e.y, e.z);
            hits += ray(p + btVector3(0, 0.4f, 0), btVector3(0, -1, 0), 100, groundGroup);
            hits += ray(p + btVector3(0, 0.4f, 0), btVector3(0, 1, 0), 100, walls);
            hits += ray(p + btVector3(0, 1, 0), btVector3(1, 0, 0), 2, walls);
            hits += ray(p + btVector3(0, 1, 0), btVector3(-1, 0, 0), 2, walls);
            hits += ray(p + btVector3(0, 5, 0), btVector3(0, 0, 1), 2, walls);
            // The probe is never added to the world; contactTest needs only its shape and
            // transform.
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), p + btVector3(0, 1, 0)));
            Contacts cb;
            world.contactTest(&probe, cb);
            hits += cb.n > 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits/frame"] = double(hits) / double(state.iterations());
    // The bodies and shapes are declared after the world and so are destroyed before it. They are
    // taken out first, or the world's destructor would reach freed objects.
    for (auto& c : chars) world.removeRigidBody(c.get());
    for (auto& p : props) world.removeRigidBody(p.get());
    world.removeCollisionObject(&floorObj);
}
// Takes no argument: its order of move all, step, query all is that of BM_EngineFrame with arg 0.
BENCHMARK(BM_BulletFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
