#include "game/combat/states/CharacterState_PICKEDUP.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<CharacterState_PICKEDUP, CharacterState>("CharacterState_PICKEDUP");

}  // namespace zot
