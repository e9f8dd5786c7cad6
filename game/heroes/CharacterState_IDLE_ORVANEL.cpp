/*
 * Registers the state under its own name as a child of CharacterState_IDLE_PLAYER.
 */
#include "game/heroes/CharacterState_IDLE_ORVANEL.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_IDLE_ORVANEL, CharacterState_IDLE_PLAYER>("CharacterState_IDLE_ORVANEL");

}  // namespace zot
