// The light reads the text's height, never its own time, so it stays in step however fast the text runs.
#include "game/ui/screens/CreditsScreenLight.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace zot {

void CreditsScreenLight::Start() {
    if (eng::Transform* s = startLighting.Get()) prevY = s->position().y;
}

void CreditsScreenLight::Update() {
    eng::Transform* text = TextPosition.Get();
    eng::Transform* from = startLighting.Get();
    eng::Transform* to = endLightinh.Get();
    if (!text || !from || !to) return;
    const float y = text->position().y;
    const float lo = from->position().y, hi = to->position().y;
    // Outside the band the light keeps the colour of its last frame inside.
    if (!(y > lo && y < hi)) return;
    step = speed * (y - lo);
    if (eng::SpriteRendererBase* light = screenLight.Get()) light->SetColor({1, 1, 1, lightCurve.Evaluate(step)});
    prevY = y;
}

static const auto kRegCredits = eng::Register<CreditsScreenLight, eng::Component>("CreditsScreenLight")
                                    .Field("lightCurve", &CreditsScreenLight::lightCurve)
                                    .Field("screenLight", &CreditsScreenLight::screenLight)
                                    .Field("startLighting", &CreditsScreenLight::startLighting)
                                    .Field("endLightinh", &CreditsScreenLight::endLightinh)
                                    .Field("TextPosition", &CreditsScreenLight::TextPosition)
                                    .Field("speed", &CreditsScreenLight::speed);

}  // namespace zot
