/*
 * Registers the attacking state under its own name, with CharacterState_ATTACK0 as its base.
 */
#include "game/heroes/orvanel/CharacterState_ATTACK0_ORVANEL.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg =
    eng::Register<CharacterState_ATTACK0_ORVANEL, CharacterState_ATTACK0>("CharacterState_ATTACK0_ORVANEL");

}  // namespace zot
