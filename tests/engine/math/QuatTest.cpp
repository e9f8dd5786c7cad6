// Rotation conventions: which way a positive angle turns, the z-x-y Euler order, Euler read-back,
// look rotations and interpolation.
#include <gtest/gtest.h>

#include "engine/core/math/Quat.h"

namespace {

using eng::Quat;
using eng::Vec3;

::testing::AssertionResult Near(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    if ((a - b).Length() <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

TEST(Quat, PositiveAnglesTurnClockwiseAlongTheAxis) {
    EXPECT_TRUE(Near(Quat::AngleAxis(90, Vec3::up()) * Vec3::forward(), Vec3::right()));
    EXPECT_TRUE(Near(Quat::AngleAxis(90, Vec3::right()) * Vec3::up(), Vec3::forward()));
    EXPECT_TRUE(Near(Quat::AngleAxis(90, Vec3::forward()) * Vec3::right(), Vec3::up()));
    EXPECT_TRUE(Near(Quat::AngleAxis(30, Vec3::zero()) * Vec3::right(), Vec3::right()));
}

TEST(Quat, EulerAppliesZThenXThenY) {
    Quat composed =
        Quat::AngleAxis(30, Vec3::up()) * Quat::AngleAxis(40, Vec3::right()) * Quat::AngleAxis(50, Vec3::forward());
    EXPECT_TRUE(Quat::Euler(40, 30, 50) == composed);
    EXPECT_TRUE(Quat::Euler(Vec3{40, 30, 50}) == composed);
    // Each 90 degree step: z takes right to up, x takes up to forward, y takes forward to right.
    EXPECT_TRUE(Near(Quat::Euler(90, 90, 90) * Vec3::right(), Vec3::right()));
    EXPECT_TRUE(Near(Quat::Euler(0, 90, 90) * Vec3::right(), Vec3::up()));
    // z first (up -> left), then y (left -> forward); y first would have left up at left.
    EXPECT_TRUE(Near(Quat::Euler(0, 90, 90) * Vec3::up(), Vec3::forward()));
}

TEST(Quat, EulerReadsBackInZeroTo360) {
    struct Case {
        Vec3 in, out;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{45, 180, 270}, {45, 180, 270}},
        {{89, 10, 20}, {89, 10, 20}},
        {{300, 200, 100}, {300, 200, 100}},
        // x beyond 90 has a second reading with x in range: 180-x, y+180, z+180.
        {{120, 0, 0}, {60, 180, 180}},
    };
    for (const Case& c : cases) {
        Vec3 e = Quat::Euler(c.in).eulerAngles();
        EXPECT_TRUE(Near(e, c.out, 2e-3f)) << c.in.x << "," << c.in.y << "," << c.in.z;
        EXPECT_TRUE(e.x >= 0 && e.x < 360 && e.y >= 0 && e.y < 360 && e.z >= 0 && e.z < 360);
        EXPECT_TRUE(Quat::Euler(e) == Quat::Euler(c.in));
    }
}

TEST(Quat, EulerAtTheLockStillRebuildsTheRotation) {
    for (float x : {90.0f, -90.0f}) {
        Quat q = Quat::Euler(x, 30, 40);
        Vec3 e = q.eulerAngles();
        EXPECT_NEAR(e.z, 0.0f, 1e-3f);
        Vec3 probe{0.3f, -0.5f, 0.8f};
        EXPECT_TRUE(Near(Quat::Euler(e) * probe, q * probe, 2e-3f)) << x;
    }
}

TEST(Quat, LookRotationAimsForwardAndKeepsUp) {
    Vec3 dir = Vec3{1, 0, 1}.Normalized();
    Quat q = Quat::LookRotation(dir, Vec3::up());
    EXPECT_TRUE(Near(q * Vec3::forward(), dir));
    EXPECT_TRUE(Near(q * Vec3::up(), Vec3::up()));
    EXPECT_NEAR(q.eulerAngles().y, 45.0f, 1e-3f);

    Quat tilted = Quat::LookRotation(Vec3{0, 1, 1}, Vec3::up());
    EXPECT_TRUE(Near(tilted * Vec3::forward(), Vec3{0, 1, 1}.Normalized()));
    EXPECT_GT((tilted * Vec3::up()).y, 0.0f);

    EXPECT_TRUE(Quat::LookRotation(Vec3::back()) * Vec3::forward() == Vec3::back());
    EXPECT_TRUE(Quat::LookRotation(Vec3::zero()) == Quat::identity());
    // Forward parallel to up still looks the right way.
    EXPECT_TRUE(Near(Quat::LookRotation(Vec3::up(), Vec3::up()) * Vec3::forward(), Vec3::up()));
}

TEST(Quat, SlerpMidpointAndShortestArc) {
    Quat a = Quat::identity(), b = Quat::AngleAxis(90, Vec3::up());
    Quat mid = Quat::Slerp(a, b, 0.5f);
    EXPECT_TRUE(mid == Quat::AngleAxis(45, Vec3::up()));
    EXPECT_NEAR(Quat::Angle(a, mid), 45.0f, 1e-3f);
    EXPECT_TRUE(Quat::Slerp(a, b, 2.0f) == b);  // clamped
    EXPECT_TRUE(Quat::SlerpUnclamped(a, b, 2.0f) == Quat::AngleAxis(180, Vec3::up()));
    // b and -b are the same rotation; interpolation must not take the long way round.
    Quat negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(Quat::Slerp(a, negB, 0.5f) == Quat::AngleAxis(45, Vec3::up()));
    EXPECT_TRUE(Quat::Nlerp(a, b, 0.5f) == Quat::AngleAxis(45, Vec3::up()));
}

TEST(Quat, InverseFromToAndRotateTowards) {
    Quat q = Quat::Euler(10, 70, -30);
    EXPECT_TRUE(q * Quat::Inverse(q) == Quat::identity());
    Vec3 v{1, 2, 3};
    EXPECT_TRUE(Near(Quat::Inverse(q) * (q * v), v));

    Vec3 from{1, 0, 0}, to{0, 0.6f, 0.8f};
    EXPECT_TRUE(Near(Quat::FromToRotation(from, to) * from, to));
    EXPECT_TRUE(Near(Quat::FromToRotation(from, -from) * from, -from));  // opposite vectors

    Quat target = Quat::AngleAxis(100, Vec3::up());
    Quat step = Quat::RotateTowards(Quat::identity(), target, 30);
    EXPECT_NEAR(Quat::Angle(Quat::identity(), step), 30.0f, 1e-3f);
    EXPECT_TRUE(Quat::RotateTowards(Quat::identity(), target, 500) == target);

    float angle;
    Vec3 axis;
    Quat::AngleAxis(60, Vec3{0, 0, 2}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vec3::forward()));
}

}  // namespace
