// Climbing onto an element. Only the binding of the element is here so far.
#pragma once

#include "game/characters/CharacterState.h"
#include "game/items/InteractiveItem.h"

namespace zot {

class CharacterState_CLIMB : public CharacterState {
public:
    void SetClimbable(ClimbableElement* element) { this->element = element; }
    eng::Ref<ClimbableElement> element;
};

}  // namespace zot
