// The heavy hero's choice of attacks: what he holds decides the set (a box, a pan or a small item in
// either hand, a stick, a two-handed item, or bare fists), and a name forced from outside (a boss fight,
// the co-operative push) wins over the group's random pick once.
#pragma once

#include <string>

#include "game/combat/CharacterAttackManager.h"

namespace zot {

class CharacterAttackSelector_QUAB : public CharacterAttackSelector {
public:
    // Shared by every selector; a name stays until a selection hands out an attack for it.
    static inline std::string forceNextAttack;

    CharacterAttackSet standardSet;
    CharacterAttackSet bigItemInHandSet;
    CharacterAttackSet panItemInHandSet_R;
    CharacterAttackSet panItemInHandSet_L;
    CharacterAttackSet stickInHandSet;
    CharacterAttackSet twoHandsSet;
    CharacterAttackSet smallItemInHandSet_R;
    CharacterAttackSet smallItemInHandSet_L;

    CharacterAttack* Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) override;
    CharacterAttackSet* GetCurrentSet(CharacterAttackManager* manager) override;
    // The attacks code starts by name (rules, counters, scripted pushes).
    static bool IsAskedForByName(CharacterAttack* attack);

private:
    void InitializeSets(CharacterAttackManager* manager);
    CharacterAttackSet* PickSet(CharacterAttackManager* manager);
};

}  // namespace zot
