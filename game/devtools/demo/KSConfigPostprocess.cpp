/*
 * Start copies the tuning fields into underscore-named twins, and ResetParams copies them back
 * when R is pressed. `_visible` is the single switch for both the help label and the cursor,
 * flipped by H. The bloom effect is written only during a reset; the colour values stay in this
 * component's fields.
 */
#include "game/devtools/demo/KSConfigPostprocess.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/platform/DebugGui.h"
#include "engine/render/PostEffects.h"
#include "engine/scene/Application.h"

namespace zot {

// The saved values come from this component's own fields, not from the bloom effect, so a reset
// gives the effect what was set here, even if the effect itself started with something else.
void KSConfigPostprocess::Start() {
    _vintageAmount = vintageAmount;
    _blurSize = blurSize;
    _bloomIntensity = bloomIntensity;
    _bloomThreshold = bloomThreshold;
    // The colour tuning is kept as well, so that a reset gives back the scene's values rather than zero.
    _hue = hue;
    _saturation = saturation;
    _value = value;
    // Applies the starting value of `_visible`, so that label and cursor agree before H is first
    // pressed.
    eng::Application::SetCursorVisible(_visible);
}

void KSConfigPostprocess::ResetParams() {
    blurSize = _blurSize;
    bloomIntensity = _bloomIntensity;
    bloomThreshold = _bloomThreshold;
    // Without a bloom effect the fields are still reset; only the push to the effect is skipped.
    if (eng::BloomEffect* b = bloom.Get()) {
        b->blurSize = blurSize;
        b->intensity = bloomIntensity;
        b->threshold = bloomThreshold;
    }
    hue = _hue;
    saturation = _saturation;
    value = _value;
}

void KSConfigPostprocess::Update() {
    if (eng::Keyboard::GetKeyDown(eng::KeyCode::H)) {
        _visible = !_visible;
        eng::Application::SetCursorVisible(_visible);
    }
    if (eng::Keyboard::GetKeyDown(eng::KeyCode::R)) ResetParams();
}

// The label also names J, which is not read here: KSStartTimeline handles it.
void KSConfigPostprocess::OnGUI() {
    if (!_visible) return;
    eng::Gui::Label(eng::Rect(10.0f, 10.0f, 300.0f, 40.0f),
                    "Press H to Show/Hide, J to start cutscene and R to reset params", eng::Color::black());
}

static const auto kReg = eng::Register<KSConfigPostprocess, eng::Component>("KSConfigPostprocess")
                             .Field("bloom", &KSConfigPostprocess::bloom)
                             .Field("vintageAmount", &KSConfigPostprocess::vintageAmount)
                             .Field("blurSize", &KSConfigPostprocess::blurSize)
                             .Field("bloomIntensity", &KSConfigPostprocess::bloomIntensity)
                             .Field("bloomThreshold", &KSConfigPostprocess::bloomThreshold)
                             .Field("hue", &KSConfigPostprocess::hue)
                             .Field("saturation", &KSConfigPostprocess::saturation)
                             .Field("value", &KSConfigPostprocess::value)
                             .Field("_visible", &KSConfigPostprocess::_visible);

}  // namespace zot
