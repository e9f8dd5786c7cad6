/*
 * Plays border pulses and colour flashes by writing shader values from coroutines, and swings an
 * object's size for as long as it is active. The two entry calls only start a routine, which waits
 * out the delay, puts the effect shader on the renderer's material, updates it once per frame and
 * leaves the effect at zero when the time is up.
 */
#include "game/ui/menu/GUIFX.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace zot {
namespace {

constexpr const char* kFxShader = "Zot/GenericGUIFX";

eng::Material* FxMaterial(eng::GameObject* go) {
    eng::Renderer* r = go->GetComponent<eng::Renderer>();
    if (!r) return nullptr;
    eng::Material* m = r->material();
    if (m) m->SetShader(eng::Shader::Resolve(kFxShader));
    return m;
}

}  // namespace

void GUIFX::FX_Enter_PULSE(eng::Color color, float delay, float duration) {
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(PulseDo(color, delay, duration));
}

void GUIFX::FX_Enter_FLASH(eng::Color color, float delay, float duration) {
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(FlashDo(color, delay, duration));
}

eng::Routine GUIFX::PulseDo(eng::Color color, float delay, float duration) {
    co_await eng::Seconds(delay);
    // Held as a Ref and tested after each wait, because the renderer may go away while the routine
    // is suspended.
    eng::Ref<eng::Renderer> r = gameObject()->GetComponent<eng::Renderer>();
    if (eng::Material* m = FxMaterial(gameObject())) m->SetColor("_BorderColor", color);
    for (float t = 0.0f; t < duration; t += eng::Time::Delta()) {
        if (r) {
            eng::Material* m = r->material();
            m->SetFloat("_InnerBorder", 1.0f);
            // Only the positive half of the cosine shows, so the border blinks about every 0.63 s,
            // while _BorderMul fades evenly: 0.75 at t = 0.5 of a 2 s pulse.
            m->SetFloat("_OuterBorder", std::clamp(std::cos(10.0f * t), 0.0f, 1.0f));
            m->SetFloat("_BorderMul", (duration - t) / duration);
        }
        co_await eng::EndOfFrame;
    }
    if (r) r->material()->SetFloat("_BorderMul", 0.0f);
}

eng::Routine GUIFX::FlashDo(eng::Color color, float delay, float duration) {
    eng::Color current = color;
    co_await eng::Seconds(delay);
    eng::Ref<eng::Renderer> r = gameObject()->GetComponent<eng::Renderer>();
    FxMaterial(gameObject());
    for (float t = 0.0f; t < duration; t += eng::Time::Delta()) {
        if (r) r->material()->SetColor("_FlashColor", current);
        // The caller's alpha counts for the first frame only. With a duration of 0.5 and frames of
        // 0.1 s, the following frames show 1, 0.8, 0.6 and 0.4, then 0 after the loop.
        current.a = (duration - t) / duration;
        co_await eng::EndOfFrame;
    }
    current.a = 0.0f;
    if (r) r->material()->SetColor("_FlashColor", current);
}

void GUIPulseText::Start() { _originalScale = transform()->localScale(); }

void GUIPulseText::Update() {
    const float k = std::clamp(eng::Time::Delta() * 20.0f, 0.0f, 1.0f);
    // This is the addition to the original size, at most a fifth of it; the easing below makes the
    // size trail behind it.
    const eng::Vec3 goal = _originalScale * (std::fabs(std::cos(5.0f * float(eng::Time::Now()))) * 0.2f);
    _selectedScale = _selectedScale + (goal - _selectedScale) * k;
    transform()->SetLocalScale(_originalScale + _selectedScale);
}

static const auto kRegFx = eng::Register<GUIFX, eng::Component>("GUIFX");
static const auto kRegPulse = eng::Register<GUIPulseText, eng::Component>("GUIPulseText");

}  // namespace zot
