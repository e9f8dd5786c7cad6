// The short flinch after a hit: the hit clip, a push along the blow that dies away, and back to idle
// after 0.2 s (or once the push is spent); at no health left, the knock-down or death instead.
#pragma once

#include <optional>

#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterState_HITTED : public CharacterState {
public:
    static constexpr float HIT_TIME = 0.2f;

    virtual void Initialize(CharacterAttack* attack, CharacterAttack::AttackArea* area);
    virtual void Initialize(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType);
    virtual void SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea* area);
    virtual void SetPushVector(CharacterAttack* attack, CharacterAttack::AttackArea* area);
    virtual void UpdatePushVector();
    virtual bool ListenStun();
    // Down and dead along the push, with the drop of a defeated enemy.
    virtual void Die();

    void Begin() override;
    void Update() override;
    void End() override;

    // The defeated enemy's drop: a consumable chosen by the level's drop rolls, tossed up from 6 above
    // the body and a little forward. Nothing without a level manager or when the roll gives nothing.
    static void SpawnItemOnDeath(Character* character);

    const eng::Vec3& pushVector() const { return _pushVector; }
    CharacterAttack* attack() const { return _attack.Get(); }
    const std::optional<CharacterAttack::AttackArea>& attackArea() const { return _attackArea; }
    bool fromChargedAttack() const { return _fromChargedAttack; }
    float speed() const { return _speed; }
    // Seconds in this hit, for the states that play hit types of their own.
    float hitTime() const { return _hitTime; }

    // A holding attack may not seize a character while it flinches.
    bool cantBeBlockedWhileHitted = false;

protected:
    // One frame of a state that plays hit types of its own: the time in the hit grows; then either
    // `LeaveHit` moves the character on to another state, or the push eases and `UpdateHitType` runs.
    void UpdateWithHitType();
    virtual bool LeaveHit() { return false; }
    virtual void UpdateHitType() {}
    // No health left; `MayDieNow` also asks that the character is allowed to die.
    bool HealthSpent() const;
    bool MayDieNow() const;
    // The clip in the hit slot has ended (or nothing draws the character).
    bool HitClipStopped() const;
    // The rate a hero's slap series plays its victim's sway at (its "animSpeed", read by name so that no
    // hit state needs the hero's header); 0 without one.
    static float SlapRate(CharacterAttack* attack);

    eng::Vec3 _pushVector{0, 0, 0};
    bool _fromChargedAttack = false;
    float _speed = 3.0f;
    eng::Ref<CharacterAttack> _attack;
    std::optional<CharacterAttack::AttackArea> _attackArea;  // a copy: the attack may change its areas
    float _time = 0.0f;
    float _hitTime = 0.0f;
};

}  // namespace zot
