// The easing curves. Back overshoots by 1.70158, elastic has amplitude 1 and period 0.3 (0.45 for the
// in-out form), bounce is the usual four-arc drop.
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/Fields.h"

namespace eng {
namespace {

// Maps a tween's linear fraction to an eased one and translates between curves and their names.
// Evaluate settles both ends itself and then picks a formula by enum value; the power, bounce and
// in-out curves share the small helpers. ParseEase and EaseName both read kNames, which is indexed
// by enum value, and a static initializer registers the same names as an enum table at start-up.
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
// About 2.595. The in-out curve halves its output, and the larger factor brings the overshoot back
// to roughly 0.1, the same as InBack.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that touch 1 where they meet. Each later branch shifts t to the centre of its arc
// and adds the arc's lowest value: t = 0.5 falls in the second, becomes about -0.045 and gives
// 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Pow(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float In(float t, int n) { return Pow(t, n); }
// In mirrored through the centre: for n = 2, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
float InOut(float t, int n) { return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) * 0.5f; }

// Must stay in the order of the Ease enum, because a name's index is its enum value.
constexpr std::array<std::string_view, static_cast<int>(Ease::Count)> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce", "Flash",     "InFlash",   "OutFlash",   "InOutFlash",
};

}  // namespace

float Evaluate(Ease ease, float t) {
    // Answering the ends here keeps them exact: the InExpo formula alone would give 2^-10, about
    // 0.001, at t = 0.
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
        case Ease::Flash: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
        case Ease::InFlash: return In(t, 2);
        case Ease::OutQuad:
        case Ease::OutFlash: return Out(t, 2);
        case Ease::InOutQuad:
        case Ease::InOutFlash: return InOut(t, 2);
        case Ease::InCubic: return In(t, 3);
        case Ease::OutCubic: return Out(t, 3);
        case Ease::InOutCubic: return InOut(t, 3);
        case Ease::InQuart: return In(t, 4);
        case Ease::OutQuart: return Out(t, 4);
        case Ease::InOutQuart: return InOut(t, 4);
        case Ease::InQuint: return In(t, 5);
        case Ease::OutQuint: return Out(t, 5);
        case Ease::InOutQuint: return InOut(t, 5);
        case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                            : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) * 0.5f;
        // Negative until t reaches kBack / (kBack + 1), about 0.63.
        case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Ease::InOutBack: {
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
            // Moves the second half to -1..0. At t = 0.5 both halves give 0.5.
            u -= 2.0f;
            return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
        }
        case Ease::InElastic: {
            // A quarter-period shift puts the sine at -1 when u is 0, so the curve arrives at
            // exactly 1.
            constexpr float p = 0.3f, s = p / 4.0f;
            float u = t - 1.0f;
            return -(std::exp2(10.0f * u) * std::sin((u - s) * 2.0f * kPi / p));
        }
        case Ease::OutElastic: {
            constexpr float p = 0.3f, s = p / 4.0f;
            return std::exp2(-10.0f * t) * std::sin((t - s) * 2.0f * kPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            constexpr float p = 0.45f, s = p / 4.0f;
            float u = 2.0f * t - 1.0f;
            if (u < 0.0f) return -0.5f * std::exp2(10.0f * u) * std::sin((u - s) * 2.0f * kPi / p);
            return 0.5f * std::exp2(-10.0f * u) * std::sin((u - s) * 2.0f * kPi / p) + 1.0f;
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // Each half is a whole bounce at half size: t = 0.25 gives (1 - 0.765625) / 2, about
            // 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
        case Ease::Count: break;
    }
    // A number cast to Ease that matches no case behaves as linear.
    return t;
}

bool ParseEase(std::string_view name, Ease& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

std::string_view EaseName(Ease ease) {
    const auto i = static_cast<std::size_t>(ease);
    // A negative value becomes a huge unsigned index, so it falls back to "Linear" like one past
    // the end.
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

// Content names eases by their curve names ("OutQuad") or numbers.
static const bool kEaseEnum = [] {
    // Runs during static initialization; kNames is constexpr, so it is ready whatever the order.
    EnumTable table;
    table.name = "Ease";
    for (int i = 0; i < int(Ease::Count); ++i)
        table.entries.emplace_back(std::string(EaseName(Ease(i))), std::int64_t(i));
    AddEnumTable(typeid(Ease), std::move(table));
    return true;
}();

}  // namespace eng
