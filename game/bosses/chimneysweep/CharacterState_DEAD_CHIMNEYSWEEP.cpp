/*
 * Puts the beaten chimney sweep into his final pose and hands him over to the cutscene state.
 */
#include "game/bosses/chimneysweep/CharacterState_DEAD_CHIMNEYSWEEP.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/bosses/chimneysweep/CharacterStats_CHIMNEYSWEEP.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"

namespace zot {

// Shows the broken stick if his stats hold one, plays the stunned clip and makes it his idle clip
// too, so a later idle keeps the pose. Changing state comes last, once all this is set; a missing
// stick or drawer only skips its own step.
void CharacterState_DEAD_CHIMNEYSWEEP::Begin() {
    CharacterState::Begin();
    Character* c = character();
    if (auto* stats = CharacterStats_CHIMNEYSWEEP::Get(c))
        if (eng::GameObject* stick = stats->brokenStick.Get()) stick->SetActive(true);
    PlayAnimationByName(CharacterAnimation::CUSTOM, "_cs_NS_idleStunned", 0.0f);
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr)
        d->SetAnimationClipName(CharacterAnimation::IDLE, "_cs_NS_idleStunned", true);
    ChangeState<CharacterState_CUTSCENE>();
}

static const auto kRegDead =
    eng::Register<CharacterState_DEAD_CHIMNEYSWEEP, CharacterState>("CharacterState_DEAD_CHIMNEYSWEEP");

}  // namespace zot
