// The enemies' attacking state: a blocked blow thrown right next to a wall hurts the enemy's own hand,
// and it flinches instead of standing back.
#pragma once

#include "game/characters/states/CharacterState_ATTACK0.h"

namespace zot {

class CharacterState_ATTACK0_ENEMYBASE : public CharacterState_ATTACK0 {
public:
    static constexpr float WALL_PROBE_RADIUS = 0.66f;
    static constexpr float WALL_PROBE_LENGTH = 1.466f;

    void BackToPreviousState(Character* character) override;
};

}  // namespace zot
