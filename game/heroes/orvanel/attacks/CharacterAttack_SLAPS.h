// The agile hero's slaps. The series is a charged attack that turns into slaps from four alternating hand
// areas; presses of the second attack button keep it up and speed it up, each paid with special charge,
// and a series kept up for its whole length ends in the heavy slap. The single sequence is one uncharged
// run of slaps at a fixed rate that ends with its clip.
#pragma once

#include "engine/core/math/Curve.h"
#include "engine/core/math/Vector.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttack_SLAPS : public CharacterAttack_CHARGED {
public:
    eng::Ref<Character> _target;  // the series would stop on an ignorable target; nothing binds one yet
    // Never changed: the slap clips play on the idle slot.
    std::int32_t _animationGroup = CharacterAnimation::IDLE;
    float _syncTime = 0.0f;  // slack since the series was last kept up
    eng::Vec3 _originalPosition{0, 0, 0};
    int _areaIndex = 0;
    float _animSpeed = 12.0f;
    float specialChargeDecrement = 4.0f;
    eng::Curve inverseCurve;  // speed gained per press, by the elapsed part of the duration
    float _attackTime = 0.0f;
    float duration = 4.0f;
    bool _doHeavySlap = false;

    float animSpeed() const { return _animSpeed; }
    float GetSyncTime() const { return _syncTime; }

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    void BeginCharge() override;
    bool UpdateCharge(float chargingTime) override;
    static void DoHeavySlap(Character* character);
};

class CharacterAttack_SLAPS_SINGLE : public CharacterAttack {
public:
    eng::Ref<Character> _target;
    std::int32_t _animationGroup = CharacterAnimation::IDLE;
    float _syncTime = 0.0f;
    eng::Vec3 _originalPosition{0, 0, 0};
    int _areaIndex = 0;
    float _animSpeed = 12.0f;

    float animSpeed() const { return _animSpeed; }
    float GetSyncTime() const { return _syncTime; }

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
};

}  // namespace zot
