// Jumping onto an element. Only the binding of the element is here so far.
#pragma once

#include "game/characters/CharacterState.h"
#include "game/items/InteractiveItem.h"

namespace zot {

class CharacterState_JUMP : public CharacterState {
public:
    // Until the move is built the fighter stands up again at once.
    void Update() override {
        CharacterState::Update();
        BackToIdleUntilBuilt("CharacterState_JUMP");
    }

    void SetJumpable(JumpableElement* element) { this->element = element; }
    eng::Ref<JumpableElement> element;
};

}  // namespace zot
