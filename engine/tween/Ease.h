// Easing curves for tweens: the classic in/out/in-out families, addressed by enum or by the names content
// uses ("OutQuad", "InOutBack"...). Every curve maps 0 to 0 and 1 to 1; back and elastic overshoot between.
#pragma once

#include <string_view>

namespace eng {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // The flash family has no blink of its own: the plain curves stand in for it.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    Count
};

// Tweens that name no ease use this one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value of t (clamped to 0..1 first).
float Evaluate(Ease ease, float t);

// Exact, case-sensitive names ("OutQuad"). False, and `out` unchanged, for an unknown name.
bool ParseEase(std::string_view name, Ease& out);
std::string_view EaseName(Ease ease);

}  // namespace eng
