/*
 * Picks the boxer's next blow in two steps: Select hands out a forced attack if one is waiting,
 * and otherwise draws at random from the set that GetCurrentSet finds fitting. That set depends on
 * what he holds, whether his stats say he has the chain, and how far the nearest opponent is.
 */
#include "game/enemies/boxer/CharacterAttackSelector_BOXER.h"

#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/enemies/boxer/CharacterStats_BOXER.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

void CharacterAttackSelector_BOXER::InitAllSets(CharacterAttackManager* manager) {
    farMeleeSet.Initialize(manager);
    nearMeleeSet.Initialize(manager);
    bigItemInHandSet.Initialize(manager);
    farMeleeSet_chain.Initialize(manager);
    nearMeleeSet_chain.Initialize(manager);
}

// A two-handed item outranks both chain and distance. Otherwise the nearest opponent decides: with
// opponents at 2.0 and 1.2, nearest is 1.2, below 1.4, so a near set is returned. The pointer
// refers to a member of this selector and must not outlive it.
CharacterAttackSet* CharacterAttackSelector_BOXER::GetCurrentSet(CharacterAttackManager* manager) {
    if (!manager) return &farMeleeSet;
    InitAllSets(manager);
    Character* me = manager->character();
    CharacterStats_BOXER* stats = CharacterStats_BOXER::Get(me);
    const bool chain = stats && stats->HasChain();
    CharacterInteractions* hands = me ? me->interactions.Get() : nullptr;
    auto* item = hands ? dynamic_cast<PickableItem*>(hands->GetFirstItemInHands()) : nullptr;
    if (item && item->type == PickableItem::Type::TWO_HANDS) return &bigItemInHandSet;
    // Starting from the largest float means that no opponents, or no level manager, leads to a far
    // set.
    float nearest = std::numeric_limits<float>::max();
    if (me && LevelManager::exists()) {
        for (const auto& cmd : LevelManager::instance()->GetOppositeCharacters(me)) {
            Character* other = cmd ? cmd->character() : nullptr;
            if (other) nearest = std::min(nearest, (other->GetPosition() - me->GetPosition()).Length());
        }
    }
    if (nearest < NEAR_DISTANCE) return chain ? &nearMeleeSet_chain : &nearMeleeSet;
    return chain ? &farMeleeSet_chain : &farMeleeSet;
}

CharacterAttack* CharacterAttackSelector_BOXER::Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) {
    // A forced attack is used up by one call. It is looked at before the manager, so it works
    // without one, and it skips the height check.
    if (CharacterAttack* forced = _forcedNextAttack.Get()) {
        _forcedNextAttack = nullptr;
        return forced;
    }
    if (!manager) return nullptr;
    CharacterAttackSet* set = GetCurrentSet(manager);
    return set ? set->GetRandomByGroupWithHeightCheck(group) : nullptr;
}

static const auto kReg =
    eng::Register<CharacterAttackSelector_BOXER, CharacterAttackSelector>("CharacterAttackSelector_BOXER")
        .Field("farMeleeSet", &CharacterAttackSelector_BOXER::farMeleeSet)
        .Field("nearMeleeSet", &CharacterAttackSelector_BOXER::nearMeleeSet)
        .Field("bigItemInHandSet", &CharacterAttackSelector_BOXER::bigItemInHandSet)
        .Field("farMeleeSet_chain", &CharacterAttackSelector_BOXER::farMeleeSet_chain)
        .Field("nearMeleeSet_chain", &CharacterAttackSelector_BOXER::nearMeleeSet_chain);

}  // namespace zot
