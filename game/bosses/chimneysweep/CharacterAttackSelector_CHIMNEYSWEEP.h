// The chimney sweep's two attack sets: drawing the stick, then fighting with it drawn.
#pragma once

#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"

namespace zot {

class CharacterAttackSelector_CHIMNEYSWEEP : public CharacterAttackSelector {
public:
    CharacterAttackSet preExtractionSet;
    CharacterAttackSet extractedSet;

    CharacterAttack* Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) override;
    CharacterAttackSet* GetCurrentSet(CharacterAttackManager* manager) override;

private:
    void InitSets(CharacterAttackManager* manager);
};

}  // namespace zot
