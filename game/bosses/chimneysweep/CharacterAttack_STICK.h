// The chimney sweep's stick attack, aimed along the stick as drawn in each frame.
#pragma once

#include <cstdint>
#include "engine/core/math/Vector.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/drawer/SpriteAnimatorFrameTracker.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttack_STICK : public CharacterAttack {
public:
    static constexpr float CONE_DOT = 0.5f;  // about 60 degrees either side of the stick

    std::int32_t _animationGroup = CharacterAnimation::ATTACK0;
    bool _attackFrames = false;
    bool showParryFxOnAttacked = false;
    eng::Vec3 _dirAttack{0, 0, 0};

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    bool CustomCharacterFilter(Character* character) override;
    float FilterAttackDamage(CharacterAttack* attack, AttackArea* area, float damage) override;
    // The stick's anchor in the current frame; false without a frame.
    bool GetStickRotation(SpriteAnimationFramePoint& point) const;
    // The stick's direction for an anchor in sprite pixels and degrees, for a drawer facing `side`.
    static eng::Vec3 StickDirection(const eng::Vec2& pixel, float angle, float side, float radius);
};

}  // namespace zot
