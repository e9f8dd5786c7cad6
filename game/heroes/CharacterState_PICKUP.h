// The agile hero lifting a stunned enemy (the lifting side). Only what it lifts is here so far.
#pragma once

#include "game/characters/CharacterState.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterHand.h"

namespace zot {

class CharacterState_PICKUP : public CharacterState {
public:
    void SetPicked(Character* picked, CharacterHand* hand) {
        this->picked = picked;
        this->hand = hand;
    }
    eng::Ref<Character> picked;
    CharacterHand* hand = nullptr;
};

}  // namespace zot
