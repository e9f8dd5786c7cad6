#include "game/characters/states/CharacterState_ATTACK0.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_ATTACK0, CharacterState>("CharacterState_ATTACK0");

}  // namespace zot
