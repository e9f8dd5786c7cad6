/*
 * Cuts the chimney sweep's stun short while he has health left.
 */
#include "game/bosses/chimneysweep/CharacterState_STUNNED_CHIMNEYSWEEP.h"

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {

void CharacterState_STUNNED_CHIMNEYSWEEP::Update() {
    Character* c = character();
    // The return keeps the base update from running once he has changed to idle. At zero health,
    // or without stats, the ordinary stun goes on.
    if (c && c->stats && c->stats->health > 0.0f) {
        ChangeState<CharacterState_IDLE>();
        return;
    }
    CharacterState_STUNNED_ENEMY::Update();
}

static const auto kRegStun = eng::Register<CharacterState_STUNNED_CHIMNEYSWEEP, CharacterState_STUNNED_ENEMY>(
    "CharacterState_STUNNED_CHIMNEYSWEEP");

}  // namespace zot
