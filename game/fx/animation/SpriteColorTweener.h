// Colour life for decorations: a trembling, fading sprite colour, a colour tween between two colours
// and flickering lights with their glow sprites.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng {
class Light;
class PlainSprite;
class SpriteRendererBase;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class SpriteColorTremble : public eng::Component {
public:
    eng::Curve trembleNoise;
    eng::Vec3 speed{1, 1, 1};  // x..y: range of the tremble speed; z: time scale of the noise curve
    eng::Curve fadeOutCurve;
    eng::Ref<eng::SpriteRendererBase> sprite;
    eng::Color colorA = eng::Color::white();
    eng::Color colorB = eng::Color::white();
    eng::Color fadeOutColor = eng::Color::clear();
    float duration = 10.0f;  // seconds for the fade-out curve to run from 0 to 1

    void Start() override;
    void Update() override;

    float trembleSpeed() const { return trembleSpeed_; }
    float trembleTime() const { return time_; }
    float fadeOutProgress() const { return progress_; }

private:
    float trembleSpeed_ = 0.0f;
    float time_ = 0.0f;
    float progress_ = 0.0f;
};

class SpriteColorTweener : public eng::Component {
public:
    eng::Ref<eng::ToolkitSprite> toolkitSprite;
    eng::Ref<eng::PlainSprite> sprite;
    eng::Color startColor = eng::Color::white();
    eng::Color targetColor = eng::Color::white();
    float duration = 1.0f;
    eng::Ease easing = eng::Ease::Linear;

    void TweenColor();
    void ReverseTweenColor();

private:
    void TweenFromTo(const eng::Color& from, const eng::Color& to);
    eng::Tween plainTween_;
    eng::Tween toolkitTween_;
};

class LightsFx : public eng::Component {
public:
    std::vector<eng::Ref<eng::ToolkitSprite>> lightsSprites;
    std::vector<eng::Ref<eng::Light>> lights;
    eng::Curve flickeringCurve;
    float speed = 1.0f;
    float intensity = 1.0f;
    eng::Vec2 startDelayRange{0, 0};
    bool useColorGradient = false;
    eng::Gradient colorGradient;
    eng::Curve colorGradientCurve;

    void Start() override;
    void Update() override;
    float startDelay() const { return startDelay_; }

private:
    struct LightStart {
        float intensity = 0.0f;
        float range = 0.0f;
    };
    float startDelay_ = 0.0f;
    std::vector<std::optional<float>> spriteAlphas_;
    std::vector<std::optional<LightStart>> lightStarts_;
};

}  // namespace zot
