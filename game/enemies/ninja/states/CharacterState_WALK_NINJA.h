// The ninja walks like the ring brawler, easing between walk and run speed, but stands again sooner.
#pragma once

#include "game/enemies/ringbrawler/CharacterState_WALK_CADDORO.h"

namespace zot {

class CharacterState_WALK_NINJA : public CharacterState_WALK_CADDORO {
public:
    CharacterState_WALK_NINJA() { _minWalkTime = 0.2f; }
};

}  // namespace zot
