/*
 * Registers the lifting state under its name, with CharacterState as its base.
 */
#include "game/heroes/CharacterState_PICKUP.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_PICKUP, CharacterState>("CharacterState_PICKUP");

}  // namespace zot
