// Colours: `Color` is RGBA floats (0..1 for ordinary colours, above 1 allowed for glow), `Color32` is
// 8 bits per channel for pixels and files. Hex texts are "#RRGGBB" or "#RRGGBBAA" (also the short
// "#RGB"/"#RGBA"); parsing tells the caller whether the text was good instead of guessing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector.h"

namespace eng {

struct Color32;

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(const Color32& c);  // NOLINT: lossless widening, implicit on purpose
    constexpr explicit Color(const Vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vec4() const { return {r, g, b, a}; }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Component-wise product: tinting.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr Color& operator+=(const Color& o) {
        *this = *this + o;
        return *this;
    }
    constexpr Color& operator-=(const Color& o) {
        *this = *this - o;
        return *this;
    }
    constexpr Color& operator*=(const Color& o) {
        *this = *this * o;
        return *this;
    }
    constexpr Color& operator*=(float s) {
        *this = *this * s;
        return *this;
    }
    // Approximate like vectors: squared distance of the four channels below 1e-10.
    constexpr bool operator==(const Color& o) const {
        Color d = *this - o;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }
    constexpr bool operator!=(const Color& o) const { return !(*this == o); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) { return x + (y - x) * t; }

    // h, s, v all in 0..1. HSVToRGB wraps h and clamps s (v above 1 gives a bright HDR colour); alpha is 1.
    static void RGBToHSV(const Color& c, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v);

    // Parses "#RRGGBB", "#RRGGBBAA", "#RGB" or "#RGBA" (hex digits in either case). On bad text returns
    // false and leaves `out` untouched.
    static bool TryParseHex(std::string_view text, Color& out);
    // "#RRGGBB" / "#RRGGBBAA", upper-case hex, channels clamped and rounded to 8 bits.
    std::string ToHexRGB() const;
    std::string ToHexRGBA() const;
};

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Clamps each channel to 0..1 and rounds to the nearest step.
    constexpr Color32(const Color& c) : r(Quant(c.r)), g(Quant(c.g)), b(Quant(c.b)), a(Quant(c.a)) {}  // NOLINT

    constexpr bool operator==(const Color32& o) const = default;

    static constexpr Color32 Lerp(const Color32& x, const Color32& y, float t) {
        return Color32(Color::Lerp(Color(x), Color(y), t));
    }
    // 0xRRGGBBAA, handy for hashing and for renderer colour keys.
    constexpr std::uint32_t ToRGBA() const {
        return (std::uint32_t(r) << 24) | (std::uint32_t(g) << 16) | (std::uint32_t(b) << 8) | a;
    }

private:
    static constexpr std::uint8_t Quant(float v) {
        float c = Mathf::Clamp01(v == v ? v : 0.0f);
        return static_cast<std::uint8_t>(c * 255.0f + 0.5f);
    }
};

constexpr Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

constexpr Color operator*(float s, const Color& c) { return c * s; }

}  // namespace eng
