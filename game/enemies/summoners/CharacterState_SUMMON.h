// The summoner calling its enemies in: the summon clip for at most two seconds, then idle; hits still
// hurt but never break it off.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_SUMMON : public CharacterState {
public:
    float _time = 0.0f;
    void Begin() override;
    void Update() override;
    float FilterAttackDamage(CharacterAttack* attack, float damage) override;
    float FilterHitDamage(IDamagerItem* damager, DamagerHitType hitType) override;
};

}  // namespace zot
