/*
 * Turns a speed into the height and colour of a sliced sprite. Update compares currentValue with
 * the last value drawn and calls UpdateValue on a difference, so other code changes the bar just
 * by writing currentValue. UpdateValue caps the value, derives the height from its share of
 * maxValueSpeed and takes the colour from ColorFor, which reads the gradient through Sample when
 * there is one.
 */
#include "game/minigames/level/beer/MGBeerSpeedBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace zot {
namespace {

// Bilinear sample of a picture at (u, v) in 0..1, v = 0 at the bottom row.
eng::Color Sample(const eng::Texture& t, float u, float v) {
    const int w = t.width(), h = t.height();
    if (w <= 0 || h <= 0) return eng::Color::white();
    // Scaling by size minus one puts 0 and 1 on the outermost pixels. In a picture 101 rows high,
    // v = 0.7 gives y = 30, counted from the top.
    const float x = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(w - 1);
    const float y = (1.0f - std::clamp(v, 0.0f, 1.0f)) * static_cast<float>(h - 1);  // pixels are top-left first
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    // On the last column or row the neighbour would lie outside the picture, so it falls back to
    // the edge pixel.
    const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [&](int px, int py) { return eng::Color(t.GetPixel(px, py)); };
    auto mix = [](const eng::Color& a, const eng::Color& b, float f) {
        return eng::Color{a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
    };
    return mix(mix(at(x0, y0), at(x1, y0), fx), mix(at(x0, y1), at(x1, y1), fx), fy);
}

}  // namespace

void MGBeerSpeedBar::Awake() {
    if (auto* own = GetComponent<eng::SlicedSprite>()) sprite = own;
    // Draws once here because Update would skip a starting value equal to _lastvalue, such as 0.
    UpdateValue();
}

void MGBeerSpeedBar::Update() {
    if (currentValue != _lastvalue) UpdateValue();
}

// Takes the speed itself, not its share of a full bar. Each limit belongs to the band above it:
// 0.3 gives color2 and 0.7 gives color4. With a gradient, speed 0 reads the top row and speed 1
// the bottom row.
eng::Color MGBeerSpeedBar::ColorFor(float value) const {
    if (gradient) return Sample(*gradient, 0.0f, 1.0f - value);
    if (value < 0.3f) return color1;
    if (value < 0.5f) return color2;
    if (value < 0.7f) return color3;
    return color4;
}

void MGBeerSpeedBar::UpdateValue() {
    currentValue = std::min(currentValue, maxValueSpeed);
    // A speed of 0.45 with a maximum of 0.9 and a full height of 200 gives 100. The zero check
    // avoids a division by zero.
    const float h = maxValueSpeed != 0.0f ? currentValue / maxValueSpeed * maxValueBar : 0.0f;
    if (eng::SlicedSprite* s = sprite.Get()) {
        if (h > 0.0f) s->SetDimensions({6.6f, h});
        s->SetColor(ColorFor(currentValue));
    }
    // Stores the capped value, so a speed above the maximum does not trigger a redraw on each
    // Update unless it is written again.
    _lastvalue = currentValue;
}

static const auto kReg = eng::Register<MGBeerSpeedBar, eng::Component>("MGBeerSpeedBar")
                             .Field("sprite", &MGBeerSpeedBar::sprite)
                             .Field("currentValue", &MGBeerSpeedBar::currentValue)
                             .Field("maxValueSpeed", &MGBeerSpeedBar::maxValueSpeed)
                             .Field("color1", &MGBeerSpeedBar::color1)
                             .Field("color2", &MGBeerSpeedBar::color2)
                             .Field("color3", &MGBeerSpeedBar::color3)
                             .Field("color4", &MGBeerSpeedBar::color4)
                             .Field("gradient", &MGBeerSpeedBar::gradient)
                             .Field("maxValueBar", &MGBeerSpeedBar::maxValueBar);

}  // namespace zot
