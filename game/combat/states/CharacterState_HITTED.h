// The short flinch after a hit: the hit clip, a push along the blow that dies away, and back to idle
// after 0.2 s (or once the push is spent); at no health left, the knock-down or death instead.
#pragma once

#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterState_HITTED : public CharacterState {
public:
    static constexpr float HIT_TIME = 0.2f;

    virtual void Initialize(CharacterAttack* attack, CharacterAttack::AttackArea* area);
    virtual void Initialize(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType);
    virtual void SetPushVector(CharacterAttack* attack, CharacterAttack::AttackArea* area);
    virtual void UpdatePushVector();
    virtual bool ListenStun();

    void Begin() override;
    void Update() override;
    void End() override;

    const eng::Vec3& pushVector() const { return _pushVector; }

protected:
    eng::Vec3 _pushVector{0, 0, 0};
    float _speed = 3.0f;
    float _time = 0.0f;
    bool _fromChargedAttack = false;
};

}  // namespace zot
