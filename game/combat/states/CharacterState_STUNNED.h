// Knocked down. Only whether others may ignore the stunned character is here so far.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_STUNNED : public CharacterState {
public:
    virtual bool ignorableState() const { return ignorable; }
    bool ignorable = false;
};

}  // namespace zot
