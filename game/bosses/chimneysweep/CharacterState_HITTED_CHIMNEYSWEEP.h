// The chimney sweep hit: pushed by run kicks and pushes, otherwise a simple flinch; never stunned while he
// has health.
#pragma once

#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"

namespace zot {

class CharacterState_HITTED_CHIMNEYSWEEP : public CharacterState_HITTED_ENEMY {
public:
    static constexpr float RUN_KICK_PUSH = 0.666f;
    void SelectAnimationByAttack(CharacterAttack* attack) override;
    void CheckStun() override;
};

}  // namespace zot
