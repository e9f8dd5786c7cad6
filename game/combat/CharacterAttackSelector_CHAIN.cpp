/*
 * Answers a forced attack first, otherwise steps through the default set's plain attacks of the
 * group, using the manager's lastAttack as its position in the chain.
 */
#include "game/combat/CharacterAttackSelector_CHAIN.h"

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"

namespace zot {

CharacterAttack* CharacterAttackSelector_CHAIN::Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) {
    if (!manager) return nullptr;
    if (CharacterAttack* forced = _forcedNextAttack.Get()) {
        // Cleared before returning, so a forced attack serves one pick only.
        _forcedNextAttack = nullptr;
        return forced;
    }
    CharacterAttackSet& set = manager->defaultSet();
    const auto* list = set.GetAllFromGroup(group);
    if (!list || list->empty()) return set.GetFirstByGroup(group);
    Character* c = manager->character();
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    const bool followUp = i && i->attackInputsDownToConcatenate;
    CharacterAttack* last = manager->lastAttack.Get();
    std::size_t next = 0;
    if (followUp && last) {
        // With three attacks, a last attack at index 1 leads to 2, and one at index 2 wraps to 0.
        // One outside the group leaves the start at 0.
        for (std::size_t k = 0; k < list->size(); ++k)
            if ((*list)[k].Get() == last) next = (k + 1) % list->size();
    }
    CharacterAttack* pick = (*list)[next].Get();
    return pick ? pick->Get() : nullptr;
}

static const auto kReg =
    eng::Register<CharacterAttackSelector_CHAIN, CharacterAttackSelector>("CharacterAttackSelector_CHAIN");

}  // namespace zot
