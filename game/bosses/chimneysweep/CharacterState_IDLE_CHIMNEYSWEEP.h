// The chimney sweep standing: his fighting stance once his adrenaline is up.
#pragma once

#include "game/enemies/base/CharacterState_IDLE_ENEMY.h"

namespace zot {

class CharacterState_IDLE_CHIMNEYSWEEP : public CharacterState_IDLE_ENEMY {
public:
    void Begin() override;
    void PlayIdleAnimation() override;
};

}  // namespace zot
