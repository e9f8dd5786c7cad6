// Carried by the heavy hero. Only who carries it, and with which hand, is here so far.
#pragma once

#include "game/characters/CharacterState.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterHand.h"

namespace zot {

class CharacterState_PICKED : public CharacterState {
public:
    void SetPicker(Character* picker, CharacterHand* hand) {
        this->picker = picker;
        this->hand = hand;
    }
    eng::Ref<Character> picker;
    CharacterHand* hand = nullptr;  // the picker's own hand
};

}  // namespace zot
