// The ninja throws what it holds along the way it looks (its nunchaku then flies on its own path).
#pragma once

#include "game/characters/states/CharacterState_THROW.h"

namespace zot {

class CharacterState_THROW_NINJA : public CharacterState_THROW {
public:
    void ThrowFirstItem() override;
};

}  // namespace zot
