// The boxer's choice of blow: far and near sets, their chain forms once he carries the chain, and a set
// for a big item in his hands.
#pragma once

#include "game/combat/CharacterAttackManager.h"

namespace zot {

class CharacterAttackSelector_BOXER : public CharacterAttackSelector {
public:
    static constexpr float NEAR_DISTANCE = 1.4f;  // an opponent strictly closer is near

    CharacterAttackSet farMeleeSet;
    CharacterAttackSet nearMeleeSet;
    CharacterAttackSet bigItemInHandSet;
    CharacterAttackSet farMeleeSet_chain;
    CharacterAttackSet nearMeleeSet_chain;

    CharacterAttack* Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) override;
    CharacterAttackSet* GetCurrentSet(CharacterAttackManager* manager) override;
    void InitAllSets(CharacterAttackManager* manager);
};

}  // namespace zot
