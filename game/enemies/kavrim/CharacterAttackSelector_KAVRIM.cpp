/*
 * Picks Kavrim's attacks by his height at the moment of the choice, so the set can change between
 * two attacks. Select draws a random attack of the wanted group from whichever set GetCurrentSet
 * returns.
 */
#include "game/enemies/kavrim/CharacterAttackSelector_KAVRIM.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"

namespace zot {

CharacterAttackSet* CharacterAttackSelector_KAVRIM::GetCurrentSet(CharacterAttackManager* manager) {
    if (!manager) return &standardSet;
    standardSet.Initialize(manager);
    bridgeSet.Initialize(manager);
    Character* c = manager->character();
    // The comparison is strict: at exactly 3.0 the standard set is used, as it is without a
    // character.
    return c && c->GetPosition().y > BRIDGE_HEIGHT ? &bridgeSet : &standardSet;
}

CharacterAttack* CharacterAttackSelector_KAVRIM::Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) {
    if (!manager) return nullptr;
    return GetCurrentSet(manager)->GetRandomByGroup(group);
}

static const auto kReg =
    eng::Register<CharacterAttackSelector_KAVRIM, CharacterAttackSelector>("CharacterAttackSelector_KAVRIM")
        .Field("standardSet", &CharacterAttackSelector_KAVRIM::standardSet)
        .Field("bridgeSet", &CharacterAttackSelector_KAVRIM::bridgeSet);

}  // namespace zot
