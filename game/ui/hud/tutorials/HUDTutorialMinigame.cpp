/*
 * Plays the steps in list order from a single routine started in Start. Each step swaps in its
 * material, drives the two flash colours through SetFlash every frame, then clears them and puts
 * the default material back before the next step begins.
 */
#include "game/ui/hud/tutorials/HUDTutorialMinigame.h"

#include <cmath>
#include <numbers>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Renderer.h"

namespace zot {

void HUDTutorialMinigame::SetFlash(eng::Renderer* r, float a) {
    eng::Material* m = r ? r->material() : nullptr;
    if (!m) return;
    // The wash has half the rim's strength: a = 0.5 gives alpha 0.25 here and 0.5 below.
    m->SetColor("_FlashColor", eng::Color{0.6f, 0.6f, 0.6f, 0.5f * a});
    m->SetColor("_FlashColor1", eng::Color{1.0f, 1.0f, 1.0f, a});
}

void HUDTutorialMinigame::Start() {
    if (!steps.empty()) StartRoutine(Run());
}

eng::Routine HUDTutorialMinigame::Run() {
    // References into steps are held across the awaits, so the list must not be changed while the
    // routine runs.
    for (const HUDTutorialMinigameStep& step : steps) {
        const eng::MaterialPtr& look =
            step.direction == HUDTutorialMinigameStep::DIRECTION::DOWN ? downMaterial : rightMaterial;
        for (const auto& ref : step.renderers)
            if (eng::Renderer* r = ref.Get(); r && look) r->SetMaterial(look);
        for (float t = 0.0f; t < FLASH_TIME; t += eng::Time::Delta()) {
            // Half a sine wave: 0 at t = 0, 1 at 0.5. It uses t itself, not its share of
            // FLASH_TIME, so it ends near 0 only while FLASH_TIME is 1.
            const float a = std::sin(std::numbers::pi_v<float> * t);
            for (const auto& ref : step.renderers) SetFlash(ref.Get(), a);
            co_await eng::NextFrame;
        }
        for (const auto& ref : step.renderers)
            if (eng::Renderer* r = ref.Get()) {
                // The last frame may stop short of zero (t = 0.99 gives about 0.03), so the flash
                // is cleared while the step's material is still on.
                SetFlash(r, 0.0f);
                if (defaultMaterial) r->SetMaterial(defaultMaterial);
            }
    }
}

static const bool kEnums =
    (eng::RegisterEnum<HUDTutorialMinigameStep::DIRECTION>(
         "HUDTutorialMinigameStep.DIRECTION",
         {{"DOWN", HUDTutorialMinigameStep::DIRECTION::DOWN}, {"RIGHT", HUDTutorialMinigameStep::DIRECTION::RIGHT}}),
     true);

static const auto kRegStep = eng::RegisterRecord<HUDTutorialMinigameStep>("HUDTutorialMinigameStep")
                                 .Field("renderers", &HUDTutorialMinigameStep::renderers)
                                 .Field("direction", &HUDTutorialMinigameStep::direction);

static const auto kReg = eng::Register<HUDTutorialMinigame, eng::Component>("HUDTutorialMinigame")
                             .Field("steps", &HUDTutorialMinigame::steps)
                             .Field("defaultMaterial", &HUDTutorialMinigame::defaultMaterial)
                             .Field("downMaterial", &HUDTutorialMinigame::downMaterial)
                             .Field("rightMaterial", &HUDTutorialMinigame::rightMaterial);

}  // namespace zot
