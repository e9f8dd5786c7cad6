// The agile hero's standing state.
#pragma once

#include "game/heroes/CharacterState_IDLE_PLAYER.h"

namespace zot {

class CharacterState_IDLE_ORVANEL : public CharacterState_IDLE_PLAYER {};

}  // namespace zot
