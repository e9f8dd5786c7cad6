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

    // A holding attack may not seize a character while it flinches.
    bool cantBeBlockedWhileHitted = false;

protected:
    eng::Vec3 _pushVector{0, 0, 0};
    bool _fromChargedAttack = false;
    float _speed = 3.0f;
    eng::Ref<CharacterAttack> _attack;
    std::optional<CharacterAttack::AttackArea> _attackArea;  // a copy: the attack may change its areas
    float _time = 0.0f;
};

}  // namespace zot
