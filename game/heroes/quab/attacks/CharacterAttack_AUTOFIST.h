// The heavy hero's holds on one enemy: the auto fist pounds it while the player keeps tapping and, once
// the taps stop, hands over to the disarm, which shakes the enemy and may knock it down.
#pragma once

#include "engine/core/math/Vector.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttack_AUTOFIST : public CharacterAttack {
public:
    static constexpr float IDLE_END_TIME = 0.5f;  // seconds without a renewed punch that end the hold

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    void End() override;

    // Installed as the attacking state's way out: the disarm on the same enemy.
    void FallBackToDisarm(Character* character);
    // The hero's animator time, so the victim's reaction can hold its clip in step.
    float GetSyncTime() const { return _syncTime; }
    Character* target() const { return _target.Get(); }

    eng::Ref<Character> _target;
    std::int32_t _animationGroup = 0;
    float _syncTime = 0.0f;
    eng::Vec3 _originalPosition{0, 0, 0};
    bool _pressedDown = false;
    bool _nextTimeEnd = false;
    float _idleTime = 0.0f;
};

class CharacterAttack_DISARM : public CharacterAttack {
public:
    static constexpr float MIN_HOLD_TIME = 0.2f;
    static constexpr float SURE_KNOCKDOWN_HEALTH = 5.0f;

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    float GetSyncTime() const { return _syncTime; }
    Character* target() const { return _target.Get(); }

    eng::Ref<Character> _target;
    std::int32_t _animationGroup = 0;
    float _blockTime = 0.0f;
    float _syncTime = 0.0f;
};

// Shared by the holds: the first opponent in area 0 (placed on the ground plane), or none.
Character* FindHeldTarget(CharacterAttack* attack);

}  // namespace zot
