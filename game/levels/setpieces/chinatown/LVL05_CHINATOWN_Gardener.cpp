/*
 * Plays the gardener's cutscene through the selector, then closes the interaction and disables the
 * collider within the same call.
 */
#include "game/levels/setpieces/chinatown/LVL05_CHINATOWN_Gardener.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/cutscenes/MultilanguageCS.h"

namespace zot {

void LVL05_CHINATOWN_Gardener::Begin() {
    // Without a selector no cutscene plays, but the gardener is still used up by the lines below.
    if (MultilanguageCutsceneSelector* s = CsSelector.Get()) s->PlayCutscene();
    EndCharacterInteraction();
    // With its collider off, the item can no longer be found by touch or overlap.
    if (auto* c = GetComponent<eng::Collider>()) c->SetEnabled(false);
}

static const auto kReg = eng::Register<LVL05_CHINATOWN_Gardener, InteractiveItem>("LVL05_CHINATOWN_Gardener")
                             .Field("CS_Gardener", &LVL05_CHINATOWN_Gardener::CS_Gardener)
                             .Field("CsSelector", &LVL05_CHINATOWN_Gardener::CsSelector);

}  // namespace zot
