// The ninja's choice of move: a close kick, a step attack, a flying kick from afar or a kick into the air
// after a war cry, drawn by its chart before each attack; a set for the kick it answers a blocked fist
// with, and one for a stick in its hand.
#pragma once

#include <cstdint>

#include "game/combat/CharacterAttackManager.h"

namespace zot {

class Character;

class CharacterAttackSelector_NINJA : public CharacterAttackSelector {
public:
    enum class TYPE : std::int32_t { NEAR = 0, MID = 1, FAR = 2, VOID = 3, BLOCKED = 4 };

    // How far ahead the flying kick lands, and how near the ground there must lie.
    static constexpr float FLYINGKICK_REACH = 6.666f;
    static constexpr float ROOM_TOLERANCE = 0.1f;

    TYPE type = TYPE::MID;
    CharacterAttackSet nearMelee;
    CharacterAttackSet midMelee;
    CharacterAttackSet farMelee;
    CharacterAttackSet voidAttacks;
    CharacterAttackSet blockedAttacks;
    CharacterAttackSet stickInHandSet;

    void Initialize(CharacterAttackManager* manager) override;
    CharacterAttack* Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) override;
    CharacterAttackSet* GetCurrentSet(CharacterAttackManager* manager) override;
    // A flying kick needs walkable ground where it lands; without it the ninja kicks close instead.
    void CheckSpaces(Character* character);

    // The selector on the attack manager of `character`, when it has one.
    static CharacterAttackSelector_NINJA* Of(Character* character);
};

}  // namespace zot
