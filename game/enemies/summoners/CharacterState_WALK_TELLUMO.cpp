/*
 * Registers Tellumo's walk state by name at static initialisation, as an enemy walk.
 */
#include "game/enemies/summoners/CharacterState_WALK_TELLUMO.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kRegTellumo =
    eng::Register<CharacterState_WALK_TELLUMO, CharacterState_WALK_ENEMY>("CharacterState_WALK_TELLUMO");

}  // namespace zot
