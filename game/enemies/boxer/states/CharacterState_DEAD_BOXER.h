// The boxer's death: the body keeps out of the crowd's way, and flashes sooner.
#pragma once

#include "game/combat/states/CharacterState_DEAD.h"

namespace zot {

class CharacterState_DEAD_BOXER : public CharacterState_DEAD {
public:
    void Begin() override;
    void PlayAnimation() override;
};

}  // namespace zot
