/*
 * Plays the selected cutscene, then ends the interaction and disables its own collider.
 */
#include "game/items/devices/Cutscene_InteractiveItem.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "game/levels/cutscenes/MultilanguageCS.h"

namespace zot {

void Cutscene_InteractiveItem::Begin() {
    if (MultilanguageCutsceneSelector* s = cutsceneSelector.Get()) s->PlayCutscene();
    // These steps do not depend on the selector: with none set, no cutscene plays but the trigger
    // is still used up.
    EndCharacterInteraction();
    if (auto* c = GetComponent<eng::Collider>()) c->SetEnabled(false);
}

static const auto kReg = eng::Register<Cutscene_InteractiveItem, InteractiveItem>("Cutscene_InteractiveItem")
                             .Field("cutsceneSelector", &Cutscene_InteractiveItem::cutsceneSelector);

}  // namespace zot
