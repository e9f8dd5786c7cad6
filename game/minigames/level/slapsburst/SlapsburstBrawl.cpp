/*
 * Holds what the brawls share: one gate for the input, the prompts, and the registration of the
 * common fields. A brawl shuts the gate through canProcessInput during its start and end routines.
 */
#include "game/minigames/level/slapsburst/SlapsburstBrawl.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/minigames/level/slapsburst/MinigameSlapsBurstSlider.h"
#include "game/minigames/level/slapsburst/SlapsburstParts.h"
#include "game/ui/prompts/HUDButtonMG.h"

namespace zot {

using namespace slapsburst;

void SlapsburstBrawl::ProcessInput(Character* sender, InputState& inputState) {
    // Presses made while the gate is shut are dropped, not stored, so none reaches a hero's
    // handler late.
    if (!canProcessInput) return;
    SlapsburstMinigame::ProcessInput(sender, inputState);
}

void SlapsburstBrawl::ShowButtons() { ShowSlapPrompts(PromptsOf(*this)); }
void SlapsburstBrawl::HideButtons() { HideSlapPrompts(PromptsOf(*this), false); }

static const auto kRegPoint =
    eng::RegisterRecord<Minigame_SLAPSBURST_ThrowEnemyPoint>("Minigame_SLAPSBURST_ThrowEnemyPoint")
        .Field("go", &Minigame_SLAPSBURST_ThrowEnemyPoint::go)
        .Field("force", &Minigame_SLAPSBURST_ThrowEnemyPoint::force);
// PromptFields adds the prompt fields to the class entry first, then the chain goes on with the
// brawl's own.
static const auto kReg =
    PromptFields<SlapsburstBrawl>(eng::Register<SlapsburstBrawl, SlapsburstMinigame>("SlapsburstBrawl"))
        .Field("ThrowPoints", &SlapsburstBrawl::ThrowPoints)
        .Field("EnemiesFallAnimations", &SlapsburstBrawl::EnemiesFallAnimations)
        .Field("slapsSlider", &SlapsburstBrawl::slapsSlider)
        .Field("hitToKillAnEnemy", &SlapsburstBrawl::hitToKillAnEnemy);

}  // namespace zot
