/*
 * Picks an enemy's next attack from one of two sets, depending on what it holds in its hands. A
 * forced attack goes first; otherwise Select gets the current set and tries a direction match
 * before a random choice.
 */
#include "game/enemies/base/CharacterAttackSelector_ENEMY.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {

void CharacterAttackSelector_ENEMY::InitializeSets(CharacterAttackManager* manager) {
    standardSet.Initialize(manager);
    bigItemInHandSet.Initialize(manager);
}

CharacterAttackSet* CharacterAttackSelector_ENEMY::GetCurrentSet(CharacterAttackManager* manager) {
    if (!manager) return &standardSet;
    // Done on every request, before either set is examined.
    InitializeSets(manager);
    Character* c = manager->character();
    CharacterInteractions* hands = c ? c->interactions.Get() : nullptr;
    // Empty hands, or a held thing that is not a PickableItem, leave this null and keep the
    // standard set.
    auto* item = hands ? dynamic_cast<PickableItem*>(hands->GetFirstItemInHands()) : nullptr;
    CharacterAttackSet* set = &standardSet;
    if (item && (item->type == PickableItem::Type::BIG_BOX || item->type == PickableItem::Type::STICK))
        set = &bigItemInHandSet;
    // A set the template left empty would leave the enemy without a blow: every attack it has instead.
    return set->HasAttacks() ? set : &manager->defaultSet();
}

CharacterAttack* CharacterAttackSelector_ENEMY::Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) {
    // A forced attack is used once: the reference is cleared before returning, so the next call
    // chooses normally. It ignores the group and works without a manager.
    if (CharacterAttack* forced = _forcedNextAttack.Get()) {
        _forcedNextAttack = nullptr;
        return forced;
    }
    if (!manager) return nullptr;
    CharacterAttackSet* set = GetCurrentSet(manager);
    if (!set) return nullptr;
    if (CharacterAttack* pick = set->GetDirectionMatchingByGroup(group)) return pick;
    // The result can be passed on as null when nothing fits, so callers must be ready for it.
    return set->GetRandomByGroupWithHeightCheck(group);
}

// The strings are independent of the member names; renaming a member leaves the registered field
// name unchanged.
static const auto kReg =
    eng::Register<CharacterAttackSelector_ENEMY, CharacterAttackSelector>("CharacterAttackSelector_ENEMY")
        .Field("standardSet", &CharacterAttackSelector_ENEMY::standardSet)
        .Field("bigItemInHandSet", &CharacterAttackSelector_ENEMY::bigItemInHandSet);

}  // namespace zot
