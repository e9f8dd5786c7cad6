// The chimney sweep's attacking state, mapped in by his template's state overrides.
#pragma once

#include "game/characters/states/CharacterState_ATTACK0.h"

namespace zot {

class CharacterState_ATTACK_CHIMNEYSWEEP : public CharacterState_ATTACK0 {};

}  // namespace zot
