// A two-layer 0..1 bar: the positive layer shows the value, the negative layer behind it trails a loss and
// drains a second later, so a hit reads as a flash and then a shrinking strip; a gain glows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace zot {

class HUDHpBar : public eng::Component {
public:
    float BAR_W = 228.0f;
    float BAR_H = 8.0f;
    eng::MaterialPtr material;
    eng::Ref<eng::SlicedSprite> positiveBar, negativeBar;
    eng::Vec2 _positiveSize, _negativeSize;
    float _positiveValue = 0.0f, _negativeValue = 0.0f;
    float _value = 0.0f;
    float _lastValue = 0.0f;
    float positiveLerpSpeed = 5.0f, negativeLerpSpeed = 3.0f;
    float increaseFxSpeed = 50.0f;            // degrees per second of the gain glow
    float positive2negativeDeltaTime = 1.0f;  // seconds from a loss to the drain
    bool applyIncreaseFX = true, applyDecreaseFX = true;
    int hideIfLowerPixels = 4;  // below this fill both layers hide; also added to the widths
    float _positiveTarget = 0.0f, _negativeTarget = 0.0f;

    float value() const { return _value; }
    // A change is acted on at the set after the one that made it (the panels set every frame).
    void SetValue(float v);
    // Both layers and targets at v at once, no effect.
    void Reset(float v);
    void Initialize();

    void Start() override;
    void Update() override;

private:
    void OnValueUpdated(int sign);
    void Draw();
    eng::Routine Decrease();
    eng::Routine Increase();
    eng::Material* positiveMaterial();
    eng::Material* negativeMaterial();
};

}  // namespace zot
