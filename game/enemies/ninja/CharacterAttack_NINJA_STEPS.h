// The ninja's stepping attack: it advances at its own speed while the clip plays and ends where the clip
// ends.
#pragma once

#include "engine/core/math/Vector.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttack_NINJA_STEPS : public CharacterAttack {
public:
    float _side = 1.0f;
    eng::Vec3 _startPosition{0, 0, 0};
    float moveSpeed = 1.5f;
    eng::Vec3 endAnimationOffset{2, 0, 0};  // where the clip ends, for a ninja facing right

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    void End() override;
    void ApplyEndAnimationOffset();
};

}  // namespace zot
