// The boxer walking: a big item in his hands changes his walk.
#pragma once

#include "game/characters/states/movement/CharacterState_WALK.h"

namespace zot {

class CharacterState_WALK_BOXER : public CharacterState_WALK {
public:
    void Begin() override;
};

}  // namespace zot
