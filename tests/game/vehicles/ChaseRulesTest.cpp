// The car chase's rules that hold without a street: lanes by position, the drawn direction by sideways
// speed, the truck's pace by its gap to the heroes, the hostile cars' pace, where new traffic is placed,
// and the heroes' car's stamina, crash loss and speedometer.
#include <gtest/gtest.h>

#include "game/vehicles/chase/AutoCamHorn.h"
#include "game/vehicles/chase/Chase_BOSS.h"
#include "game/vehicles/chase/Chase_Cadillac.h"
#include "game/vehicles/chase/Chase_Car.h"
#include "game/vehicles/chase/Chase_Enemy.h"
#include "game/vehicles/chase/Chase_NPC_Spawner.h"

namespace {

using zot::CarDirection;

TEST(ChaseCar, LanesReachTwoUnitsPastTheirCentre) {
    struct Case {
        float x;
        int lane;
    };
    for (const Case c : {Case{5.0f, 0}, {8.9f, 0}, {9.0f, 1}, {12.99f, 1}, {13.0f, 2}, {17.0f, 3}, {21.5f, 3}})
        EXPECT_EQ(zot::Chase_Car::LaneOf(c.x), c.lane) << c.x;
    EXPECT_EQ(zot::Chase_Car::LaneX(-2), 7.0f);  // a lane pushed out of the street is clamped first
    EXPECT_EQ(zot::Chase_Car::LaneX(5), 19.0f);
}

TEST(ChaseCar, DrawnDirectionFollowsTheSidewaysSpeed) {
    struct Case {
        float vx;
        CarDirection previous, expected;
    };
    for (const Case c : {Case{0.0f, CarDirection::LEFT02, CarDirection::FORWARD},
                         {-0.2f, CarDirection::FORWARD, CarDirection::LEFT01},
                         {-0.3f, CarDirection::FORWARD, CarDirection::LEFT02},
                         {0.2f, CarDirection::FORWARD, CarDirection::RIGHT01},
                         {0.3f, CarDirection::FORWARD, CarDirection::RIGHT02},
                         // exactly on the edge the car keeps what it showed
                         {0.1f, CarDirection::LEFT02, CarDirection::LEFT02},
                         {-0.1f, CarDirection::RIGHT01, CarDirection::RIGHT01}})
        EXPECT_EQ(zot::Chase_Car::DirectionFor(c.vx, c.previous), c.expected) << c.vx;
    // The heroes' car tilts twice only past 5.
    EXPECT_EQ(zot::Chase_Car::DirectionFor(3.0f, CarDirection::FORWARD, 5.0f), CarDirection::RIGHT01);
    EXPECT_EQ(zot::Chase_Car::DirectionFor(-6.0f, CarDirection::FORWARD, 5.0f), CarDirection::LEFT02);
}

TEST(ChaseTruck, PaceAlongsideFollowsTheGap) {
    struct Case {
        float ahead, speed, accel;
    };
    const float cz = 500.0f;
    for (const Case c : {Case{-20.0f, 80.0f, 46.4f},
                         {-7.0f, 65.0f, 46.4f},
                         {1.0f, 55.0f, 46.4f},
                         {2.0f, 50.0f, 28.4f},
                         {3.0f, 50.0f, 28.4f},
                         {11.0f, 34.5f, 23.4f},
                         {20.0f, 28.5f, 20.4f},
                         {40.0f, 22.0f, 15.4f}}) {
        const auto p = zot::Chase_BOSS::PaceFor(cz + c.ahead, cz, 22.0f);
        EXPECT_EQ(p.tMaxSpeed, c.speed) << c.ahead;
        EXPECT_EQ(p.acceleration, c.accel) << c.ahead;
    }
}

TEST(ChaseEnemy, WaitsAheadRamsCloseCatchesUpBehind) {
    // Before the chase everything creeps; the ten-unit ram test comes before the waiting one.
    EXPECT_EQ(zot::Chase_Enemy::PaceFor(-1, 3.0f, 3.0f).tMaxSpeed, 5.0f);
    EXPECT_EQ(zot::Chase_Enemy::PaceFor(0, 12.0f, 12.0f).tMaxSpeed, 5.0f);
    EXPECT_EQ(zot::Chase_Enemy::PaceFor(0, 8.0f, 8.0f).tMaxSpeed, 20.0f);
    EXPECT_EQ(zot::Chase_Enemy::PaceFor(0, 12.0f, -12.0f).tMaxSpeed, 24.5f);
}

TEST(ChaseTraffic, NewCarsKeepClearOfTheTruck) {
    EXPECT_EQ(zot::Chase_NPC_Spawner::SpawnZ(100.0f, 0.0f), 130.0f);
    EXPECT_EQ(zot::Chase_NPC_Spawner::SpawnZ(100.0f, 120.0f), 135.0f);  // truck 10 short of the spot
    EXPECT_EQ(zot::Chase_NPC_Spawner::SpawnZ(100.0f, 145.0f), 130.0f);  // exactly 15 past: not within
}

TEST(ChaseHeroesCar, StaminaCrashesAndNeedle) {
    // Pursuit on hard: 10 to 30.
    EXPECT_EQ(zot::Chase_Cadillac::MinAcceleration(0, 2), 10.0f);
    EXPECT_EQ(zot::Chase_Cadillac::MaxAcceleration(0), 30.0f);
    EXPECT_EQ(zot::Chase_Cadillac::CrashLoss(50.0f), 15.0f);
    EXPECT_EQ(zot::Chase_Cadillac::CrashLoss(1.0f), 0.5f);
    EXPECT_EQ(zot::Chase_Cadillac::NeedleGoal(20.0f), 0.0f);
    // At full speed the needle trembles around its stop instead of resting on it.
    const float past = zot::Chase_Cadillac::NeedleStep(-160.0f, -160.0f, 0.1f);
    EXPECT_GT(past, -160.0f);
    EXPECT_LT(zot::Chase_Cadillac::NeedleStep(past, -160.0f, 0.1f), -160.0f);
}

TEST(ChaseCamera, SqueezesOnlyTheSidewaysMove) {
    const eng::Vec3 at = zot::AutoCamHorn::RigPosition({22.9f, 26.55f, 1.3f}, {15.0f, 0.0f, 40.0f});
    EXPECT_FLOAT_EQ(at.x, 32.9f);
    EXPECT_FLOAT_EQ(at.y, 26.55f);
    EXPECT_FLOAT_EQ(at.z, 41.3f);
}

}  // namespace
