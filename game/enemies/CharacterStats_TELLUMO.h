// The stats of the two named summoners, Tellumo and Fornaxi. They add nothing of their own: boss fights
// tell the two apart by these types.
#pragma once

#include "game/characters/CharacterStats.h"

namespace zot {

// The summoner stats are to become the base of both once summoning is in the game.
class CharacterStats_TELLUMO : public CharacterStats {};

class CharacterStats_FORNAXI : public CharacterStats {};

}  // namespace zot
