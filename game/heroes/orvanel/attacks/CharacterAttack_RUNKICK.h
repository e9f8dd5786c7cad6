// The agile hero's running kick: he runs along his stick's horizontal direction, kicks, and slides to a
// stop, hitting everything on his way once. Its special charge is paid once, on its first hit.
#pragma once

#include "engine/core/math/Vector.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttack_RUNKICK : public CharacterAttack {
public:
    std::int32_t _animationGroup = CharacterAnimation::ATTACK0;
    eng::Vec3 _direction{0, 0, 0};
    float _speed = 10.0f;
    bool _attackFrames = false;
    bool _alreadySubtractedCharge = false;

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
};

}  // namespace zot
