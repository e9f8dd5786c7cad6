/*
 * Registers the ninja's walk by name, with the ring brawler's as base.
 */
#include "game/enemies/ninja/states/CharacterState_WALK_NINJA.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg =
    eng::Register<CharacterState_WALK_NINJA, CharacterState_WALK_CADDORO>("CharacterState_WALK_NINJA");

}  // namespace zot
