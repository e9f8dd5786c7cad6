// The agile hero's standing state: the heroes' idle, with block and grab held together calling every
// enemy onto him first.
#pragma once

#include "game/heroes/shared/CharacterState_IDLE_PLAYER.h"

namespace zot {

class CharacterState_IDLE_ORVANEL : public CharacterState_IDLE_PLAYER {
public:
    void Update() override;
};

}  // namespace zot
