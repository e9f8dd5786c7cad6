// A character moved by a cutscene; others ignore it meanwhile.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_CUTSCENE : public CharacterState {
};

}  // namespace zot
