/*
 * Shows the combo multiplier as a label that shrinks into place, waits and fades. SetMultiplier
 * writes the text and, above 1, calls Show, which restarts the single Effect routine. Effect
 * drives scale and colour frame by frame, using the colour that Start took from the text and keeps
 * in a static shared by all counters.
 */
#include "game/ui/hud/HUDComboCounter.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace zot {
namespace {

// Does not limit t, so callers clamp it first.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

std::string HUDComboCounter::Label(float x) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, x);  // shortest form: 2 gives "2", 2.5 gives "2.5"
    return "COMBO X" + std::string(buf, r.ptr);
}

void HUDComboCounter::Start() {
    if (eng::TextMesh* t = text.Get()) {
        _orangeColor = t->color();
        if (eng::Material* m = t->material()) {
            m->SetFloat("_Speed", 2.0f);
            m->SetFloat("_IncreaseFXIntensity", 2.0f);
        }
    }
}

void HUDComboCounter::SetMultiplier(float x) {
    if (eng::TextMesh* t = text.Get()) t->SetText(Label(x));
    // At 1 or below the text still changes, but a running effect is neither restarted nor stopped.
    if (x > 1.0f) Show();
}

void HUDComboCounter::Show() {
    gameObject()->SetActive(true);
    // Two effects at once would both write scale and colour, so the old one is stopped first.
    StopRoutine(routine_);
    routine_ = StartRoutine(Effect());
}

void HUDComboCounter::Hide() { gameObject()->SetActive(false); }

eng::Routine HUDComboCounter::Effect() {
    auto setScale = [this](float s) { transform()->SetLocalScale({s, s, s}); };
    auto setColor = [this](const eng::Color& c) {
        if (eng::TextMesh* t = text.Get()) t->SetColor(c);
    };
    _state = true;
    setScale(40.0f);
    setColor(_orangeColor);
    float t = 1.0f;
    while (t > 0.0f) {
        t -= eng::Time::Delta();
        // The factor 3 finishes the shrink in a third of a second: at t = 0.8 it is 0.6 and the
        // scale 28, and from t = 0.67 down the scale rests at 20.
        setScale(Lerp(40.0f, 20.0f, std::clamp((1.0f - t) * 3.0f, 0.0f, 1.0f)));
        co_await eng::NextFrame;
    }
    co_await eng::Seconds(1.0f);
    _state = false;
    t = 1.0f;
    while (t > 0.0f) {
        t -= eng::Time::Delta();
        // The last step usually takes t below zero; the floor keeps the colour from going negative
        // and ends it at exactly 0.
        const float k = std::max(t, 0.0f);
        setColor({_orangeColor.r * k, _orangeColor.g * k, _orangeColor.b * k, _orangeColor.a * k});
        setScale(Lerp(40.0f, 0.0f, std::clamp((1.0f - t) * 3.0f, 0.0f, 1.0f)));
        co_await eng::NextFrame;
    }
    co_await eng::NextFrame;
}

static const auto kReg = eng::Register<HUDComboCounter, eng::Component>("HUDComboCounter")
                             .Field("text", &HUDComboCounter::text)
                             .Method("SetMultiplier", &HUDComboCounter::SetMultiplier)
                             .Method("Show", &HUDComboCounter::Show)
                             .Method("Hide", &HUDComboCounter::Hide);

}  // namespace zot
