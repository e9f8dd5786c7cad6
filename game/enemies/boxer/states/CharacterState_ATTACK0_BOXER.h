// The boxer's attack: a hit landing while he swings is parried and throws him into his guard unless it is
// one of the hits that pass it; one swing in five is held back like a charged attack.
#pragma once

#include "game/characters/states/CharacterState_ATTACK0.h"

namespace zot {

class CharacterState_ATTACK0_BOXER : public CharacterState_ATTACK0 {
public:
    bool _fakeChargedAttack = false;

    void Begin() override;
    void End() override;
    float FilterAttackDamage(CharacterAttack* attack, float damage) override;
    bool _canCPUuseChargeAttacks() const override { return _fakeChargedAttack; }
    bool AttackButtonReleased() override;
};

}  // namespace zot
