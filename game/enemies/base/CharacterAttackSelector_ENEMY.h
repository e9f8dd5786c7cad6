// The ordinary enemy's choice of blow: one set for bare hands and one for a big item or a stick in hand,
// and in the set the attack that fits where its target stands.
#pragma once

#include "game/combat/CharacterAttackManager.h"

namespace zot {

class CharacterAttackSelector_ENEMY : public CharacterAttackSelector {
public:
    CharacterAttackSet standardSet;
    CharacterAttackSet bigItemInHandSet;

    CharacterAttack* Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) override;
    CharacterAttackSet* GetCurrentSet(CharacterAttackManager* manager) override;

private:
    void InitializeSets(CharacterAttackManager* manager);
};

}  // namespace zot
