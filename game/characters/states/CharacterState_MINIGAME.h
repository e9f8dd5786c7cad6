// A character handed to a minigame; others ignore it meanwhile.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_MINIGAME : public CharacterState {
};

}  // namespace zot
