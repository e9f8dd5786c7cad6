// Colour conversions: 8-bit rounding, hex text in and out, HSV both ways.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math/Color.h"

namespace {

using eng::Color;
using eng::Color32;

::testing::AssertionResult Near(const Color& a, const Color& b, float tol = 1e-4f) {
    // Alpha counts as much as the colour channels. A NaN in any channel fails, since no comparison
    // with it is true.
    if (std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
        std::fabs(a.a - b.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.r << "," << a.g << "," << a.b << "," << a.a << " vs " << b.r << "," << b.g
                                         << "," << b.b << "," << b.a;
}

TEST(Color, HexParsesGoodTextAndRejectsBad) {
    struct Good {
        const char* text;
        Color32 expect;
    };
    // Short forms double each digit, so "#F80" reads as FF 88 00. Without alpha digits the colour
    // is opaque.
    const Good good[] = {
        {"#FF8000", {255, 128, 0, 255}}, {"#ff8000", {255, 128, 0, 255}}, {"#11223344", {0x11, 0x22, 0x33, 0x44}},
        {"#F80", {255, 0x88, 0, 255}},   {"#F808", {255, 0x88, 0, 0x88}},
    };
    for (const Good& g : good) {
        Color c;
        ASSERT_TRUE(Color::TryParseHex(g.text, c)) << g.text;
        EXPECT_TRUE(Color32(c) == g.expect) << g.text;
    }
    // Five, seven and nine digits are refused next to the valid lengths of 3, 4, 6 and 8, as are a
    // missing "#", a space and letters beyond F.
    const char* bad[] = {"", "#", "FF8000", "#FF800", "#FF80000", "#GG0000", "#FF 000", "#FF8000AA1", "red"};
    for (const char* b : bad) {
        // The output starts as a known colour, so that a partial write by a failed parse would
        // show.
        Color c = Color::magenta();
        EXPECT_FALSE(Color::TryParseHex(b, c)) << b;
        EXPECT_TRUE(c == Color::magenta()) << "untouched on failure: " << b;
    }
}

TEST(Color, HexFormatRoundTrips) {
    Color c;
    ASSERT_TRUE(Color::TryParseHex("#1A2B3C4D", c));
    EXPECT_EQ(c.ToHexRGBA(), "#1A2B3C4D");
    EXPECT_EQ(c.ToHexRGB(), "#1A2B3C");
    // 2 clamps to FF and -1 to 00; 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex.
    EXPECT_EQ(Color(2, -1, 0.5f, 1).ToHexRGB(), "#FF0080");  // clamped and rounded
}

TEST(Color, Color32RoundsAndClamps) {
    EXPECT_TRUE(Color32(Color(0.5f, 1.5f, -0.2f, 1)) == Color32(128, 255, 0, 255));
    EXPECT_TRUE(Near(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1)));
    // Halfway between 0 and 255 is 127.5, which again rounds up to 128.
    EXPECT_TRUE(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f) == Color32(128, 128, 128, 128));
}

TEST(Color, HsvKnownValuesAndRoundTrip) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn, so green is 1/3. For (0.5, 0.25, 0.25) the value is the
    // largest channel, 0.5, and the saturation (0.5 - 0.25) / 0.5 = 0.5. Greys have no hue and
    // report 0.
    const Case cases[] = {
        {Color::red(), 0, 1, 1},
        {Color::green(), 1.0f / 3, 1, 1},
        {Color::blue(), 2.0f / 3, 1, 1},
        {Color::magenta(), 5.0f / 6, 1, 1},
        {Color(0.5f, 0.25f, 0.25f, 1), 0, 0.5f, 0.5f},
        {Color::gray(), 0, 0, 0.5f},
        {Color::black(), 0, 0, 0},
    };
    for (const Case& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_TRUE(Near(Color::HSVToRGB(h, s, v), c.rgb));
    }
    for (int i = 0; i < 50; ++i) {
        // Red rises, green falls to 0.363 and blue jumps about: i = 8 gives 56 % 50 = 6, thus
        // 0.12. This mixes which channel is largest.
        Color c(i * 0.02f, 1.0f - i * 0.013f, (i * 7 % 50) * 0.02f, 1);
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        // Hue stays below 1, because a full turn is the same as 0.
        ASSERT_TRUE(h >= 0 && h < 1);
        EXPECT_TRUE(Near(Color::HSVToRGB(h, s, v), c));
    }
    EXPECT_TRUE(Near(Color::HSVToRGB(1.0f, 1, 1), Color::red()));  // hue wraps
}

TEST(Color, ArithmeticAndLerp) {
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 0.5f) == Color(0.5f, 0.5f, 0.5f, 1));
    // The factor 3 is clamped to 1, so the result does not overshoot white.
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 3) == Color::white());
    EXPECT_TRUE(Color::red() * Color(0.5f, 1, 1, 0.5f) == Color(0.5f, 0, 0, 0.5f));
    EXPECT_TRUE(Color::white().WithAlpha(0) != Color::white());
    EXPECT_TRUE(Color::clear() == Color(0, 0, 0, 0));
}

}  // namespace
