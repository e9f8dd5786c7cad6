// Picking an item up. Only the binding of the item is here so far.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_GRAB : public CharacterState {
public:
    // Until the move is built the fighter stands up again at once.
    void Update() override {
        CharacterState::Update();
        BackToIdleUntilBuilt("CharacterState_GRAB");
    }

    void SetItem(IPickableItem* item) { this->item = dynamic_cast<eng::Object*>(item); }
    eng::Ref<eng::Object> item;
};

}  // namespace zot
