// The boxer standing: his fighting stance once the fight has stirred him.
#pragma once

#include "game/characters/states/CharacterState_IDLE.h"

namespace zot {

class CharacterState_IDLE_BOXER : public CharacterState_IDLE {
public:
    void InitAnimations() override;
};

}  // namespace zot
