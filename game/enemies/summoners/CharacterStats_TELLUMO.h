// The stats of the two named summoners, Tellumo and Fornaxi. They add nothing of their own: boss fights
// tell the two apart by these types.
#pragma once

#include "game/enemies/summoners/CharacterStats_SUMMONER.h"

namespace zot {

class CharacterStats_TELLUMO : public CharacterStats_SUMMONER {};

class CharacterStats_FORNAXI : public CharacterStats_SUMMONER {};

}  // namespace zot
