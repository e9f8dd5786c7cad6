// The agile hero's flinch: the clip follows where the blow comes from and whether it lifts him, a heavy
// blow plays its own clip and throws him the attacker's way, and some blows floor him while he still has
// health (he then gets up by himself).
#pragma once

#include "game/combat/states/CharacterState_HITTED.h"

namespace zot {

class CharacterState_HITTED_ORVANEL : public CharacterState_HITTED {
public:
    void Update() override;
    void Initialize(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;
    using CharacterState_HITTED::Initialize;
    void SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea* area) override;
    // Whether this blow floors him.
    virtual bool ProcessGoingToStun(CharacterAttack* attack, CharacterAttack::AttackArea* area);

protected:
    DamagerHitType _hitType = DamagerHitType::STANDARD;
    float _animFPS = 12.0f;
};

}  // namespace zot
