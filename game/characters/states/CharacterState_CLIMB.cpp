/*
 * Registers the climbing state by its class name as a CharacterState.
 */
#include "game/characters/states/CharacterState_CLIMB.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_CLIMB, CharacterState>("CharacterState_CLIMB");

}  // namespace zot
