// The fourth level's enemies whose bodies stay on the ground when they die, so that the shower scene can
// get them up again; the same work as the wave system's own keep-the-bodies script, under the name the
// level's scene uses.
#pragma once

#include "game/enemies/waves/EnemiesCantDieScript.h"

namespace zot {

class LVL04EnemiesCantDieScript : public EnemiesCantDieScript {};

}  // namespace zot
