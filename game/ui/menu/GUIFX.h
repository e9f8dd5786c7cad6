// Small menu effects: a border pulse or a colour flash on an object's material (the hero panels of hero
// selection), and a size pulse for any object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace zot {

class GUIFX : public eng::Component {
public:
    // Each call runs on its own; several may overlap. Ignored on an inactive object.
    void FX_Enter_PULSE(eng::Color color, float delay, float duration);
    void FX_Enter_FLASH(eng::Color color, float delay, float duration);

private:
    eng::Routine PulseDo(eng::Color color, float delay, float duration);
    eng::Routine FlashDo(eng::Color color, float delay, float duration);
};

// Swings the object's size between 100 % and 120 %.
class GUIPulseText : public eng::Component {
public:
    eng::Vec3 _originalScale{1, 1, 1};
    eng::Vec3 _selectedScale;

    void Start() override;
    void Update() override;
};

}  // namespace zot
