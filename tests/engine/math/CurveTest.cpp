// Curves at keys, between keys and outside them (each wrap mode), editing, and gradients in both modes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/math/Curve.h"

namespace {

using eng::Color;
using eng::Curve;
using eng::Gradient;
using eng::GradientMode;
using eng::Keyframe;
using eng::WrapMode;

TEST(Curve, EvaluatesAtKeysBetweenAndOutside) {
    Curve c({Keyframe(0, 0, 0, 0), Keyframe(1, 10, 0, 0), Keyframe(3, 4, 0, 0)});
    struct Case {
        float t, v;
    };
    const Case cases[] = {
        {0, 0},
        {1, 10},
        {3, 4},  // at keys
        {0.5f, 5},
        {2, 7},                  // flat tangents: midpoints of a smoothstep
        {0.25f, 10 * 0.15625f},  // 3s^2 - 2s^3 at s = 0.25
        {-5, 0},
        {100, 4},  // clamped outside
    };
    for (const Case& k : cases) EXPECT_NEAR(c.Evaluate(k.t), k.v, 1e-5f) << k.t;
}

TEST(Curve, LinearConstantAndEaseFactories) {
    Curve lin = Curve::Linear(0, 2, 2, 6);
    EXPECT_NEAR(lin.Evaluate(0.5f), 3.0f, 1e-5f);
    EXPECT_NEAR(lin.Evaluate(1.5f), 5.0f, 1e-5f);
    EXPECT_NEAR(lin.Evaluate(-1), 2.0f, 1e-5f);
    EXPECT_NEAR(Curve::Constant(0, 1, 7).Evaluate(0.3f), 7.0f, 1e-6f);
    Curve ease = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // slow start
    EXPECT_GT(ease.Evaluate(0.9f), 0.9f);  // slow end
    EXPECT_EQ(Curve().Evaluate(1), 0.0f);
    EXPECT_EQ(Curve({Keyframe(2, 9)}).Evaluate(-100), 9.0f);
}

TEST(Curve, TangentsShapeThePieceAndInfinityMakesAStep) {
    // Matching slopes on a line reproduce the line exactly.
    Curve line({Keyframe(0, 0, 3, 3), Keyframe(2, 6, 3, 3)});
    EXPECT_NEAR(line.Evaluate(0.7f), 2.1f, 1e-5f);
    float inf = std::numeric_limits<float>::infinity();
    Curve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0)});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(Curve, WrapModesOutsideTheKeys) {
    Curve c = Curve::Linear(1, 0, 3, 10);  // 2 seconds long, starting at 1
    c.SetPreWrapMode(WrapMode::Loop);
    c.SetPostWrapMode(WrapMode::PingPong);
    EXPECT_NEAR(c.Evaluate(0.5f), 7.5f, 1e-4f);   // loop: 0.5 is 2.5
    EXPECT_NEAR(c.Evaluate(-2.0f), 5.0f, 1e-4f);  // loop: -2 is 2
    EXPECT_NEAR(c.Evaluate(3.5f), 7.5f, 1e-4f);   // ping-pong: back from the end
    EXPECT_NEAR(c.Evaluate(5.5f), 2.5f, 1e-4f);   // forward again
    EXPECT_NEAR(c.Evaluate(2.0f), 5.0f, 1e-4f);   // inside: unaffected
    EXPECT_EQ(c.preWrapMode(), WrapMode::Loop);
}

TEST(Curve, KeysStaySortedAndDuplicatesAreRefused) {
    Curve c;
    EXPECT_EQ(c.AddKey(Keyframe(2, 20)), 0);
    EXPECT_EQ(c.AddKey(Keyframe(0, 0)), 0);
    EXPECT_EQ(c.AddKey(Keyframe(1, 10)), 1);
    EXPECT_EQ(c.AddKey(Keyframe(1, 99)), -1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c[1].value, 10.0f);
    // Moving onto a taken time fails and leaves the keys as they were.
    EXPECT_EQ(c.MoveKey(0, Keyframe(2, 5)), -1);
    EXPECT_EQ(c.length(), 3);
    EXPECT_EQ(c[0].time, 0.0f);
    EXPECT_EQ(c.MoveKey(0, Keyframe(5, 50)), 2);
    EXPECT_EQ(c.endTime(), 5.0f);
    c.RemoveKey(7);  // out of range: ignored
    c.RemoveKey(0);
    EXPECT_EQ(c.startTime(), 2.0f);
    // Smooth add on a straight run keeps it straight.
    Curve s = Curve::Linear(0, 0, 2, 2);
    s.AddKey(1.0f, 1.0f);
    EXPECT_NEAR(s.Evaluate(0.5f), 0.5f, 1e-5f);
}

TEST(Gradient, BlendsAndStepsColourAndAlphaSeparately) {
    Gradient g({{Color::red(), 0}, {Color::blue(), 1}}, {{1, 0}, {0, 0.5f}});
    Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.0f, 1e-5f);
    EXPECT_NEAR(g.Evaluate(0.25f).a, 0.5f, 1e-5f);
    EXPECT_TRUE(g.Evaluate(-1) == Color::red());
    EXPECT_TRUE(g.Evaluate(2) == Color(0, 0, 1, 0));

    // Keys given out of order are sorted.
    Gradient f({{Color::green(), 1}, {Color::red(), 0}, {Color::blue(), 0.5f}}, {}, GradientMode::Fixed);
    EXPECT_TRUE(f.Evaluate(0.0f) == Color::red());
    EXPECT_TRUE(f.Evaluate(0.2f) == Color::blue());  // holds the next key's colour
    EXPECT_TRUE(f.Evaluate(0.5f) == Color::blue());  // at a key: that key
    EXPECT_TRUE(f.Evaluate(0.51f) == Color::green());
    EXPECT_EQ(f.Evaluate(0.7f).a, 1.0f);

    EXPECT_TRUE(Gradient().Evaluate(0.3f) == Color::white());
}

}  // namespace
