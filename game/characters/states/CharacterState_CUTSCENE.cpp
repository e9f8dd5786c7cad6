#include "game/characters/states/CharacterState_CUTSCENE.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_CUTSCENE, CharacterState>("CharacterState_CUTSCENE");

}  // namespace zot
