#include "game/characters/states/CharacterState_GRAB.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_GRAB, CharacterState>("CharacterState_GRAB");

}  // namespace zot
