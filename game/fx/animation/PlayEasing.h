// Transform animation for decorations: a one-shot eased move or turn, and a scale driven by a curve.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng {
class Transform;
}

namespace zot {

class PlayEasing : public eng::Component {
public:
    enum class ACTIVATION : std::int32_t { ON_ENABLE = 0, ON_START = 1 };
    enum class MODE : std::int32_t { LOCALMOVE = 0, MOVE = 1, LOCALROTATE = 2 };

    ACTIVATION activation = ACTIVATION::ON_ENABLE;
    MODE mode = MODE::LOCALMOVE;
    float duration = 1.0f;
    eng::Ease easingFunction = eng::Ease::Linear;
    eng::Ref<eng::Transform> transformToEase;  // its own when not set
    eng::Vec3 moveTarget{0, 0, 0};             // a position, or Euler angles for LOCALROTATE
    bool startFromOriginalPosition = true;
    // The local position (or Euler angles) plays start from; zero means "not recorded yet".
    eng::Vec3 originalPosition{0, 0, 0};

    void OnEnable() override;
    void Start() override;
    void Play();
    const eng::Tween& tween() const { return tween_; }

private:
    eng::Transform* Target() const;
    eng::Tween tween_;
};

// local scale = (1, 1, 1) × animCurve(time) × mul, with time counted in engine frame time.
class ScaleAnimationCurve : public eng::Component {
public:
    eng::Curve animCurve;
    float mul = 1.0f;
    float time = 0.0f;
    bool resetOnEnable = false;

    void OnEnable() override;
    void Update() override;

private:
    void Apply();
};

}  // namespace zot
