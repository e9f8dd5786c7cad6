/*
 * Switches off the listed touch controls when a collider enters the trigger, and registers both
 * street components with their scene fields.
 */
#include "game/vehicles/chase/Horns_StreetDecorations.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

namespace zot {

// The collider is not looked at, so whatever enters counts. Nothing here turns the controls on
// again, and a second entry only repeats the same switch. Empty entries are skipped.
void Chase_DisableMobileTrigger::OnTriggerEnter(eng::Collider*) {
    eng::Log::Info("DISABLE MOBILE INPUT");
    for (const auto& o : MobileInputs)
        if (eng::GameObject* go = o.Get()) go->SetActive(false);
}

static const auto kReg = eng::Register<Horns_StreetDecorations, eng::Component>("Horns_StreetDecorations")
                             .Field("streetDecorations", &Horns_StreetDecorations::streetDecorations)
                             .Field("maxDecorations", &Horns_StreetDecorations::maxDecorations);
static const auto kRegTouch = eng::Register<Chase_DisableMobileTrigger, eng::Component>("Chase_DisableMobileTrigger")
                                  .Field("MobileInputs", &Chase_DisableMobileTrigger::MobileInputs);

}  // namespace zot
