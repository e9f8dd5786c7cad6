// The ninja's lunging kick. A human hero who faces it from close by and holds block early in the kick
// stops it: the ninja freezes, its AI pauses, and the hero's blocked-fist counter takes it over.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttack_NINJA_KICK : public CharacterAttack {
public:
    static constexpr float LUNGE_SPEED = 3.5f;
    static constexpr float END_OFFSET = 3.45f;  // where the clip ends along x
    static constexpr float HINT_TIME = 0.666f;  // the block is offered this long into the kick
    static constexpr float HINT_DISTANCE = 3.0f;

    float _side = 1.0f;
    eng::Vec3 _startPosition{0, 0, 0};
    bool _wasBlocked = false;
    bool _goingToBlock = false;
    eng::Ref<Character> _goingToBlockCharacter;

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    void End() override;
    void BlockedBy(Character* otherCharacter) override;
    void ApplyEndAnimationOffset();
    void ShowHint(Character* otherCharacter);
};

}  // namespace zot
