/*
 * Registers the muscled enemy's hit state by name, with CharacterState_HITTED as parent.
 */
#include "game/enemies/muscled/CharacterState_HITTED_MUSCLED.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg =
    eng::Register<CharacterState_HITTED_MUSCLED, CharacterState_HITTED>("CharacterState_HITTED_MUSCLED");

}  // namespace zot
