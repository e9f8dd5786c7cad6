// The boxer's stats: the hits that get past his guard, the parry feedback, and whether he carries the
// chain. A boxer kept for the ring fight can be hurt only by the ring brawler's charge and bounce.
#pragma once

#include "game/characters/stats/CharacterStats.h"

namespace zot {

class Character;
class CharacterAttack;

class CharacterStats_BOXER : public CharacterStats {
public:
    bool canBeHittedOnlyByCaddoroBounce = false;
    bool _toggleChain = false;  // armed with the chain: the chain sets and the chain jab

    static CharacterStats_BOXER* Get(Character* character);

    float FilterAttackDamage(CharacterAttack* attack, eng::Object* area, float damage) override;
    // True when the attack goes through his guard.
    bool FilterAttackOnBlockExceptions(CharacterAttack* attack, float damage) const;
    void ParryEffect(CharacterAttack* attack);
    void ToggleChain(bool toggle) { _toggleChain = toggle; }
    bool HasChain() const { return _toggleChain; }
};

}  // namespace zot
