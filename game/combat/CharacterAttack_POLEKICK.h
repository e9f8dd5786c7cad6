// A kick swung around a fixed point (a pole, a post): the sprite stays pinned where the kick began while
// the fighter's logical position follows the picture's mid point, so the kick lands where it is drawn.
#pragma once

#include <cstdint>

#include "engine/core/math/Vector.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttack_POLEKICK : public CharacterAttack {
public:
    std::int32_t _animationGroup = CharacterAnimation::ATTACK0;
    eng::Vec3 _direction{0, 0, 0};  // the facing when the kick began
    eng::Vec3 _startCharacterPosition{0, 0, 0};
    eng::Vec3 _startOffset{5, 0, 0};
    float animOffsetX = 5.0f;  // sideways offset of the pinned sprite

    // Its end never reaches the END phase, so the kick may only leave through empty hit and miss clips:
    // content with either set is refused (and cleared) here.
    void Initialize(CharacterAttackManager* manager) override;
    void Begin(bool dontAddCharge = false) override;
    void LateExec() override;
    void End() override;
};

}  // namespace zot
