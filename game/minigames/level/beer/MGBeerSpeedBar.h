// The beer contest hero's speed bar: a sliced sprite whose height follows the hero's speed up to a full
// bar, coloured green to red by the speed itself (or sampled from a gradient picture).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"

namespace eng {
class SlicedSprite;
class Texture;
}  // namespace eng

namespace zot {

class MGBeerSpeedBar : public eng::Component {
public:
    eng::Ref<eng::SlicedSprite> sprite;  // the bar; its own object's when it carries one
    float currentValue = 0.0f;           // the speed shown, written by the track
    float maxValueSpeed = 0.9f;          // speed of a full bar; higher values are clamped
    eng::Color color1{0, 1, 0, 1};
    eng::Color color2{1, 0.92156863f, 0.015686275f, 1};
    eng::Color color3{1, 0.4f, 0, 1};
    eng::Color color4{1, 0, 0, 1};
    std::shared_ptr<eng::Texture> gradient;  // may be missing
    float maxValueBar = 200.0f;              // height of a full bar
    float _lastvalue = 0.0f;

    void Awake() override;
    void Update() override;
    void UpdateValue();
    // The bar's colour for a speed, by the fixed thresholds or the gradient.
    eng::Color ColorFor(float value) const;
};

}  // namespace zot
