// How the ring brawler stands: his idle turns dazed while he aches.
#pragma once

#include "game/enemies/base/CharacterState_IDLE_ENEMY.h"

namespace zot {

class CharacterState_IDLE_CADDORO : public CharacterState_IDLE_ENEMY {
public:
    void PlayIdleAnimation() override;
};

}  // namespace zot
