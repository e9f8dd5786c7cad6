// A character's attacks and the choice among them. So far one set: the attacks below the manager, in
// order; the first attack of a group is the one chosen.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/characters/CharacterComponent.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttackManager : public CharacterComponent {
public:
    eng::Ref<CharacterAttack> currentAttack;  // the attack chosen last
    eng::Ref<CharacterAttack> lastAttack;

    void ChooseSet() {}
    // Chooses one attack of the group and makes it current (none when the set has none).
    CharacterAttack* ChooseSetAndAttack(CharacterAttack::GROUP group);
    // The set's attacks of the group, in set order; false when the set has none of it.
    bool GetAllFromGroup(CharacterAttack::GROUP group, std::vector<CharacterAttack*>& out);
    void SetAttack(CharacterAttack* attack);
};

}  // namespace zot
