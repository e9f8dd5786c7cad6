#include "game/combat/states/CharacterState_STUNNED.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_STUNNED, CharacterState>("CharacterState_STUNNED");

}  // namespace zot
