/*
 * Registers the launcher's walk state by name, with the enemy walk as parent.
 */
#include "game/enemies/launcher/CharacterState_WALK_LAUNCHER.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kRegLauncher =
    eng::Register<CharacterState_WALK_LAUNCHER, CharacterState_WALK_ENEMY>("CharacterState_WALK_LAUNCHER");

}  // namespace zot
