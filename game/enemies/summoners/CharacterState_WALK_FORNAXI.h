// Fornaxi's walk: an enemy's walk that never limps.
#pragma once

#include "game/enemies/base/CharacterState_WALK_ENEMY.h"

namespace zot {

class CharacterState_WALK_FORNAXI : public CharacterState_WALK_ENEMY {
public:
    CharacterState_WALK_FORNAXI() : CharacterState_WALK_ENEMY(false) {}
};

}  // namespace zot
