#include "game/characters/states/CharacterState_INTERACT.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_INTERACT, CharacterState>("CharacterState_INTERACT");

}  // namespace zot
