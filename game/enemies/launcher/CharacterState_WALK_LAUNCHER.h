// The thrower's walk: an enemy's walk, under a name of its own for his template's state overrides.
#pragma once

#include "game/enemies/base/CharacterState_WALK_ENEMY.h"

namespace zot {

class CharacterState_WALK_LAUNCHER : public CharacterState_WALK_ENEMY {};

}  // namespace zot
