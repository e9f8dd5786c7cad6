// Knocked down. Only whether others may ignore the stunned character is here so far: by default they
// do, so nobody keeps beating a fighter who is down.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_STUNNED : public CharacterState {
public:
    virtual bool ignorableState() const { return ignorable; }
    bool ignorable = true;
};

}  // namespace zot
