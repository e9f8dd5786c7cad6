// Every easing curve at its ends and at its midpoint, against values worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Fields.h"
#include "engine/tween/Ease.h"

namespace {

struct EaseCase {
    const char* name;
    float mid;  // value at t = 0.5
};

// Midpoints: powers of one half for the polynomial families, cos/sin of 45 degrees for sine, sqrt(3)/2
// for circ, 2^-5 for expo, the 1.70158 overshoot for back, sin(30 degrees) terms for elastic, and the
// second bounce arc (7.5625 * (1/22)^2 + 0.75) for bounce. The flash forms are the plain curves.
const EaseCase kCases[] = {
    {"Linear", 0.5f},         {"InSine", 0.29289322f},   {"OutSine", 0.70710678f},  {"InOutSine", 0.5f},
    {"InQuad", 0.25f},        {"OutQuad", 0.75f},        {"InOutQuad", 0.5f},       {"InCubic", 0.125f},
    {"OutCubic", 0.875f},     {"InOutCubic", 0.5f},      {"InQuart", 0.0625f},      {"OutQuart", 0.9375f},
    {"InOutQuart", 0.5f},     {"InQuint", 0.03125f},     {"OutQuint", 0.96875f},    {"InOutQuint", 0.5f},
    {"InExpo", 0.03125f},     {"OutExpo", 0.96875f},     {"InOutExpo", 0.5f},       {"InCirc", 0.13397460f},
    {"OutCirc", 0.86602540f}, {"InOutCirc", 0.5f},       {"InBack", -0.0876975f},   {"OutBack", 1.0876975f},
    {"InOutBack", 0.5f},      {"InElastic", -0.015625f}, {"OutElastic", 1.015625f}, {"InOutElastic", 0.5f},
    {"InBounce", 0.234375f},  {"OutBounce", 0.765625f},  {"InOutBounce", 0.5f},     {"Flash", 0.5f},
    {"InFlash", 0.25f},       {"OutFlash", 0.75f},       {"InOutFlash", 0.5f},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    ASSERT_EQ(std::size(kCases), static_cast<std::size_t>(eng::Ease::Count)) << "a curve is missing from the table";
    for (const EaseCase& c : kCases) {
        eng::Ease e = eng::Ease::Count;
        ASSERT_TRUE(eng::ParseEase(c.name, e)) << c.name;
        EXPECT_EQ(eng::EaseName(e), c.name);
        EXPECT_FLOAT_EQ(eng::Evaluate(e, 0.0f), 0.0f) << c.name;
        EXPECT_FLOAT_EQ(eng::Evaluate(e, 1.0f), 1.0f) << c.name;
        EXPECT_NEAR(eng::Evaluate(e, 0.5f), c.mid, 2e-5f) << c.name;
    }
}

TEST(Ease, OutOfRangeInputIsClampedAndUnknownNamesAreRefused) {
    EXPECT_EQ(eng::Evaluate(eng::Ease::OutBack, -3.0f), 0.0f);
    EXPECT_EQ(eng::Evaluate(eng::Ease::InBack, 7.0f), 1.0f);
    eng::Ease e = eng::Ease::InQuad;
    EXPECT_FALSE(eng::ParseEase("outquad", e));  // names are exact
    EXPECT_FALSE(eng::ParseEase("", e));
    EXPECT_EQ(e, eng::Ease::InQuad);
}

TEST(Ease, BounceTouchesTheGroundBetweenArcs) {
    // The out-bounce lands (reaches 1) at the end of each arc: 1/2.75 and 2/2.75.
    EXPECT_NEAR(eng::Evaluate(eng::Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-5f);
    EXPECT_NEAR(eng::Evaluate(eng::Ease::OutBounce, 2.0f / 2.75f), 1.0f, 1e-5f);
}

TEST(Ease, ContentNamesEasesByTheirCurveNames) {
    const eng::EnumTable* table = eng::FindEnumTable(typeid(eng::Ease));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->name, "Ease");
    EXPECT_EQ(eng::FindEnumTable("Ease"), table);
    ASSERT_EQ(table->entries.size(), std::size_t(eng::Ease::Count));
    EXPECT_EQ(table->entries[std::size_t(eng::Ease::OutQuad)].first, "OutQuad");
}

}  // namespace
