// The black widow's attack choice: her attacks come from one of three sets, the usual one, one for when a
// hero holds a balloon bunch (she keeps her distance), and one while she flies.
#pragma once

#include "game/combat/CharacterAttackManager.h"

namespace zot {

class CharacterAttackSelector_BLACKWIDOW : public CharacterAttackSelector {
public:
    CharacterAttackSet standardSet;
    CharacterAttackSet someoneWithBaloonInHandSet;
    CharacterAttackSet flySet;

    CharacterAttack* Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) override;
    CharacterAttackSet* GetCurrentSet(CharacterAttackManager* manager) override;

    // Whether either hero of the level has a bunch as the first item in his hands.
    static bool SomeoneHoldsABunch();

private:
    void InitializeSets(CharacterAttackManager* manager);
};

}  // namespace zot
