/*
 * Turns a pending attack name into an attack, asking the given set first and the manager's default
 * set second.
 */
#include "game/heroes/shared/ForcedAttack.h"

#include "engine/core/Log.h"
#include "game/combat/CharacterAttackManager.h"

namespace zot {

CharacterAttack* TakeForcedAttack(std::string& name, CharacterAttackSet& set, CharacterAttackManager& manager) {
    if (name.empty() || !set.HasAttacks()) return nullptr;
    CharacterAttack* forced = set.GetByName(name);
    if (!forced) forced = manager.defaultSet().GetByName(name);
    if (!forced) eng::Log::Warning("No attack named \"" + name + "\" to force", &manager);
    // Cleared last, since both lookups and the warning still read it.
    name.clear();
    return forced;
}

}  // namespace zot
