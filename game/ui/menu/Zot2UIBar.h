// A coloured interface bar whose length follows a value in 0..1: the bar image is as long as
// maxValue × value and takes its colour from a gradient at that value. Scene events and animations
// drive it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Curve.h"

namespace eng {
class UIImage;
}

namespace zot {

class Zot2UIBar : public eng::Component {
public:
    eng::Ref<eng::UIImage> barImage;
    eng::Gradient gradient;
    float maxValue = 400.0f;
    bool vertical = false;

    float Value() const { return value_; }
    void SetValue(float v);

private:
    float value_ = 0.0f;
};

}  // namespace zot
