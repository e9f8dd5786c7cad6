// Random number rules: the bounds of Int and Float (normal, equal, reversed), the fixed sequence per
// seed, the shapes of the disc/ball samplers, and the id format.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {

using eng::Random;
using eng::Rng;

TEST(Random, IntBoundsTable) {
    struct Case {
        int a, b, lo, hi;  // every result must be in [lo, hi], and both ends must show up
    };
    const Case cases[] = {
        {0, 10, 0, 9},  // b excluded
        {0, 1, 0, 0},
        {5, 5, 5, 5},       // equal gives a
        {-1, -10, -9, -1},  // reversed: a included, b excluded
        {3, -2, -1, 3},
        {-5, 5, -5, 4},
        {INT_MIN, INT_MIN + 3, INT_MIN, INT_MIN + 2},
        {INT_MAX, INT_MAX - 2, INT_MAX - 1, INT_MAX},
    };
    Rng rng(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            int v = rng.Int(c.a, c.b);
            ASSERT_GE(v, c.lo) << c.a << ".." << c.b;
            ASSERT_LE(v, c.hi) << c.a << ".." << c.b;
            seen.insert(v);
        }
        EXPECT_TRUE(seen.count(c.lo) && seen.count(c.hi)) << c.a << ".." << c.b;
    }
    // The whole int range does not overflow: the draws stay below the excluded top and fall on both sides
    // of zero (a range that wrapped would squeeze them onto one side).
    bool negative = false, nonNegative = false;
    for (int i = 0; i < 100; ++i) {
        const int v = rng.Int(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        (v < 0 ? negative : nonNegative) = true;
    }
    EXPECT_TRUE(negative && nonNegative);
}

TEST(Random, FloatBoundsTable) {
    struct Case {
        float a, b;
    };
    const Case cases[] = {{0, 1}, {-3, 7}, {2, 2}, {5, 1}, {-0.5f, -0.25f}, {1e-3f, 1e6f}};
    Rng rng(11);
    for (const Case& c : cases) {
        float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        float seenLo = hi, seenHi = lo;
        for (int i = 0; i < 2000; ++i) {
            float v = rng.Float(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenLo = std::min(seenLo, v);
            seenHi = std::max(seenHi, v);
        }
        // Spread over the interval, not stuck at one end.
        EXPECT_LE(seenLo, lo + (hi - lo) * 0.01f);
        EXPECT_GE(seenHi, hi - (hi - lo) * 0.01f);
    }
    for (int i = 0; i < 5000; ++i) {
        float u = rng.Unit();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}

TEST(Random, SameSeedSameSequenceOnEveryPlatform) {
    // The generator step, worked by hand from state {1, 2, 3, 4}.
    Rng known;
    known.SetState({1, 2, 3, 4});
    EXPECT_EQ(known.NextU32(), 11520u);
    EXPECT_EQ(known.NextU32(), 0u);
    EXPECT_EQ(known.NextU32(), 5927040u);

    // Known answers for a seed pin the seeding too: a change here changes every seeded shuffle.
    Rng a(123);
    const std::vector<std::uint32_t> expected = {0x63B22464u, 0x9E2006E0u, 0x3A498FF4u, 0x5DE97051u};
    for (std::uint32_t e : expected) EXPECT_EQ(a.NextU32(), e);

    Rng b(123), c(124);
    std::vector<int> sb, sc;
    for (int i = 0; i < 20; ++i) {
        sb.push_back(b.Int(0, 1000));
        sc.push_back(c.Int(0, 1000));
    }
    Rng b2(123);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(b2.Int(0, 1000), sb[static_cast<std::size_t>(i)]);
    EXPECT_NE(sb, sc);

    // State save and restore replays exactly; an all-zero state is refused.
    Rng s(5);
    Rng::State saved = s.state();
    float first = s.Float(0, 1);
    s.SetState(saved);
    EXPECT_EQ(s.Float(0, 1), first);
    s.SetState({0, 0, 0, 0});
    EXPECT_NE(s.NextU32() | s.NextU32(), 0u);
}

TEST(Random, SharedGeneratorReseedsAndResets) {
    Random::Seed(99);
    int x = Random::Int(0, 1 << 30);
    float f = Random::Float(0, 1);
    Random::Seed(99);
    EXPECT_EQ(Random::Int(0, 1 << 30), x);
    EXPECT_EQ(Random::Float(0, 1), f);
    Random::ResetForTests();
    float r1 = Random::Unit();
    Random::Seed(Random::kDefaultSeed);
    EXPECT_EQ(Random::Unit(), r1);
    Random::ResetForTests();
}

TEST(Random, DiscBallAndSphereShapes) {
    Rng rng(3);
    float maxDisc = 0, maxBall = 0;
    for (int i = 0; i < 3000; ++i) {
        eng::Vec2 d = rng.InsideUnitCircle();
        eng::Vec3 b = rng.InsideUnitSphere();
        eng::Vec3 s = rng.OnUnitSphere();
        ASSERT_LE(d.SqrLength(), 1.0f);
        ASSERT_LE(b.SqrLength(), 1.0f);
        ASSERT_NEAR(s.Length(), 1.0f, 1e-5f);
        maxDisc = std::max(maxDisc, d.Length());
        maxBall = std::max(maxBall, b.Length());
    }
    // Uniform over the area/volume, so samples reach close to the rim.
    EXPECT_GT(maxDisc, 0.98f);
    EXPECT_GT(maxBall, 0.97f);
    Random::ResetForTests();
    EXPECT_LE(Random::InCircle().SqrLength(), 1.0f);
    EXPECT_LE(Random::InSphere().SqrLength(), 1.0f);
    Random::ResetForTests();
}

TEST(Random, GuidFormat) {
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        std::string g = Random::NewGuid();
        ASSERT_EQ(g.size(), 36u);
        for (std::size_t k = 0; k < g.size(); ++k) {
            if (k == 8 || k == 13 || k == 18 || k == 23) {
                ASSERT_EQ(g[k], '-') << g;
            } else {
                ASSERT_TRUE(std::isxdigit(static_cast<unsigned char>(g[k])) &&
                            !std::isupper(static_cast<unsigned char>(g[k])))
                    << g;
            }
        }
        ids.insert(g);
    }
    EXPECT_EQ(ids.size(), 50u);
    // Ids never consume the shared sequence.
    Random::Seed(1);
    float a = Random::Unit();
    Random::Seed(1);
    (void)Random::NewGuid();
    EXPECT_EQ(Random::Unit(), a);
    Random::ResetForTests();
}

TEST(Random, Noise2DIsSmoothInRange) {
    for (int i = 0; i < 500; ++i) {
        float x = i * 0.31f, y = i * -0.17f;
        float n = eng::Noise2D(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        ASSERT_LT(std::fabs(eng::Noise2D(x, y + 0.001f) - n), 0.01f);
    }
}

}  // namespace
