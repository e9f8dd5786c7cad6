// Colour conversions that need more than a line: HSV and hex text.
#include "engine/core/math/Color.h"

#include <cmath>

namespace eng {

// Converts colours between RGB, HSV and hex text. The HSV pair works in floats and ignores or
// resets alpha, while hex passes through Color32, so text holds 256 steps per channel. Parsing
// checks the whole text before it writes a result, and the longer formatter extends the shorter
// one's output.
void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    float mx = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
    float mn = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
    float d = mx - mn;
    v = mx;
    // Black has no largest channel to divide by, so its saturation is 0.
    s = mx > 0.0f ? d / mx : 0.0f;
    if (d <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    if (mx == c.r) hue = (c.g - c.b) / d;  // -1..1, between magenta and yellow
    else if (mx == c.g) hue = 2.0f + (c.b - c.r) / d;
    else hue = 4.0f + (c.r - c.g) / d;
    // The branches measure hue in sixths of a turn. For (1, 0, 0.5) red is largest, giving -0.5,
    // then -0.083, which wraps to about 0.917.
    hue /= 6.0f;
    if (hue < 0.0f) hue += 1.0f;
    // Adding 1 to a tiny negative hue can round to exactly 1, which must read as 0.
    if (hue >= 1.0f) hue -= 1.0f;
    h = hue;
}

Color Color::HSVToRGB(float h, float s, float v) {
    s = Mathf::Clamp01(s);
    if (s == 0.0f) return {v, v, v, 1.0f};
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // A value of exactly 6 would reach the default case with f = 0 and give magenta instead of
    // red.
    if (h >= 6.0f) h = 0.0f;
    int sector = static_cast<int>(h);
    float f = h - static_cast<float>(sector);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

namespace {

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

void AppendByte(std::string& s, std::uint8_t v) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    s += kDigits[v >> 4];
    s += kDigits[v & 15];
}

}  // namespace

bool Color::TryParseHex(std::string_view text, Color& out) {
    if (text.empty() || text[0] != '#') return false;
    text.remove_prefix(1);
    std::size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    int digits[8];
    for (std::size_t i = 0; i < n; ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha starts opaque because the 3 and 6 digit forms never write it.
    std::uint8_t ch[4] = {0, 0, 0, 255};
    bool shortForm = n <= 4;
    std::size_t channels = shortForm ? n : n / 2;
    for (std::size_t c = 0; c < channels; ++c) {
        // A short digit serves as both halves of its byte: "8" becomes 8 * 16 + 8 = 136, the same
        // as "88".
        int hi = shortForm ? digits[c] : digits[c * 2];
        int lo = shortForm ? digits[c] : digits[c * 2 + 1];
        ch[c] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    out = Color(Color32(ch[0], ch[1], ch[2], ch[3]));
    return true;
}

std::string Color::ToHexRGB() const {
    Color32 c(*this);
    std::string s = "#";
    AppendByte(s, c.r);
    AppendByte(s, c.g);
    AppendByte(s, c.b);
    return s;
}

std::string Color::ToHexRGBA() const {
    std::string s = ToHexRGB();
    AppendByte(s, Color32(*this).a);
    return s;
}

}  // namespace eng
