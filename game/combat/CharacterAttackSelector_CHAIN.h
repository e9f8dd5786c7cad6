// A plain selector for a chain of blows: a follow-up queued during an attack takes the group's next
// attack in set order, any other press the group's first. The heroes' own selectors replace it later.
#pragma once

#include "game/combat/CharacterAttackManager.h"

namespace zot {

class CharacterAttackSelector_CHAIN : public CharacterAttackSelector {
public:
    CharacterAttack* Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) override;
};

}  // namespace zot
