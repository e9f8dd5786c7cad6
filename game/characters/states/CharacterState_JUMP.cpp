/*
 * Makes the jump state creatable by name through the engine's registry.
 */
#include "game/characters/states/CharacterState_JUMP.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_JUMP, CharacterState>("CharacterState_JUMP");

}  // namespace zot
