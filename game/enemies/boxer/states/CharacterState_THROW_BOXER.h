// The boxer throwing: a big item is thrown with its own clip.
#pragma once

#include "game/characters/states/CharacterState_THROW.h"

namespace zot {

class CharacterState_THROW_BOXER : public CharacterState_THROW {
public:
    void Begin() override;
};

}  // namespace zot
