// The muscled enemy's knock-down: the heavy enemies' one, but he falls with his own clip, may be passed
// over while he lies, and gets up with a step back.
#pragma once

#include "game/enemies/fat/CharacterState_STUNNED_FAT.h"

namespace zot {

class CharacterState_STUNNED_MUSCLED : public CharacterState_STUNNED_FAT {
public:
    void Update() override;
    bool ignorableState() const override { return true; }

protected:
    const char* fallClip() const override { return "fall"; }
    bool _standingUp = false;
};

}  // namespace zot
