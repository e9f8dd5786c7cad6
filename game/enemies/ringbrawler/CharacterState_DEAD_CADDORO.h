// The ring brawler's death: the fat body's three hops backwards with smoke and camera shakes, with a
// longer wait before the flash.
#pragma once

#include "game/enemies/base/CharacterState_DEAD_ENEMY.h"

namespace zot {

class CharacterState_DEAD_CADDORO : public CharacterState_DEAD_ENEMYFAT {
public:
    void Begin() override;
};

}  // namespace zot
