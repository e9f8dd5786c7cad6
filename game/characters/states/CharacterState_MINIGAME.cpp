#include "game/characters/states/CharacterState_MINIGAME.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_MINIGAME, CharacterState>("CharacterState_MINIGAME");

}  // namespace zot
