// Vector rules everything else leans on: approximate equality, the near-zero normalise cut-off,
// handedness of Cross, angles and the damped follow.
#include <gtest/gtest.h>

#include "engine/core/math/Vector.h"

namespace {

using eng::Vec2;
using eng::Vec3;

TEST(Vector, NormalizedCutsOffAtTinyLength) {
    struct Case {
        Vec3 v;
        bool zero;
    };
    // The cut-off is inclusive: length 1e-5 gives zero and 2e-5 gives a unit vector.
    const Case cases[] = {
        {{0, 0, 0}, true},      {{1e-6f, 0, 0}, true}, {{1e-5f, 0, 0}, true},  // exactly at the limit: still zero
        {{0, 2e-5f, 0}, false}, {{3, 0, 4}, false},
    };
    for (const Case& c : cases) {
        Vec3 n = c.v.Normalized();
        if (c.zero) {
            // The squared length must be exactly zero, which also rules out NaN from dividing by a
            // zero length.
            EXPECT_EQ(n.SqrLength(), 0.0f) << c.v.x << "," << c.v.y;
        } else {
            EXPECT_NEAR(n.Length(), 1.0f, 1e-6f);
        }
    }
    EXPECT_EQ(Vec2(1e-6f, 0).Normalized().SqrLength(), 0.0f);
    Vec3 v{0, 0, 5};
    v.Normalize();
    EXPECT_TRUE(v == Vec3::forward());
}

TEST(Vector, EqualityIsSquaredDistanceBelowOneE10) {
    Vec3 a{1, 2, 3};
    EXPECT_TRUE(a == Vec3(1 + 9e-6f, 2, 3));   // 8.1e-11 squared
    EXPECT_FALSE(a == Vec3(1 + 2e-5f, 2, 3));  // 4e-10 squared
    EXPECT_TRUE(a != Vec3(1, 2, 3.001f));
    // Equality uses the combined distance, not each axis alone: two offsets of 5e-6 give 2 x
    // 2.5e-11 = 5e-11, below 1e-10.
    EXPECT_TRUE(Vec2(0, 0) == Vec2(5e-6f, 5e-6f));
}

TEST(Vector, LeftHandedCrossAndSignedAngle) {
    EXPECT_TRUE(Vec3::Cross(Vec3::right(), Vec3::up()) == Vec3::forward());
    EXPECT_TRUE(Vec3::Cross(Vec3::up(), Vec3::forward()) == Vec3::right());
    // Turning forward to right about up is a positive (clockwise seen from above) turn.
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::forward(), Vec3::right(), Vec3::up()), 90.0f, 1e-4f);
    // Swapping the two directions while keeping the axis flips the sign.
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::right(), Vec3::forward(), Vec3::up()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vec3::Angle(Vec3{1, 0, 0}, Vec3{-1, 0, 0}), 180.0f, 1e-4f);
    // A zero vector has no direction, so the angle is defined as 0 instead of NaN.
    EXPECT_EQ(Vec3::Angle(Vec3::zero(), Vec3::up()), 0.0f);
    // In 2D, with x right and y up, a positive angle turns counterclockwise.
    EXPECT_NEAR(Vec2::SignedAngle(Vec2::right(), Vec2::up()), 90.0f, 1e-4f);
}

TEST(Vector, ProjectReflectClampAndMove) {
    Vec3 v{3, 4, 5};
    // The target need not have unit length: the dot product 40 over the squared length 100 scales
    // (0, 10, 0) by 0.4, giving y = 4.
    EXPECT_TRUE(Vec3::Project(v, Vec3{0, 10, 0}) == Vec3(0, 4, 0));
    EXPECT_TRUE(Vec3::ProjectOnPlane(v, Vec3::up()) == Vec3(3, 0, 5));
    // Projecting onto a zero vector gives zero; the same division would otherwise be 0/0.
    EXPECT_TRUE(Vec3::Project(v, Vec3::zero()) == Vec3::zero());
    // Only the part along the normal flips: the dot product is -1, so twice the normal is added
    // and y goes from -1 to 1.
    EXPECT_TRUE(Vec3::Reflect(Vec3{1, -1, 0}, Vec3::up()) == Vec3(1, 1, 0));
    EXPECT_NEAR(Vec3::ClampMagnitude(v, 2).Length(), 2.0f, 1e-5f);
    EXPECT_TRUE(Vec3::ClampMagnitude(Vec3{1, 0, 0}, 2) == Vec3(1, 0, 0));
    EXPECT_TRUE(Vec3::MoveTowards(Vec3::zero(), Vec3{10, 0, 0}, 3) == Vec3(3, 0, 0));
    // The step of 3 is longer than the distance of 1, so the move ends on the target without
    // passing it.
    EXPECT_TRUE(Vec3::MoveTowards(Vec3::zero(), Vec3{1, 0, 0}, 3) == Vec3(1, 0, 0));
    EXPECT_TRUE(Vec3::Lerp(Vec3::zero(), Vec3::one(), 2.0f) == Vec3::one());
    EXPECT_TRUE(Vec3::LerpUnclamped(Vec3::zero(), Vec3::one(), 2.0f) == Vec3(2, 2, 2));
    EXPECT_TRUE(Vec3::Min(Vec3{1, 5, 3}, Vec3{2, 4, 3}) == Vec3(1, 4, 3));
    EXPECT_TRUE(Vec3::Scale(Vec3{1, 2, 3}, Vec3{2, 2, -1}) == Vec3(2, 4, -3));
}

TEST(Vector, ConversionsKeepOrDropDepthExplicitly) {
    Vec3 v = eng::ToVec3(Vec2{1, 2}, 7);
    EXPECT_TRUE(v == Vec3(1, 2, 7));
    EXPECT_TRUE(eng::ToVec2(v) == Vec2(1, 2));
    EXPECT_TRUE(Vec3(eng::Vec4(v, 1)) == v);
}

TEST(Vector, SmoothDampReachesTargetWithoutOvershoot) {
    Vec3 pos{0, 0, 0}, vel{0, 0, 0}, target{10, 0, 0};
    float previous = 0.0f;
    // Each step is checked against the previous one, so the approach must neither pass 10 nor move
    // backwards. The 200 steps cover about 3.3 seconds, 11 times the smoothing time.
    for (int i = 0; i < 200; ++i) {
        pos = Vec3::SmoothDamp(pos, target, vel, 0.3f, 1000.0f, 1.0f / 60.0f);
        ASSERT_LE(pos.x, 10.0f);
        ASSERT_GE(pos.x, previous);
        previous = pos.x;
    }
    EXPECT_NEAR(pos.x, 10.0f, 1e-2f);
    // A speed limit caps how far one step moves.
    Vec3 p2{0, 0, 0}, v2{0, 0, 0};
    // At a speed limit of 1, a step of 0.1 seconds may cover at most 0.1 although the target is
    // 100 away; the bound below leaves a little slack.
    p2 = Vec3::SmoothDamp(p2, Vec3{100, 0, 0}, v2, 0.1f, 1.0f, 0.1f);
    EXPECT_LE(p2.x, 0.11f);
}

}  // namespace
