// The stats of a biker enemy: a fighter that arrives riding, so the spawn code leaves it where the level
// put it instead of bringing it in from beyond the screen. So far only the lookup the game core needs;
// the bike's own numbers come with the enemy itself.
#pragma once

#include "game/characters/stats/CharacterStats.h"

namespace zot {

class Character;

class CharacterStats_BIKER : public CharacterStats {
public:
    // The character's stats when they are biker stats; none otherwise (and for no character).
    static CharacterStats_BIKER* Get(const Character* character);
};

}  // namespace zot
