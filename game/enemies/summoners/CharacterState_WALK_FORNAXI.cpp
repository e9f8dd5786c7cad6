/*
 * Registers Fornaxi's walk state by name at static initialisation, as an enemy walk.
 */
#include "game/enemies/summoners/CharacterState_WALK_FORNAXI.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kRegFornaxi =
    eng::Register<CharacterState_WALK_FORNAXI, CharacterState_WALK_ENEMY>("CharacterState_WALK_FORNAXI");

}  // namespace zot
