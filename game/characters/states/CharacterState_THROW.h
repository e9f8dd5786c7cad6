// Throwing the held item: the throw clip lets it go on its "HIT" frame, then back to idle. Blows do not
// interrupt a throw; a heavy or environmental hit knocks the item out of the hand first.
#pragma once

#include "game/characters/CharacterState.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterState_THROW : public CharacterState {
public:
    void Begin() override;
    void Update() override;
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;
    virtual void ThrowFirstItem();

    bool _attackInsteadOfBackToIdle = false;
    CharacterAttack::GROUP _attackInsteadOfBackToIdleGroup = CharacterAttack::GROUP::COMBO0;
};

}  // namespace zot
