// The heroes' selectors hand out an attack forced by name before making their own choice.
#pragma once

#include <string>

namespace zot {

class CharacterAttack;
class CharacterAttackManager;
class CharacterAttackSet;

// The attack `name` forces: the set's, else the character's own that no set lists; none for an empty name.
// The name is used up, also when he has no attack of it (kept, it would fire long after it was asked
// for); only an empty set keeps it for a later choice.
CharacterAttack* TakeForcedAttack(std::string& name, CharacterAttackSet& set, CharacterAttackManager& manager);

}  // namespace zot
