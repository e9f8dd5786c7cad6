// The one text form vectors take in log lines: short numbers that still read back exactly.
#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/math/Vector.h"
#include "engine/core/math/VectorText.h"

namespace {

using eng::Vec3;

TEST(VectorText, WritesEachNumberShort) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Vec3 v;
        const char* text;
    };
    // 0.1f is not exactly a tenth, yet "0.1" is enough to read the same float back. Small values
    // switch to an exponent of at least two digits, and infinities and NaN are written as words.
    const Case cases[] = {
        {{0, 0, 0}, "(0, 0, 0)"},
        {{1.5f, -0.25f, 100}, "(1.5, -0.25, 100)"},
        {{0.1f, 1e-7f, 123456}, "(0.1, 1e-07, 123456)"},
        {{inf, -inf, std::numeric_limits<float>::quiet_NaN()}, "(inf, -inf, nan)"},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::ToText(c.v), c.text);
}

TEST(VectorText, NumbersReadBackAsTheSameFloats) {
    // Thirds and sevenths have no finite decimal form, so a writer that cut the digits too early
    // would fail the exact comparison.
    const Vec3 v{1.0f / 3.0f, -2.0f / 7.0f, 1234.5678f};
    const std::string text = eng::ToText(v);
    ASSERT_GE(text.size(), 2u);
    const char* p = text.data() + 1;  // past "("
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        float f = 0.0f;
        // from_chars does not skip leading spaces, so the pointer must land exactly on each
        // number.
        auto r = std::from_chars(p, end, f);
        ASSERT_EQ(r.ec, std::errc()) << text;
        EXPECT_EQ(f, v[i]) << text;
        const std::string_view rest(r.ptr, static_cast<std::size_t>(end - r.ptr));
        if (i < 2) {
            // This must hold before the pointer moves on by 2, or it could pass the end of the
            // text.
            ASSERT_EQ(rest.substr(0, 2), ", ") << text;
            p = r.ptr + 2;
        } else {
            EXPECT_EQ(rest, ")") << text;
        }
    }
}

}  // namespace
