// The wheel vehicle on a flat floor: it settles on its suspension, accelerates, turns the way it steers
// and stops under the brakes; ground hits and wheel poses come from the vehicle. On a long street it keeps
// its road while it drives at an angle across it, and climbs the kerb onto the pavement.
#include <gtest/gtest.h>

#include <limits>

#include "PhysicsTestUtil.h"
#include "engine/physics/Wheel.h"

namespace test {
namespace {

using eng::Vec3;
using eng::Wheel;

class VehicleTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        eng::Physics::SetGravity({0, -9.81f, 0});
        floor = Box("Floor", {0, -0.5f, 0}, {400, 1, 400});
        BuildCar({0, 1, 0});
    }
    void BuildCar(const Vec3& at) {
        eng::BoxCollider* chassis = Box("Car", at, {2, 0.5f, 4});
        body = chassis->gameObject()->AddComponent<eng::RigidBody>();
        body->SetMass(1000);
        const Vec3 corners[] = {{-0.9f, 0, 1.5f}, {0.9f, 0, 1.5f}, {-0.9f, 0, -1.5f}, {0.9f, 0, -1.5f}};
        for (const Vec3& c : corners) {
            eng::GameObject* w = eng::GameObject::Create("Wheel", chassis->transform());
            w->transform()->SetLocalPosition(c);
            auto* wheel = w->AddComponent<Wheel>();
            wheel->SetRadius(0.4f);
            wheel->SetSuspensionDistance(0.3f);
            wheels.push_back(wheel);
        }
    }
    void Drive(float motor, float steer, float brake) {
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            wheels[i]->SetMotorTorque(motor);
            wheels[i]->SetBrakeTorque(brake);
            if (i < 2) wheels[i]->SetSteerAngle(steer);
        }
    }
    bool AllGroundedOn(const eng::Collider* ground) const {
        for (Wheel* w : wheels) {
            auto hit = w->GetGroundHit();
            if (!hit || hit->collider != ground) return false;
        }
        return true;
    }
    eng::BoxCollider* floor;
    eng::RigidBody* body;
    std::vector<Wheel*> wheels;
};

TEST_F(VehicleTest, SettlesAcceleratesSteersAndBrakes) {
    FixedSteps(100);
    for (Wheel* w : wheels) {
        EXPECT_EQ(w->attachedBody(), body);
        ASSERT_TRUE(w->isGrounded());
        auto hit = w->GetGroundHit();
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, floor);
        EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
        EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
        Vec3 pos;
        eng::Quat rot;
        w->GetWorldPose(pos, rot);
        EXPECT_NEAR(pos.y, 0.4f, 0.02f);  // the wheel centre sits one radius above the floor
    }
    // At rest (the suspension impulse comes after the step's gravity, so the vertical speed reads one
    // step of gravity; the height holds still).
    EXPECT_LT(body->velocity().xz().Length(), 0.05f);
    const float height = body->transform()->position().y;
    FixedSteps(10);
    EXPECT_NEAR(body->transform()->position().y, height, 1e-3f);

    Drive(1500, 0, 0);
    FixedSteps(100);
    const Vec3 v = body->velocity();
    EXPECT_GT(v.z, 2.0f);
    EXPECT_NEAR(v.x, 0.0f, 0.1f);
    EXPECT_GT(wheels[0]->rpm(), 0.0f);
    EXPECT_GE(wheels[0]->GetGroundHit()->forwardSlip, 0.0f);

    // Positive steering turns towards +x (right, seen from above with z ahead).
    Drive(1500, 25, 0);
    FixedSteps(50);
    EXPECT_GT(body->velocity().x, 0.5f);
    EXPECT_GT(body->transform()->eulerAngles().y, 5.0f);
    EXPECT_LT(body->transform()->eulerAngles().y, 180.0f);

    // "As hard as possible" comes as the largest float; it is clamped and stops the car.
    Drive(0, 0, std::numeric_limits<float>::max());
    EXPECT_EQ(wheels[0]->brakeTorque(), Wheel::kMaxBrakeTorque);
    FixedSteps(150);
    EXPECT_LT(body->velocity().xz().Length(), 0.3f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(VehicleTest, WheelsLeaveWithTheirBody) {
    FixedSteps(5);
    eng::DestroyImmediate(body);
    for (Wheel* w : wheels) {
        EXPECT_EQ(w->attachedBody(), nullptr);
        EXPECT_FALSE(w->isGrounded());
    }
    FixedSteps(2);
    // A new body picks the wheels up again.
    body = floor->gameObject()->scene() ? wheels[0]->transform()->parent()->gameObject()->AddComponent<eng::RigidBody>()
                                        : nullptr;
    ASSERT_NE(body, nullptr);
    body->SetMass(1000);
    FixedSteps(50);
    EXPECT_EQ(wheels[0]->attachedBody(), body);
    EXPECT_TRUE(wheels[0]->isGrounded());
}

// The street: a road box two kilometres long (Bullet's own ray test lets a ray slip past a box that long
// now and then) and a pavement one kerb step higher along its side. The car hangs its wheels from the
// bottom of its body, as the buggies do, and is held turned 25 degrees towards the pavement, rocking a
// little about its length each step as a heading set by hand leaves it. It drives across the road and up
// the kerb: every wheel reads the road every step on the way, and the car ends on the pavement, standing
// on its four wheels.
TEST_F(VehicleTest, KeepsTheRoadOfALongStreetAndClimbsTheKerb) {
    eng::DestroyImmediate(body->transform()->gameObject());
    eng::DestroyImmediate(floor->gameObject());
    wheels.clear();
    eng::BoxCollider* road = Box("Road", {13, -0.5f, 780}, {40, 1, 2160});
    eng::BoxCollider* pavement = Box("Pavement", {-17.5f, 0.075f, 780}, {45, 0.15f, 2160});
    BuildCar({11, 1, 0});
    for (Wheel* w : wheels) {
        w->transform()->SetLocalPosition(w->transform()->localPosition() + Vec3{0, 0.25f, 0});
        w->SetRadius(0.45f);
    }
    auto hold = [&](int step) {
        const float roll = step % 2 ? 0.4f : -0.3f;
        body->SetRotation(eng::Quat::AngleAxis(-25.0f, eng::Vec3::up()) *
                          eng::Quat::AngleAxis(roll, eng::Vec3::forward()));
    };
    for (int i = 0; i < 60; ++i) {
        hold(i);
        FixedSteps(1);
    }
    ASSERT_TRUE(AllGroundedOn(road));
    Drive(3000, 0, 0);
    int onRoad = 0;
    for (int i = 0; i < 600 && body->transform()->position().x > -2.0f; ++i) {
        hold(i);
        FixedSteps(1);
        const float x = body->transform()->position().x;
        if (x < 8.0f) continue;  // the front wheels reach the kerb (x 5) from about x 7.5
        ++onRoad;
        ASSERT_TRUE(AllGroundedOn(road)) << "step " << i << " at x " << x;
        ASSERT_GT(body->transform()->position().y, 0.3f) << "step " << i;
    }
    EXPECT_GT(onRoad, 30);
    EXPECT_LT(body->transform()->position().x, -2.0f) << "over the kerb";
    Drive(0, 0, std::numeric_limits<float>::max());
    for (int i = 0; i < 120; ++i) {
        hold(i);
        FixedSteps(1);
    }
    EXPECT_TRUE(AllGroundedOn(pavement));
    EXPECT_GT(body->transform()->position().y, 0.15f + 0.3f) << "on its wheels, on the pavement";
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace test
