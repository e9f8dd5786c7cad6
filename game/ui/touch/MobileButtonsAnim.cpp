/*
 * Shows a touch button as released or pressed by swapping two renderers, and runs three optional
 * sine-driven effects on top. Other code calls PressDown and PressUp; Update then advances each
 * effect whose speed is above zero, with a clock of its own. The flash and the alternating blink
 * rewrite the renderers every frame they run, so they override the look a press has set.
 */
#include "game/ui/touch/MobileButtonsAnim.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Renderer.h"

namespace zot {

namespace {
void Show(const eng::Ref<eng::Renderer>& r, bool on) {
    if (eng::Renderer* x = r.Get()) x->SetEnabled(on);
}
}  // namespace

void MobileButtonsAnim::PressDown() {
    Show(BtnOff, false);
    Show(BtnOn, true);
}

void MobileButtonsAnim::PressUp() {
    Show(BtnOff, true);
    Show(BtnOn, false);
}

// The blink swaps the two looks: with one missing it would only blink the button away.
void MobileButtonsAnim::Start() {
    if (BtnOff == nullptr || BtnOn == nullptr) frequencyUpDown = 0.0f;
}

void MobileButtonsAnim::Update() {
    const float dt = eng::Time::Delta();
    if (speedFlash > 0.0f) {
        // The speed is in radians per second: at 6.28 the sprite goes off and on about once a
        // second.
        _tFlash += dt * speedFlash;
        Show(BtnOff, std::sin(_tFlash) > 0.0f);
    }
    if (speedScale > 0.0f) {
        _tScale += dt * speedScale;
        // The sine is moved from -1..1 to 0..1 before the blend: with 80 and 100 as the ends, a
        // sine of 0 gives 90.
        const float s = eng::Mathf::Lerp(startScale, endScale, eng::Mathf::Clamp01((std::sin(_tScale) + 1.0f) * 0.5f));
        transform()->SetLocalScale({s, s, 0.1f});
    }
    if (frequencyUpDown > 0.0f) {
        _tFrequency += dt * frequencyUpDown;
        // Runs after the flash, so with both on this one decides BtnOff.
        const bool off = std::sin(_tFrequency) > 0.0f;
        Show(BtnOff, off);
        Show(BtnOn, !off);
    }
}

static const auto kReg = eng::Register<MobileButtonsAnim, eng::Component>("MobileButtonsAnim")
                             .Field("BtnOff", &MobileButtonsAnim::BtnOff)
                             .Field("BtnOn", &MobileButtonsAnim::BtnOn)
                             .Field("speedFlash", &MobileButtonsAnim::speedFlash)
                             .Field("speedScale", &MobileButtonsAnim::speedScale)
                             .Field("frequencyUpDown", &MobileButtonsAnim::frequencyUpDown)
                             .Field("startScale", &MobileButtonsAnim::startScale)
                             .Field("endScale", &MobileButtonsAnim::endScale);

}  // namespace zot
