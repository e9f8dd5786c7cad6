/*
 * Spreads one charge value over a row of segments and animates each of them. The bar's Update does
 * nothing but write every segment's value; the segment's own Update turns it into two layer
 * widths, tints and material parameters. The effects are started by comparing value with that of
 * the previous frame, so whoever changes the charge need not announce it. The error flash is the
 * exception and has to be requested through ErrorFX.
 */
#include "game/ui/hud/HUDSpecialChargeBar.h"
#include "game/core/Utils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace zot {
namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

eng::Material* MaterialOf(eng::Renderer* r) { return r ? r->material() : nullptr; }

}  // namespace

// With four pieces and a value of 0.6 the product is 2.4, so the pieces get 1, 1, 0.4 and 0. A
// piece that is gone still counts in n and leaves its share undrawn.
void HUDSpecialChargeBar::Update() {
    const float n = static_cast<float>(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (HUDSpecialChargeBarPiece* p = pieces[i].Get()) p->value = std::clamp(value * n - float(i), 0.0f, 1.0f);
}

void HUDSpecialChargeBarPiece::Start() {
    _positiveSize.y = _negativeSize.y = BAR_H;
    if (_thisSprite == nullptr) _thisSprite = GetComponent<eng::SpriteRendererBase>();
    if (eng::Material* m = MaterialOf(positiveSprite.Get())) m->SetFloat("_FlashH", 1.0f);
    // A segment whose value is already full here does not flash on its first Update.
    _lastValue = value;
}

void HUDSpecialChargeBarPiece::SetOnBoth(std::string_view name, float v) {
    if (eng::Material* m = MaterialOf(positiveSprite.Get())) m->SetFloat(name, v);
    if (eng::Material* m = MaterialOf(_thisSprite.Get())) m->SetFloat(name, v);
}

void HUDSpecialChargeBarPiece::Update() {
    const float dt = eng::Time::Delta();
    // A spent special empties the trailing layer at once instead of draining it.
    if (value <= 0.0f) _negativeValue = 0.0f;
    _positiveValue = value;
    // Closes a share of the gap each frame, 0.2 of it at dt 0.05. The upper clamp keeps a long
    // frame from overshooting the value.
    _negativeValue += (value - _negativeValue) * std::clamp(dt * 4.0f, 0.0f, 1.0f);
    // The width stops at 5 percent, 2.5 of 50; at or below that level the layer is switched off
    // instead of being drawn thinner.
    _positiveSize.x = BAR_W * std::clamp(_positiveValue, 0.05f, 1.0f);
    _negativeSize.x = BAR_W * std::clamp(_negativeValue, 0.05f, 1.0f);
    if (eng::SlicedSprite* s = positiveSprite.Get()) s->SetDimensions(_positiveSize);
    if (eng::SlicedSprite* s = negativeSprite.Get()) s->SetDimensions(_negativeSize);
    SetActive(positiveSprite.Get(), value > 0.05f);
    SetActive(negativeSprite.Get(), _negativeValue > 0.05f);
    if (eng::Material* m = MaterialOf(positiveSprite.Get()))
        m->SetFloat("_Toggle", _positiveValue >= 1.0f ? 1.0f : 0.0f);
    // True only on the frame value arrives at full, which is why _lastValue must be written after
    // this test.
    if (value != _lastValue && value >= 1.0f) {
        _flashCounter = 180.0f;
        StartRoutine(FullFlash());
        StartRoutine(FullGlow());
    }
    const bool full = value >= 1.0f;
    if (eng::SlicedSprite* s = positiveSprite.Get()) s->SetColor(full ? eng::Color::white() : COLOR_OFF);
    if (eng::SpriteRendererBase* s = _thisSprite.Get()) s->SetColor(full ? eng::Color::white() : COLOR_OFF_DARK);
    _lastValue = value;
}

void HUDSpecialChargeBarPiece::ErrorFX() {
    _errorCounter = 180.0f;
    StartRoutine(Error());
}

eng::Routine HUDSpecialChargeBarPiece::FullFlash() {
    // Counting 180 degrees down at 100 per second gives one half sine wave, up and back to about
    // zero in 1.8 seconds.
    while (_flashCounter > 0.0f) {
        _flashCounter -= eng::Time::Delta() * 100.0f;
        SetOnBoth("_FullFX", std::sin(_flashCounter * kDeg));
        co_await eng::NextFrame;
    }
}

eng::Routine HUDSpecialChargeBarPiece::FullGlow() {
    float angle = 0.0f;
    while (angle < 180.0f) {
        angle += eng::Time::Delta() * 100.0f;
        // The angle is capped at 180 so that the last write leaves the glow at practically zero,
        // however long the final frame was.
        if (eng::Material* m = MaterialOf(positiveSprite.Get()))
            m->SetFloat("_IncreaseFXIntensity", 3.0f * std::sin(std::min(angle, 180.0f) * kDeg));
        co_await eng::NextFrame;
    }
    co_await eng::Seconds(1.0f);
}

// Two calls close together run two routines on the one counter, so the second flash ends sooner.
eng::Routine HUDSpecialChargeBarPiece::Error() {
    // The same half wave as the full flash, but at 400 degrees per second it is over in 0.45
    // seconds.
    while (_errorCounter > 0.0f) {
        _errorCounter -= eng::Time::Delta() * 400.0f;
        SetOnBoth("_ErrorFX", std::sin(_errorCounter * kDeg));
        co_await eng::NextFrame;
    }
}

// _thisSprite is not registered; Start looks it up on the segment's own object.
static const auto kRegPiece = eng::Register<HUDSpecialChargeBarPiece, eng::Component>("HUDSpecialChargeBarPiece")
                                  .Field("positiveSprite", &HUDSpecialChargeBarPiece::positiveSprite)
                                  .Field("negativeSprite", &HUDSpecialChargeBarPiece::negativeSprite)
                                  .Field("value", &HUDSpecialChargeBarPiece::value)
                                  .Method("ErrorFX", &HUDSpecialChargeBarPiece::ErrorFX);

static const auto kReg = eng::Register<HUDSpecialChargeBar, eng::Component>("HUDSpecialChargeBar")
                             .Field("pieces", &HUDSpecialChargeBar::pieces)
                             .Field("value", &HUDSpecialChargeBar::value);

}  // namespace zot
