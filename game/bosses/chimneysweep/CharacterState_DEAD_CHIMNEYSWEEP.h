// The chimney sweep beaten: he stands stunned with a broken stick, left to the fight's cutscene.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_DEAD_CHIMNEYSWEEP : public CharacterState {
public:
    void Begin() override;
};

}  // namespace zot
