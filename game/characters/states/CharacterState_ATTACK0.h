// Running an attack of the attack manager. Only the flag the combo listener clears is here so far.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_ATTACK0 : public CharacterState {
public:
    bool canListenCombos = true;  // cleared when a combo took over the attack
};

}  // namespace zot
