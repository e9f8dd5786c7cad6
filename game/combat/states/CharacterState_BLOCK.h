// Blocking, entered from the block button. The block itself comes with the combat system.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_BLOCK : public CharacterState {
};

}  // namespace zot
