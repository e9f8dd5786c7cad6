/*
 * Turns one number, dawnValue, into the look of the whole backdrop, and a curve into firelight.
 * Start sorts the background sprites into two lists; Update then reads dawnValue each frame and
 * writes sky, grain and tint from it, keeping no progress of its own. The fire needs no set-up.
 */
#include "game/props/scenery/LVL_TUTORIAL_Scenery.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace zot {

// ---- dawn ----

eng::Color LVL_TUTORIAL_Dawn::TintAt(float dawn) const {
    // The inner clamp holds the blend at 0 up to 1.2 and the outer one stops it at 1: a dawn of
    // 1.3 gives 0.1 * 3 = 0.3.
    const float b = eng::Mathf::Clamp01(eng::Mathf::Clamp01(dawn - 1.2f) * 3.0f);
    return _fadeStartColor + (_fadeEndColor - _fadeStartColor) * b;
}

void LVL_TUTORIAL_Dawn::Start() {
    for (const auto& r : fadeBG) {
        eng::Transform* t = r.Get();
        if (!t) continue;
        // Collected once, so sprites added under these objects later are not tinted.
        for (eng::SpriteRendererBase* s : t->gameObject()->GetComponentsInChildren<eng::SpriteRendererBase>()) {
            if (auto* toolkit = dynamic_cast<eng::ToolkitSprite*>(s)) _fadeBGstk2D.emplace_back(toolkit);
            else _fadeBGsSprite.emplace_back(s);
        }
    }
}

void LVL_TUTORIAL_Dawn::Update() {
    // Above 1 the sky keeps the last value written, while the tint only starts to change past 1.2.
    if (eng::Renderer* r = sky.Get(); r && dawnValue <= 1.0f)
        if (eng::Material* m = r->material()) m->SetFloat("_Dawn", dawnValue);
    // Grain grows at half the dawn value and reaches its cap of 0.4 at 0.8.
    if (eng::NoiseEffect* g = grain.Get()) g->intensity = eng::Mathf::Clamp(dawnValue * 0.5f, 0.0f, 0.4f);
    const eng::Color tint = TintAt(dawnValue);
    auto paint = [&](eng::SpriteRendererBase* s) {
        if (s && s->gameObject()->name().find(kKeepTint) == std::string::npos) s->SetColor(tint);
    };
    for (const auto& s : _fadeBGstk2D) paint(s.Get());
    for (const auto& s : _fadeBGsSprite) paint(s.Get());
}

// ---- fire ----

void LVL_TUTORIAL_Fire::Update() {
    // Light and shadow share one glow but draw their own random factor, so they swell together and
    // flicker apart. A glow of 0.5 gives the light an alpha of 0.4 to 0.5 and the shadow 0.1 to
    // 0.2.
    const float glow = lightCurve.Evaluate(float(eng::Time::Now()));
    if (eng::SpriteRendererBase* s = lightColor.Get()) s->SetColor({1, 1, 1, glow * eng::Random::Float(0.8f, 1.0f)});
    if (eng::SpriteRendererBase* s = shadowColor.Get()) s->SetColor({1, 1, 1, glow * eng::Random::Float(0.2f, 0.4f)});
}

namespace {

const auto kDawn = eng::Register<LVL_TUTORIAL_Dawn, eng::Component>("LVL_TUTORIAL_Dawn")
                       .Field("dawnValue", &LVL_TUTORIAL_Dawn::dawnValue)
                       .Field("sky", &LVL_TUTORIAL_Dawn::sky)
                       .Field("fadeBG", &LVL_TUTORIAL_Dawn::fadeBG)
                       .Field("_fadeStartColor", &LVL_TUTORIAL_Dawn::_fadeStartColor)
                       .Field("_fadeEndColor", &LVL_TUTORIAL_Dawn::_fadeEndColor)
                       .Field("grain", &LVL_TUTORIAL_Dawn::grain);
const auto kFire = eng::Register<LVL_TUTORIAL_Fire, eng::Component>("LVL_TUTORIAL_Fire")
                       .Field("lightColor", &LVL_TUTORIAL_Fire::lightColor)
                       .Field("shadowColor", &LVL_TUTORIAL_Fire::shadowColor)
                       .Field("lightCurve", &LVL_TUTORIAL_Fire::lightCurve);

}  // namespace

}  // namespace zot
