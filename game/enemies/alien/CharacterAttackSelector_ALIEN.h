// The alien's choice of attack: slaps when a hero is close and it has not slapped too much, else its
// powers by its combat type, turning to the free one while another alien uses the other.
#pragma once

#include "game/combat/CharacterAttackManager.h"

namespace zot {

class Character;

class CharacterAttackSelector_ALIEN : public CharacterAttackSelector {
public:
    static constexpr float MELEE_DISTANCE = 2.6f;

    CharacterAttackSet meleeAttackSet;
    CharacterAttackSet psychicSet;
    CharacterAttackSet telekineticSet;  // its first attack's first area is also where items are looked for
    CharacterAttackSet bothSet;
    int _slapsCounter = 0;  // melee pressure: a hit counts 2, a miss 1, a power resets it

    CharacterAttack* Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) override;
    CharacterAttackSet* GetCurrentSet(CharacterAttackManager* manager) override;
    void PostAttack(CharacterAttack* attack, bool hitted) override;
    void InitAllSets(CharacterAttackManager* manager);
    // The set by combat type and the powers' level-wide flags, once melee is ruled out.
    CharacterAttackSet* PowerSet(Character* alien);

    static CharacterAttackSelector_ALIEN* Of(Character* character);
};

}  // namespace zot
