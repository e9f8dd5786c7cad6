// The walk of the character that stands for both heroes while they are tied together: no running, half
// speed against the facing, and a small step cap so the pair shuffles rather than strides.
#pragma once

#include "game/characters/states/movement/CharacterState_WALK.h"

namespace zot {

class CharacterState_WALK_TIEDPLAYERS : public CharacterState_WALK {
public:
    bool UpdateWalk() override;
};

}  // namespace zot
