/*
 * Pulses a sprite's opacity along a sine wave. Start falls back to the object's own sprite
 * renderer when none was set, and Update then advances one phase and derives the alpha from it.
 */
#include "game/props/scenery/LVL_WESTERN_LightsBalcony.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

namespace zot {

void LVL_WESTERN_LightsBalcony::Start() {
    if (!sprite) sprite = GetComponent<eng::SpriteRendererBase>();
}

void LVL_WESTERN_LightsBalcony::Update() {
    _t += eng::Time::Delta() * speed;
    // Sine -1 gives minAlpha and +1 gives maxAlpha; with the defaults, sine 0 gives 0.5 + 0.3 / 2
    // = 0.65.
    if (eng::SpriteRendererBase* s = sprite.Get())
        s->SetColor({1, 1, 1, minAlpha + (std::sin(_t) + 1.0f) * (maxAlpha - minAlpha) / 2.0f});
}

namespace {
const auto kBalcony = eng::Register<LVL_WESTERN_LightsBalcony, eng::Component>("LVL_WESTERN_LightsBalcony")
                          .Field("minAlpha", &LVL_WESTERN_LightsBalcony::minAlpha)
                          .Field("maxAlpha", &LVL_WESTERN_LightsBalcony::maxAlpha)
                          .Field("speed", &LVL_WESTERN_LightsBalcony::speed)
                          .Field("sprite", &LVL_WESTERN_LightsBalcony::sprite);
}

}  // namespace zot
