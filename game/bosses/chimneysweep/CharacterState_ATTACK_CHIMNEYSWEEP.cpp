/*
 * Registers the chimney sweep's attacking state, which adds nothing to CharacterState_ATTACK0,
 * under its name.
 */
#include "game/bosses/chimneysweep/CharacterState_ATTACK_CHIMNEYSWEEP.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kRegAttack =
    eng::Register<CharacterState_ATTACK_CHIMNEYSWEEP, CharacterState_ATTACK0>("CharacterState_ATTACK_CHIMNEYSWEEP");

}  // namespace zot
