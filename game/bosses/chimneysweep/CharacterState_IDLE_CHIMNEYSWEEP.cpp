/*
 * Starts the chimney sweep's idle and resets his attack cycle.
 */
#include "game/bosses/chimneysweep/CharacterState_IDLE_CHIMNEYSWEEP.h"

#include "engine/core/Registry.h"
#include "game/bosses/chimneysweep/CharacterStats_CHIMNEYSWEEP.h"
#include "game/characters/Character.h"

namespace zot {

void CharacterState_IDLE_CHIMNEYSWEEP::Begin() {
    CharacterState_IDLE::Begin();
    // Set after the base Begin so that the base cannot overwrite it.
    _canLookInAir = false;
    // Clearing the flag on each return to idle marks the stick as not drawn, so he has to draw it
    // again.
    if (auto* stats = CharacterStats_CHIMNEYSWEEP::Get(character())) stats->sweepExtracted = false;
}

void CharacterState_IDLE_CHIMNEYSWEEP::PlayIdleAnimation() { PlayStanceIdle(); }

static const auto kRegIdle =
    eng::Register<CharacterState_IDLE_CHIMNEYSWEEP, CharacterState_IDLE_ENEMY>("CharacterState_IDLE_CHIMNEYSWEEP");

}  // namespace zot
