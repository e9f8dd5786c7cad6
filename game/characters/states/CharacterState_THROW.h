// Throwing the held item. The throw itself comes with the grab and throw states.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_THROW : public CharacterState {
};

}  // namespace zot
