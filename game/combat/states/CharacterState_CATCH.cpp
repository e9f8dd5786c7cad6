/*
 * Registers the catching state by name as a kind of CharacterState.
 */
#include "game/combat/states/CharacterState_CATCH.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_CATCH, CharacterState>("CharacterState_CATCH");

}  // namespace zot
