/*
 * Drives a two-layer value bar. SetValue detects a change and hands it to OnValueUpdated, which
 * moves the positive target and starts a loss or gain routine; the loss routine later moves the
 * negative target. Draw, run from Update, eases both shown values towards their targets and turns
 * them into widths, so the routines never touch the sizes themselves.
 */
#include "game/ui/hud/HUDHpBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {
namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

}  // namespace

// Null when the layer is missing, so callers test the result before setting a parameter.
eng::Material* HUDHpBar::positiveMaterial() { return positiveBar != nullptr ? positiveBar->material() : nullptr; }
eng::Material* HUDHpBar::negativeMaterial() { return negativeBar != nullptr ? negativeBar->material() : nullptr; }

void HUDHpBar::Initialize() {}

void HUDHpBar::Start() {
    // Comes before the parameters below, so that they land on the assigned material. The side is
    // read only once, here.
    if (positiveBar != nullptr && material) positiveBar->SetMaterial(material);
    _positiveSize.y = _negativeSize.y = BAR_H;
    if (eng::Material* m = positiveMaterial()) {
        m->SetFloat("_Side", transform()->localScale().x >= 0.0f ? 1.0f : -1.0f);  // mirrored bars
        m->SetFloat("_IncreaseFXIntensity", 0.0f);
    }
}

void HUDHpBar::SetValue(float v) {
    // Compares the two previous values, not v. From a settled 1.0, SetValue(0.5) only stores 0.5;
    // the next call sees 0.5 against 1.0 and starts the loss.
    if (_lastValue != _value) OnValueUpdated(_value - _lastValue >= 0.0f ? 1 : -1);
    _lastValue = _value;
    _value = v;
}

void HUDHpBar::Reset(float v) {
    _negativeValue = _value = _positiveTarget = _negativeTarget = _positiveValue = v;
    Initialize();
    // Drawing here puts the new widths on screen without waiting for the next Update.
    Draw();
}

void HUDHpBar::OnValueUpdated(int sign) {
    // Only the positive target moves now; the negative one waits for Decrease, which is what
    // leaves a trailing strip.
    _positiveTarget = _value;
    // On the game controller when there is one: a bar switched off mid-effect must not freeze its strip.
    eng::Component* host = Game::exists() ? static_cast<eng::Component*>(Game::instance()) : this;
    if (sign <= 0) host->StartRoutine(Decrease());
    else if (applyIncreaseFX) host->StartRoutine(Increase());
}

eng::Routine HUDHpBar::Decrease() {
    eng::Ref<HUDHpBar> self(this);
    // Kept from the start, so this loss drains to its own level even if the value changes during
    // the waits.
    const float t = _value;
    if (applyDecreaseFX) {
        if (eng::Material* m = positiveMaterial()) m->SetFloat("_WhiteFlash", 1.0f);
        co_await eng::Seconds(0.1f);
        // The routine may be running on the game controller and outlive the bar, so the reference
        // is tested after a wait before any member is used.
        if (self == nullptr) co_return;
        if (eng::Material* m = positiveMaterial()) m->SetFloat("_WhiteFlash", 0.0f);
    }
    co_await eng::Seconds(positive2negativeDeltaTime);
    if (HUDHpBar* bar = self.Get()) bar->_negativeTarget = t;
}

eng::Routine HUDHpBar::Increase() {
    eng::Ref<HUDHpBar> self(this);
    float angle = 0.0f;
    while (angle < 180.0f) {
        HUDHpBar* bar = self.Get();
        if (!bar) co_return;
        if (eng::Material* m = bar->positiveMaterial())
            m->SetFloat("_IncreaseFXIntensity", 3.0f * std::sin(angle * kDeg));
        angle += eng::Time::Delta() * bar->increaseFxSpeed;
        co_await eng::NextFrame;
    }
    co_await eng::Seconds(1.0f);
}

void HUDHpBar::Update() { Draw(); }

void HUDHpBar::Draw() {
    const float dt = eng::Time::Delta();
    _value = std::clamp(_value, 0.0f, 1.0f);
    // Closes a share of the gap each frame: 5 x 0.02 s is a tenth. The clamp stops a long frame
    // from overshooting the target.
    _positiveValue += (_positiveTarget - _positiveValue) * std::clamp(positiveLerpSpeed * dt, 0.0f, 1.0f);
    _negativeValue += (_negativeTarget - _negativeValue) * std::clamp(negativeLerpSpeed * dt, 0.0f, 1.0f);
    const float w = _positiveValue * BAR_W;
    const float h = static_cast<float>(hideIfLowerPixels);
    // The positive fill decides for both layers, so a trailing strip disappears with it even if it
    // has not drained.
    if (w > h) {
        // With the defaults, half full is 114 + 4 = 118 wide; a fill of 5 is raised to the minimum
        // of 10, and a full bar is held at 228.
        _positiveSize = {std::clamp(w + h, 10.0f, BAR_W), BAR_H};
        _negativeSize = {std::clamp(BAR_W * _negativeValue + h, 10.0f, BAR_W), BAR_H};
        if (positiveBar != nullptr) positiveBar->SetDimensions(_positiveSize);
        if (negativeBar != nullptr) negativeBar->SetDimensions(_negativeSize);
        SetActive(positiveBar.Get(), true);
        SetActive(negativeBar.Get(), true);
    } else {
        SetActive(positiveBar.Get(), false);
        SetActive(negativeBar.Get(), false);
    }
    // The trailing strip always pulses.
    if (eng::Material* m = negativeMaterial())
        m->SetFloat("_WhiteFlash", std::fabs(std::cos(float(eng::Time::Now()) * 10.0f)));
}

static const auto kReg = eng::Register<HUDHpBar, eng::Component>("HUDHpBar")
                             .Field("BAR_W", &HUDHpBar::BAR_W)
                             .Field("BAR_H", &HUDHpBar::BAR_H)
                             .Field("material", &HUDHpBar::material)
                             .Field("positiveBar", &HUDHpBar::positiveBar)
                             .Field("negativeBar", &HUDHpBar::negativeBar)
                             .Field("positiveLerpSpeed", &HUDHpBar::positiveLerpSpeed)
                             .Field("negativeLerpSpeed", &HUDHpBar::negativeLerpSpeed)
                             .Field("increaseFxSpeed", &HUDHpBar::increaseFxSpeed)
                             .Field("positive2negativeDeltaTime", &HUDHpBar::positive2negativeDeltaTime)
                             .Field("applyIncreaseFX", &HUDHpBar::applyIncreaseFX)
                             .Field("applyDecreaseFX", &HUDHpBar::applyDecreaseFX)
                             .Field("hideIfLowerPixels", &HUDHpBar::hideIfLowerPixels)
                             .Method("SetValue", &HUDHpBar::SetValue)
                             .Method("Reset", &HUDHpBar::Reset);

}  // namespace zot
