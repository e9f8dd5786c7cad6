// The plain block, entered from the block button: the block clip, and back to idle when it ends. The
// heroes' blocks add their own damage reduction; this one takes blows as any standing state does.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_BLOCK : public CharacterState {
public:
    void Begin() override;
    void Update() override;
    float FilterAttackDamage(CharacterAttack* attack, float damage) override {
        return CharacterState::FilterAttackDamage(attack, damage);
    }
    // What the guards of the heroes and of the boxer let through of an item hit: thrown things, slides
    // and other props bounce off; the surroundings (ENVIRONMENTAL hits) still hurt.
    static float GuardedHitDamage(IDamagerItem* damager, DamagerHitType hitType);
};

}  // namespace zot
