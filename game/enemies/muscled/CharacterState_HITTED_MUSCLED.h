// The muscled enemy's hit state: the heavy enemies' flinch, with his own low-hit clip.
#pragma once

#include "game/enemies/fat/CharacterState_HITTED_FAT.h"

namespace zot {

class CharacterState_HITTED_MUSCLED : public HeavyEnemyHitted {
protected:
    const char* lowHitClip() const override { return "hit"; }
};

}  // namespace zot
