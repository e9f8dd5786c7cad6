// Blocking, entered from the block button. The block itself comes with the combat system.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_BLOCK : public CharacterState {
public:
    // Until the move is built the fighter stands up again at once.
    void Update() override {
        CharacterState::Update();
        BackToIdleUntilBuilt("CharacterState_BLOCK");
    }

};

}  // namespace zot
