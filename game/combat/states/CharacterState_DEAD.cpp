#include "game/combat/states/CharacterState_DEAD.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_DEAD, CharacterState>("CharacterState_DEAD");

}  // namespace zot
