// Scalar helpers whose exact edge behaviour gameplay depends on: Sign(0), banker's rounding, wrapping
// and angle differences, Catmull-Rom end points and the noise range.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math/Mathf.h"

namespace {

using eng::Mathf;

TEST(Mathf, SignOfZeroIsPlusOne) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // In float comparison -0.0f equals 0.0f, so both zeros must give +1; a test of the sign bit
    // would return -1 here.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    // No tolerance surrounds zero: a negative value as small as 1e-30 still counts as negative.
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
}

TEST(Mathf, RoundsHalfToEven) {
    struct Case {
        float in;
        int out;
    };
    // Ties go to the even neighbour: 2.5 lies midway between 2 and 3 and gives 2, while 3.5 gives
    // 4. The 2.4 and 2.6 rows show that values off the midpoint still go to the nearest integer.
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2}, {3.5f, 4}, {-0.5f, 0},
                          {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        // A negative zero from rounding -0.5 would also pass, since it compares equal to 0.0f.
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::Truncate(-2.7f), -2.0f);
    EXPECT_EQ(Mathf::Fmod(-7.0f, 3.0f), -1.0f);  // keeps the dividend's sign
    // Converting NaN or an out-of-range float straight to int is undefined in C++, so these inputs
    // need defined results: NaN gives 0 and 1e20 saturates at the largest int.
    EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
    EXPECT_EQ(Mathf::FloorToInt(1e20f), 2147483647);
}

TEST(Mathf, WrappingAndAngles) {
    struct Case {
        float t, len, repeat, pingPong;
    };
    // Repeat stays in [0, len) even for negative t: -0.5 with length 2 becomes 1.5. PingPong runs
    // back down after len, so 2.5 is 0.5 past the turn and gives 2 - 0.5 = 1.5.
    const Case cases[] = {
        {0.5f, 2, 0.5f, 0.5f}, {2.5f, 2, 0.5f, 1.5f}, {-0.5f, 2, 1.5f, 0.5f},
        {4.0f, 2, 0.0f, 0.0f}, {3.0f, 2, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.len), c.repeat, 1e-6f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.len), c.pingPong, 1e-6f) << c.t;
    }
    // The raw difference is 10 - 350 = -340, and adding a full turn gives the short way, 20.
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.0f, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(10, 350), -20.0f, 1e-4f);
    // An exact half turn reads as +180, not -180.
    EXPECT_NEAR(Mathf::DeltaAngle(0, 180), 180.0f, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, 720 + 90), 90.0f, 1e-4f);
    // The result is not wrapped: 350 plus half of the 20 degree difference is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // A step of 50 exceeds the 20 degrees left, so the target comes back as passed, 10 rather than
    // 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f, 1e-4f);
}

TEST(Mathf, LerpsClampAndInverseLerpSurvivesEqualEnds) {
    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2, 4, -1), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
    // Equal ends would otherwise divide zero by zero and give NaN.
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);
    // Mixed int and float arguments compute in float, and plain ints stay ints.
    EXPECT_EQ(Mathf::Clamp(0.25f, 0, 1), 0.25f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Max(2, 2.5f), 2.5f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -1, 3), -1.0f);
    // Near 1 adjacent floats are about 1.19e-7 apart, so the sum rounds to the very next float.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(Mathf, SmoothDampScalarSettlesWithoutOvershoot) {
    float x = 0, vel = 0;
    // The velocity must carry over between calls. 300 steps of 1/50 make 6 seconds, 30 times the
    // smoothing time.
    for (int i = 0; i < 300; ++i) {
        x = Mathf::SmoothDamp(x, 5, vel, 0.2f, 1.0f / 50.0f);
        ASSERT_LE(x, 5.0f);
    }
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    float same = 1, v2 = 0;
    EXPECT_EQ(Mathf::SmoothDamp(same, 3, v2, 0.2f, 0.0f), 1.0f);  // dt 0 leaves it where it is
}

TEST(Mathf, CatmullRomPassesThroughInnerPoints) {
    EXPECT_FLOAT_EQ(Mathf::CatmullRom(0, 1, 3, 4, 0), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::CatmullRom(0, 1, 3, 4, 1), 3.0f);
    // Evenly spaced points give a straight line.
    EXPECT_FLOAT_EQ(Mathf::CatmullRom(0, 1, 2, 3, 0.25f), 1.25f);
}

TEST(Mathf, PerlinNoiseIsDeterministicSmoothAndInRange) {
    // The extremes start at opposite ends of the range, so the first sample replaces both; a
    // constant noise value would then fail one of the final bounds.
    float lo = 1, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        float x = i * 0.137f - 50.0f, y = i * 0.071f + 3.0f;
        float n = Mathf::PerlinNoise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
        // Small steps give small changes: smooth, not white noise.
        ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + 0.001f, y) - n), 0.01f);
        lo = std::fmin(lo, n);
        hi = std::fmax(hi, n);
    }
    EXPECT_LT(lo, 0.3f);
    EXPECT_GT(hi, 0.7f);
    EXPECT_EQ(Mathf::PerlinNoise(NAN, 1), 0.5f);
    float far = Mathf::PerlinNoise(1e9f, -1e9f);
    EXPECT_TRUE(far >= 0.0f && far <= 1.0f);
}

}  // namespace
