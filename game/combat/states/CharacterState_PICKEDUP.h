// Lifted by the agile hero (the lifted side). Only who lifts it, and with which hand, is here so far.
#pragma once

#include "game/characters/CharacterState.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterHand.h"

namespace zot {

class CharacterState_PICKEDUP : public CharacterState {
public:
    void SetPicker(Character* picker, CharacterHand* hand) {
        this->picker = picker;
        if (hand) this->hand = hand->id;
    }
    eng::Ref<Character> picker;
    CharacterHand::ID hand = CharacterHand::ID::RIGHT;  // the picker's hand, by id
};

}  // namespace zot
