#include "game/characters/states/CharacterState_THROW.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_THROW, CharacterState>("CharacterState_THROW");

}  // namespace zot
