#include "game/combat/states/CharacterState_BLOCK.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_BLOCK, CharacterState>("CharacterState_BLOCK");

}  // namespace zot
