// Standing still. The standing behaviour comes with the movement states; the class exists so that every machine has its default entry state.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_IDLE : public CharacterState {
};

}  // namespace zot
