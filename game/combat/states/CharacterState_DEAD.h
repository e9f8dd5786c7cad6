// Dead. The dying itself comes with the combat system.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_DEAD : public CharacterState {
};

}  // namespace zot
