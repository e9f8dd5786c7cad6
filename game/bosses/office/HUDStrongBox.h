// The money gauge of a strong box (and of all the boxes together): a value bar with a trailing bar that
// catches up with it, a border that blinks while the box is being looted, an arrow that flashes when the
// value changes during the looting, and a short error flash.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class Renderer;
class SlicedSprite;
class SpriteRendererBase;
}  // namespace eng

namespace zot {

class HUDStrongBox : public eng::Component {
public:
    static constexpr float BAR_H = 5.0f;
    static constexpr float MIN_VALUE = 0.05f;  // below this a bar is hidden; it never draws narrower
    static constexpr float ARROW_TIME = 2.666f;
    static inline const eng::Color COLOR_OFF{0.375f, 0.375f, 0.375f, 0.75f};

    float BAR_W = 50.0f;
    eng::Ref<eng::SlicedSprite> positiveSprite;
    eng::Ref<eng::SlicedSprite> negativeSprite;
    eng::Ref<eng::SpriteRendererBase> icon;
    float value = 1.0f;  // 0..1, written by the owner every frame
    eng::Ref<eng::GameObject> arrow;

    float positiveValue() const { return _positiveValue; }
    float negativeValue() const { return _negativeValue; }
    float showArrow() const { return _showArrow; }
    bool canShowArrow() const { return _canShowArrow; }
    eng::Vec2 positiveSize() const { return _positiveSize; }
    eng::Vec2 negativeSize() const { return _negativeSize; }

    void ToggleBlink(bool toggle);
    void ErrorFX();

    void Start() override;
    void Update() override;

private:
    static eng::Routine ErrorFXRoutine(eng::Ref<HUDStrongBox> self);
    void LookUp();

    eng::Ref<eng::Renderer> _iconRenderer;
    eng::Ref<eng::Renderer> _barRenderer;
    eng::Ref<eng::SpriteRendererBase> _thisSprite;
    eng::Vec2 _positiveSize{50.0f, BAR_H};
    eng::Vec2 _negativeSize{50.0f, BAR_H};
    float _positiveValue = 1.0f;
    float _negativeValue = 1.0f;
    float _lastValue = 1.0f;
    float _showArrow = 3.0f;
    float _errorCounter = 0.0f;  // degrees of the flash still to run
    bool _canShowArrow = false;
    bool _lookedUp = false;
};

}  // namespace zot
