// The inert state, registered by name for content.
#include "game/characters/states/CharacterState_EMPTY.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_EMPTY, CharacterState>("CharacterState_EMPTY");

}  // namespace zot
