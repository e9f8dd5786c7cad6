// Tellumo's walk: an enemy's walk that never limps.
#pragma once

#include "game/enemies/base/CharacterState_WALK_ENEMY.h"

namespace zot {

class CharacterState_WALK_TELLUMO : public CharacterState_WALK_ENEMY {
public:
    CharacterState_WALK_TELLUMO() : CharacterState_WALK_ENEMY(false) {}
};

}  // namespace zot
