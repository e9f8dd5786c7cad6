#include "game/combat/states/CharacterState_PICKED.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_PICKED, CharacterState>("CharacterState_PICKED");

}  // namespace zot
