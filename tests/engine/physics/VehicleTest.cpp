// The wheel vehicle on a flat floor: it settles on its suspension, accelerates, turns the way it steers
// and stops under the brakes; ground hits and wheel poses come from the vehicle.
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
        eng::BoxCollider* chassis = Box("Car", {0, 1, 0}, {2, 0.5f, 4});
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

}  // namespace
}  // namespace test
