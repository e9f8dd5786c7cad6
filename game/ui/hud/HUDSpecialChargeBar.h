// The special-charge bar of a hero panel: a row of segments that fill in turn. A segment that becomes full
// glows and flashes; a failed special makes the first segment flash an error.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Sprite.h"

namespace zot {

class HUDSpecialChargeBarPiece : public eng::Component {
public:
    static constexpr float BAR_W = 50.0f;
    static constexpr float BAR_H = 5.0f;
    static constexpr eng::Color COLOR_OFF{0.85f, 0.85f, 0.85f, 0.85f};
    static constexpr eng::Color COLOR_OFF_DARK{0.375f, 0.375f, 0.375f, 0.75f};

    eng::Ref<eng::SlicedSprite> positiveSprite, negativeSprite;
    float value = 0.0f;
    eng::Vec2 _positiveSize, _negativeSize;
    float _positiveValue = 0.0f, _negativeValue = 0.0f;
    eng::Ref<eng::SpriteRendererBase> _thisSprite;  // the segment's own frame; may be missing
    float _lastValue = 1.0f;
    float _flashCounter = 180.0f, _errorCounter = 180.0f;

    void ErrorFX();

    void Start() override;
    void Update() override;

private:
    eng::Routine FullFlash();
    eng::Routine FullGlow();
    eng::Routine Error();
    void SetOnBoth(std::string_view name, float v);
};

class HUDSpecialChargeBar : public eng::Component {
public:
    std::vector<eng::Ref<HUDSpecialChargeBarPiece>> pieces;  // in fill order
    float value = 0.0f;                                      // the charge, 0..1

    void Update() override;
};

}  // namespace zot
