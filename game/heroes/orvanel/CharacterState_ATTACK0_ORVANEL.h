// The agile hero attacking: the shared attacking state under a name of his own, which his state overrides
// ask for.
#pragma once

#include "game/characters/states/CharacterState_ATTACK0.h"

namespace zot {

class CharacterState_ATTACK0_ORVANEL : public CharacterState_ATTACK0 {};

}  // namespace zot
