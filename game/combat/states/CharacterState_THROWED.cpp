#include "game/combat/states/CharacterState_THROWED.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_THROWED, CharacterState>("CharacterState_THROWED");

}  // namespace zot
