// Throwing the held item. The throw itself comes with the grab and throw states.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_THROW : public CharacterState {
public:
    // Until the move is built the fighter stands up again at once.
    void Update() override {
        CharacterState::Update();
        BackToIdleUntilBuilt("CharacterState_THROW");
    }

};

}  // namespace zot
