// The chimney sweep floored: with health left he is back on his feet at once.
#pragma once

#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"

namespace zot {

class CharacterState_STUNNED_CHIMNEYSWEEP : public CharacterState_STUNNED_ENEMY {
public:
    void Update() override;
};

}  // namespace zot
