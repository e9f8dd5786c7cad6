/*
 * Moves the band towards a target height each frame by a share of the remaining distance. Show and
 * Hide only set state that Update reads, so either may be called at any time and the band turns
 * round from where it is.
 */
#include "game/ui/hud/HUDSubTitlesBG.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace zot {

void HUDSubTitlesBG::Start() {
    _originalLocalPosition = transform()->localPosition();
    _originalLocalPosition.y = 0.0f;
}

void HUDSubTitlesBG::Show(int rows) {
    _show = true;
    _nRows = rows;
}

void HUDSubTitlesBG::Hide() {
    _show = false;
    // Each call starts the grace period anew.
    _waitHide = 0.0f;
}

float HUDSubTitlesBG::HeightForRows(int rows) {
    // Two rows give 60 - 330 = -270, eleven give 0; a single row already meets the lower limit of
    // -300.
    return std::clamp(static_cast<float>(rows) * ROW_HEIGHT - 330.0f, -300.0f, 1000.0f);
}

void HUDSubTitlesBG::Update() {
    const float dt = eng::Time::Delta();
    eng::Transform* t = transform();
    if (_show) {
        const eng::Vec3 target = _originalLocalPosition + eng::Vec3{0, HeightForRows(_nRows), 0};
        const eng::Vec3 p = t->localPosition();
        t->SetLocalPosition(p + (target - p) * std::clamp(dt * 16.666f, 0.0f, 1.0f));
        return;
    }
    _waitHide += dt;
    if (_waitHide > HIDE_GRACE) {
        const eng::Vec3 target = _originalLocalPosition + eng::Vec3{0, -1000.0f, 0};
        const eng::Vec3 p = t->localPosition();
        t->SetLocalPosition(p + (target - p) * std::clamp(dt * 5.666f, 0.0f, 1.0f));
    }
}

static const auto kReg = eng::Register<HUDSubTitlesBG, eng::Component>("HUDSubTitlesBG")
                             .Method("Show", &HUDSubTitlesBG::Show)
                             .Method("Hide", &HUDSubTitlesBG::Hide);

}  // namespace zot
