// Using an interactive device. Only the binding of the device is here so far.
#pragma once

#include "game/characters/CharacterState.h"
#include "game/items/InteractiveItem.h"

namespace zot {

class CharacterState_INTERACT : public CharacterState {
public:
    // Until the move is built the fighter stands up again at once.
    void Update() override {
        CharacterState::Update();
        BackToIdleUntilBuilt("CharacterState_INTERACT");
    }

    void SetInteractiveItem(InteractiveItem* item) { this->item = item; }
    eng::Ref<InteractiveItem> item;
};

}  // namespace zot
