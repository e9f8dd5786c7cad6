#include "game/characters/states/CharacterState_IDLE.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_IDLE, CharacterState>("CharacterState_IDLE");

}  // namespace zot
