/*
 * Registers the chimney sweep's walking state under the name used to look it up.
 */
#include "game/bosses/chimneysweep/CharacterState_WALK_CHIMNEYSWEEP.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kRegWalk =
    eng::Register<CharacterState_WALK_CHIMNEYSWEEP, CharacterState_WALK_ENEMY>("CharacterState_WALK_CHIMNEYSWEEP");

}  // namespace zot
