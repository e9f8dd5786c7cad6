/*
 * Turns the value written by the owner into two bar widths each frame, one that follows at once
 * and one that lags behind. ToggleBlink switches the border effect and also decides whether a
 * change of value may show the arrow. ErrorFX runs beside this as a routine with its own
 * countdown.
 */
#include "game/bosses/office/HUDStrongBox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/core/Utils.h"

namespace zot {
namespace {

// Does nothing without a renderer or material, or when the material lacks the property, so callers
// need not know which shader a sprite uses.
void SetFloatIfDeclared(eng::Renderer* r, const char* name, float v) {
    eng::Material* m = r ? r->material() : nullptr;
    if (m && m->HasProperty(name)) m->SetFloat(name, v);
}

void SetColorIfDeclared(eng::Renderer* r, const char* name, const eng::Color& c) {
    eng::Material* m = r ? r->material() : nullptr;
    if (m && m->HasProperty(name)) m->SetColor(name, c);
}

}  // namespace

void HUDStrongBox::LookUp() {
    // Called from both Start and ToggleBlink, so blinking works even if it is requested before
    // Start has run.
    if (_lookedUp) return;
    _lookedUp = true;
    _iconRenderer = icon.Get();
    _barRenderer = gameObject()->GetComponent<eng::Renderer>();
    _thisSprite = gameObject()->GetComponent<eng::SpriteRendererBase>();
}

void HUDStrongBox::Start() {
    _positiveSize.y = BAR_H;
    _negativeSize.y = BAR_H;
    LookUp();
    SetFloatIfDeclared(positiveSprite.Get(), "_FlashH", 1.0f);
    // Keeps the starting value from being taken for a change in the first Update.
    _lastValue = value;
}

void HUDStrongBox::Update() {
    const float dt = eng::Time::Delta();
    // Closes a share of the gap each frame: going from 1.0 to 0.5 with a 0.05 s frame, the share
    // is 0.2 and the trail moves to 0.9. The cap at 1 keeps a frame longer than 0.25 s from
    // overshooting.
    _negativeValue += (value - _negativeValue) * std::min(1.0f, std::max(0.0f, 4.0f * dt));
    _positiveValue = value;
    _positiveSize = {BAR_W * std::clamp(value, MIN_VALUE, 1.0f), BAR_H};
    _negativeSize = {BAR_W * std::clamp(_negativeValue, MIN_VALUE, 1.0f), BAR_H};
    if (eng::SlicedSprite* bar = positiveSprite.Get()) {
        bar->SetDimensions(_positiveSize);
        SetActive(bar, value > MIN_VALUE);
        SetFloatIfDeclared(bar, "_Toggle", _positiveValue >= 1.0f ? 1.0f : 0.0f);
    }
    if (eng::SlicedSprite* trail = negativeSprite.Get()) {
        trail->SetDimensions(_negativeSize);
        SetActive(trail, _negativeValue > MIN_VALUE);
    }
    if (eng::SpriteRendererBase* own = _thisSprite.Get(); own && positiveSprite) own->SetColor(positiveSprite->color());
    // Each further change restarts the full time, so the arrow stays on while the value keeps
    // moving.
    if (value != _lastValue && _canShowArrow) _showArrow = ARROW_TIME;
    SetActive(arrow, _showArrow > 0.0f);
    _showArrow -= dt;
    _lastValue = value;
}

void HUDStrongBox::ToggleBlink(bool toggle) {
    LookUp();
    const float a = toggle ? 1.0f : 0.0f;
    const float blink = toggle ? 2.0f : 0.0f;
    SetColorIfDeclared(_iconRenderer.Get(), "_BorderBlinkColor", {a, a, a, 1.0f});
    SetFloatIfDeclared(_iconRenderer.Get(), "_BorderBlink", blink);
    SetColorIfDeclared(_barRenderer.Get(), "_BorderBlinkColor", {a, a, a, a});
    SetFloatIfDeclared(_barRenderer.Get(), "_BorderBlink", blink);
    _canShowArrow = toggle;
    // Cleared in both directions, so an arrow from before the switch does not linger.
    _showArrow = 0.0f;
}

void HUDStrongBox::ErrorFX() {
    // A flash in progress is left to finish, which also keeps two routines from sharing one
    // counter.
    if (_errorCounter > 0.0f) return;
    _errorCounter = 180.0f;
    StartRoutine(ErrorFXRoutine(this));
}

eng::Routine HUDStrongBox::ErrorFXRoutine(eng::Ref<HUDStrongBox> self) {
    while (self && self->_errorCounter > 0.0f) {
        // The counter is an angle falling from 180 at 400 degrees per second, so the sine swells
        // to 1 and fades again in about 0.45 s.
        self->_errorCounter -= 400.0f * eng::Time::Delta();
        const float fx = std::sin(self->_errorCounter * 3.14159265f / 180.0f);
        SetFloatIfDeclared(self->positiveSprite.Get(), "_ErrorFX", fx);
        SetFloatIfDeclared(self->_barRenderer.Get(), "_ErrorFX", fx);
        co_await eng::NextFrame;
    }
}

static const auto kReg = eng::Register<HUDStrongBox, eng::Component>("HUDStrongBox")
                             .Field("BAR_W", &HUDStrongBox::BAR_W)
                             .Field("positiveSprite", &HUDStrongBox::positiveSprite)
                             .Field("negativeSprite", &HUDStrongBox::negativeSprite)
                             .Field("icon", &HUDStrongBox::icon)
                             .Field("value", &HUDStrongBox::value)
                             .Field("arrow", &HUDStrongBox::arrow)
                             .Method("ErrorFX", &HUDStrongBox::ErrorFX);

}  // namespace zot
