// Rigid bodies: force modes and drag in one step, constraints, teleports, sleeping, continuous collision
// against a thin wall, and bodies leaving the world with their objects and scenes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsTestUtil.h"
#include "engine/core/World.h"

namespace test {
namespace {

using eng::ForceMode;
using eng::RigidBody;
using eng::Vec3;

// These tests build small scenes, advance them by whole physics steps and compare the resulting
// velocities and poses with values worked out by hand. Bodies come from one helper that puts a
// sphere and a rigid body on the same object, with walls, floors and a paddle added as boxes.
// Pushes and velocity writes go in between steps, and the next step carries them into the
// transform. The expected numbers rest on a fixed step of 0.02, except in the interpolation test,
// which sets its own. Gravity is global state, so tests set it before building anything.
class BodyTest : public PhysicsFixture {
protected:
    RigidBody* Ball(Vec3 pos, float mass = 1.0f, float radius = 0.5f) {
        eng::SphereCollider* s = Sphere("Ball", pos, radius);
        auto* b = s->gameObject()->AddComponent<RigidBody>();
        b->SetMass(mass);
        return b;
    }
};

// Each mode gets its own fresh body, so no velocity carries over from one case to the next.
TEST_F(BodyTest, ForceModesChangeVelocityByTheStatedAmountsInOneStep) {
    eng::Physics::SetGravity({0, 0, 0});
    const float dt = eng::Time::FixedStep();
    struct Case {
        ForceMode mode;
        float expected;  // for a push of 10 on a body of mass 2
    };
    // With a step of 0.02 the expected speeds are 0.1, 0.2, 5 and 10. Mass 2 halves only Force and
    // Impulse, and the step length scales only Force and Acceleration.
    const Case cases[] = {{ForceMode::Force, 10 * dt / 2},
                          {ForceMode::Acceleration, 10 * dt},
                          {ForceMode::Impulse, 10.0f / 2},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        RigidBody* b = Ball({0, 0, 0}, 2.0f);
        b->SetAngularDrag(0);
        b->AddForce({10, 0, 0}, c.mode);
        b->AddTorque({0, 10, 0}, c.mode);
        FixedSteps(1);
        EXPECT_NEAR(b->velocity().x, c.expected, 1e-4f) << int(c.mode);
        EXPECT_GT(b->angularVelocity().y, 0.0f) << int(c.mode);
        // Destroy is deferred, so the extra step runs the destruction pass. Without it the next
        // ball would be created at the origin on top of this one.
        eng::Destroy(b->gameObject());
        FixedSteps(1);
    }
    // Acceleration-mode torque ignores inertia.
    RigidBody* b = Ball({0, 0, 0}, 5.0f);
    // Damping would shave the spin, and the check below wants exactly 3 * dt.
    b->SetAngularDrag(0);
    b->AddTorque({0, 3, 0}, ForceMode::Acceleration);
    FixedSteps(1);
    EXPECT_NEAR(b->angularVelocity().y, 3 * dt, 1e-4f);

    // Both refusals are logged by the calls themselves, before any step runs. The step afterwards
    // shows that neither value reached the pose.
    b->AddForce({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    b->AddForce({std::numeric_limits<float>::infinity(), 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(CountLogged("refused"), 2);
    FixedSteps(1);
    EXPECT_TRUE(std::isfinite(b->transform()->position().x));
}

TEST_F(BodyTest, DragGravityAndConstraints) {
    eng::Physics::SetGravity({0, 0, 0});
    const float dt = eng::Time::FixedStep();
    RigidBody* b = Ball({0, 0, 0});
    b->SetDrag(2.0f);
    b->SetVelocity({10, 0, 0});
    FixedSteps(1);
    // One step of drag multiplies velocity by 1 - drag * dt, here 1 - 2 * 0.02 = 0.96, which
    // leaves 9.6.
    EXPECT_NEAR(b->velocity().x, 10 * (1 - 2 * dt), 1e-3f);
    // Unclamped, the factor would be 1 - 1000 * 0.02 = -19 and would throw the body backwards.
    b->SetDrag(1000.0f);  // clamped at zero, never reversed
    FixedSteps(1);
    EXPECT_NEAR(b->velocity().x, 0.0f, 1e-6f);

    eng::Physics::SetGravity({0, -10, 0});
    RigidBody* falling = Ball({10, 0, 0});
    RigidBody* floating = Ball({20, 0, 0});
    floating->SetUseGravity(false);
    RigidBody* pinned = Ball({30, 0, 0});
    pinned->SetConstraints(eng::FreezePositionY | eng::FreezeRotation);
    FixedSteps(50);  // one second
    EXPECT_NEAR(falling->velocity().y, -10.0f, 0.01f);
    // Exact free fall gives -5.0. Updating velocity before position in each step gives 10 * 0.02 *
    // 0.02 * (1 + 2 + ... + 50) = 5.1, and the tolerance admits both.
    EXPECT_NEAR(falling->transform()->position().y, -5.1f, 0.15f);
    EXPECT_EQ(floating->velocity(), Vec3{});
    floating->AddForce({0, 1, 0}, ForceMode::VelocityChange);  // still a dynamic body
    eng::Physics::SetGravity({0, -20, 0});                     // and the new gravity passes it by
    FixedSteps(1);
    EXPECT_NEAR(floating->velocity().y, 1.0f, 1e-4f);
    // One step at the new gravity takes -10 to about -10.4. The old gravity would give only -10.2,
    // so the bound tells the two apart.
    EXPECT_LT(falling->velocity().y, -10.3f);
    EXPECT_NEAR(pinned->transform()->position().y, 0.0f, 1e-4f);
    // The y part of this velocity and the torque both act on frozen axes and must vanish, while x
    // stays free: ten steps at speed 1 carry the body from 30 to about 30.2.
    pinned->SetVelocity({1, 5, 0});
    pinned->AddTorque({0, 0, 100}, ForceMode::Impulse);
    FixedSteps(10);
    EXPECT_NEAR(pinned->transform()->position().y, 0.0f, 1e-4f);
    EXPECT_GT(floating->transform()->position().y, 0.1f);
    EXPECT_GT(pinned->transform()->position().x, 30.1f);
    EXPECT_EQ(pinned->transform()->rotation(), eng::Quat::identity());
}

TEST_F(BodyTest, TransformWritesTeleportAndKinematicBodiesPush) {
    eng::Physics::SetGravity({0, 0, 0});
    RigidBody* b = Ball({0, 0, 0});
    b->SetVelocity({1, 0, 0});
    FixedSteps(1);
    b->transform()->SetPosition({100, 0, 0});
    EXPECT_TRUE(eng::Physics::CheckSphere({100, 0, 0}, 0.1f));  // seen by queries at once
    FixedSteps(1);
    EXPECT_NEAR(b->transform()->position().x, 100.02f, 1e-3f);  // velocity kept through the teleport
    b->SetPosition({0, 0, 0});
    b->SetRotation(eng::Quat::Euler(0, 90, 0));
    // The velocity kept through the teleport must be cleared, or the next step would move the body
    // 0.02 off the written position.
    b->SetVelocity({});
    FixedSteps(1);
    EXPECT_NEAR(b->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_EQ(b->transform()->rotation(), eng::Quat::Euler(0, 90, 0));

    // A kinematic paddle moved through the ball pushes it along +x.
    eng::BoxCollider* paddle = Box("Paddle", {-2, 0, 0}, {0.5f, 2, 2});
    paddle->gameObject()->AddComponent<RigidBody>()->SetKinematic(true);
    // The paddle advances 0.1 per step, less than its own thickness, so it meets the ball instead
    // of jumping past it. It ends at x = 1 with its front face at 1.25, which puts the pushed
    // ball's centre beyond 1.
    for (int i = 0; i < 30; ++i) {
        paddle->transform()->Translate({0.1f, 0, 0});
        FixedSteps(1);
    }
    EXPECT_GT(b->transform()->position().x, 1.0f);
    EXPECT_NEAR(paddle->transform()->position().x, 1.0f, 1e-4f);  // kinematic bodies never move by themselves
}

TEST_F(BodyTest, CentreOfMassFollowsTheCollidersUnlessSet) {
    eng::Physics::SetGravity({0, 0, 0});
    eng::BoxCollider* box = Box("B", {1, 0, 0});
    box->SetCenter({0, 2, 0});
    auto* body = box->gameObject()->AddComponent<RigidBody>();
    EXPECT_EQ(body->centerOfMass(), (Vec3{0, 2, 0}));
    EXPECT_EQ(body->worldCenterOfMass(), (Vec3{1, 2, 0}));
    body->AddForceAtPosition({1, 0, 0}, {1, 2, 0}, ForceMode::Impulse);  // through the centre: no spin
    // Impulses change velocity at once, so these checks need no step. The five steps below then
    // move the box 5 * 0.02 * 1 = 0.1.
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(body->angularVelocity().Length(), 0.0f, 1e-4f);
    FixedSteps(5);
    EXPECT_NEAR(box->transform()->position().x, 1.1f, 1e-3f);
    EXPECT_EQ(box->transform()->rotation(), eng::Quat::identity());

    body->SetVelocity({});
    body->SetCenterOfMass({0, 0, 0});
    EXPECT_EQ(body->worldCenterOfMass(), box->transform()->position());
    // The same push now has a lever arm of 2 above the centre. The cross product (0, 2, 0) x (1,
    // 0, 0) is (0, 0, -2), hence the negative z spin.
    body->AddForceAtPosition({1, 0, 0}, box->transform()->position() + Vec3{0, 2, 0}, ForceMode::Impulse);
    EXPECT_LT(body->angularVelocity().z, -0.1f);  // pushed above its centre: it tips over
}

TEST_F(BodyTest, InterpolationShowsThePoseBetweenTheLastTwoSteps) {
    eng::Physics::SetGravity({0, 0, 0});
    eng::Time::SetFixedStep(0.125f);  // binary-exact times keep the step count certain
    RigidBody* smooth = Ball({0, 0, 0});
    RigidBody* plain = Ball({0, 5, 0});
    smooth->SetInterpolation(eng::Interpolation::Interpolate);
    for (RigidBody* b : {smooth, plain}) {
        b->SetVelocity({1, 0, 0});
        b->SetAngularDrag(0);
    }
    struct Frame {
        float dt;
        float plainX, smoothX;  // smooth = previous step pose + (leftover / step) of the way to the last one
    };
    // Leftover time carries between frames. Frame one runs one step and keeps 0.0625, half a step,
    // so smooth sits halfway between 0 and 0.125. Frame two reaches 0.25, runs two steps with
    // nothing left and shows the earlier pose, 0.25. Frame three runs no step, yet smooth still
    // advances halfway to 0.375. Frame four completes one more step.
    const Frame frames[] = {
        {0.1875f, 0.125f, 0.0625f}, {0.1875f, 0.375f, 0.25f}, {0.0625f, 0.375f, 0.3125f}, {0.0625f, 0.5f, 0.375f}};
    for (const Frame& f : frames) {
        Step(1, f.dt);
        EXPECT_NEAR(plain->transform()->position().x, f.plainX, 1e-4f);
        EXPECT_NEAR(smooth->transform()->position().x, f.smoothX, 1e-4f);
    }
    EXPECT_NEAR(smooth->velocity().x, 1.0f, 1e-4f);  // the simulation itself is untouched
}

TEST_F(BodyTest, SleepAndWake) {
    eng::Physics::SetGravity({0, -10, 0});
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    RigidBody* b = Ball({0, 0.5f, 0});
    // The ball starts exactly on the floor's top at y = 0, so four seconds are spent at rest
    // rather than falling.
    FixedSteps(200);
    EXPECT_TRUE(b->IsSleeping());
    b->WakeUp();
    EXPECT_FALSE(b->IsSleeping());
    b->Sleep();
    EXPECT_TRUE(b->IsSleeping());
    // The force wakes the body as it is added, before any step. Less gravity, it gives mass 1 an
    // upward speed of about 490 * 0.02 = 9.8.
    b->AddForce({0, 500, 0});
    EXPECT_FALSE(b->IsSleeping());
    FixedSteps(5);
    EXPECT_GT(b->transform()->position().y, 0.51f);
}

TEST_F(BodyTest, ContinuousCollisionStopsAFastBodyAtAThinWall) {
    eng::Physics::SetGravity({0, 0, 0});
    for (bool continuous : {true, false}) {
        eng::World::ResetForTests();
        eng::Physics::SetGravity({0, 0, 0});
        Box("Wall", {10, 0, 0}, {0.2f, 10, 10});
        RigidBody* shot = Ball({0, 0, 0}, 1.0f, 0.1f);
        shot->SetCollisionDetection(continuous ? eng::CollisionDetection::Continuous
                                               : eng::CollisionDetection::Discrete);
        // The shot covers about 1.333 per step, so it stands near 9.33 after seven steps and 10.67
        // after eight. The wall spans 9.9 to 10.1 and the radius is 0.1, so no step ends with the
        // two overlapping and only a swept test can catch the hit.
        shot->SetVelocity({66.666f, 0, 0});
        FixedSteps(25);
        const float x = shot->transform()->position().x;
        if (continuous) {
            EXPECT_LT(x, 10.0f);
        } else {
            EXPECT_GT(x, 10.0f) << "the discrete shot should pass through, or the test proves nothing";
        }
    }
}

TEST_F(BodyTest, BodiesLeaveTheWorldWithTheirObjectsAndScenes) {
    eng::Scene* level = eng::World::CreateScene("Level");
    // Objects created from here on belong to the active scene, which is what lets unloading it
    // remove them all.
    eng::World::SetActiveScene(level);
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    RigidBody* a = Ball({0, 1, 0});
    Ball({2, 1, 0});
    FixedSteps(2);
    EXPECT_EQ(eng::Physics::BodyCount(), 2);
    // World objects include the static floor as well as the two bodies.
    EXPECT_EQ(eng::Physics::WorldObjectCount(), 3);

    eng::Destroy(a->gameObject());
    EXPECT_EQ(eng::Physics::BodyCount(), 2);  // still there until the destruction pass
    FixedSteps(1);
    EXPECT_EQ(eng::Physics::BodyCount(), 1);
    EXPECT_EQ(eng::Physics::WorldObjectCount(), 2);

    // Removing only the body leaves the collider as static geometry.
    RigidBody* b = eng::World::FindByName("Ball")->GetComponent<RigidBody>();
    eng::DestroyImmediate(b);
    EXPECT_EQ(eng::Physics::BodyCount(), 0);
    EXPECT_TRUE(eng::Physics::Raycast({2, 5, 0}, {0, -1, 0}));
    EXPECT_EQ(eng::Physics::Raycast({2, 5, 0}, {0, -1, 0})->rigidbody, nullptr);

    // Unloading takes the floor and the bodiless ball collider out of physics at once, with no
    // step in between.
    eng::World::UnloadScene(level);
    EXPECT_EQ(eng::Physics::ColliderCount(), 0);
    EXPECT_EQ(eng::Physics::WorldObjectCount(), 0);

    Ball({0, 0, 0});
    // The reset must also empty the physics world by itself, without waiting for a destruction
    // pass.
    eng::World::ResetForTests();
    EXPECT_EQ(eng::Physics::BodyCount(), 0);
    EXPECT_EQ(eng::Physics::WorldObjectCount(), 0);
}

}  // namespace
}  // namespace test
