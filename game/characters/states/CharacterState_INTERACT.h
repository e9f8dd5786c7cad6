// Using an interactive device. Only the binding of the device is here so far.
#pragma once

#include "game/characters/CharacterState.h"
#include "game/items/InteractiveItem.h"

namespace zot {

class CharacterState_INTERACT : public CharacterState {
public:
    void SetInteractiveItem(InteractiveItem* item) { this->item = item; }
    eng::Ref<InteractiveItem> item;
};

}  // namespace zot
