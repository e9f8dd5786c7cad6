/*
 * Picks the attack set by a flag in the character's stats: until sweepExtracted is set, attacks
 * come from preExtractionSet, and afterwards from extractedSet. Select sets the flag as it takes
 * the first attack, while GetCurrentSet only reads it. Both sets are initialised on demand before
 * either is handed out.
 */
#include "game/bosses/chimneysweep/CharacterAttackSelector_CHIMNEYSWEEP.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/bosses/chimneysweep/CharacterStats_CHIMNEYSWEEP.h"
#include "game/characters/Character.h"

namespace zot {

void CharacterAttackSelector_CHIMNEYSWEEP::InitSets(CharacterAttackManager* manager) {
    if (!preExtractionSet.initialized()) preExtractionSet.Initialize(manager);
    if (!extractedSet.initialized()) extractedSet.Initialize(manager);
}

CharacterAttackSet* CharacterAttackSelector_CHIMNEYSWEEP::GetCurrentSet(CharacterAttackManager* manager) {
    InitSets(manager);
    auto* stats = manager ? CharacterStats_CHIMNEYSWEEP::Get(manager->character()) : nullptr;
    return stats && stats->sweepExtracted ? &extractedSet : &preExtractionSet;
}

CharacterAttack* CharacterAttackSelector_CHIMNEYSWEEP::Select(CharacterAttackManager* manager,
                                                              CharacterAttack::GROUP group) {
    // The set is taken before the flag is raised, so the first call still draws from
    // preExtractionSet and the next from extractedSet; the other order would skip the first set.
    CharacterAttackSet* set = GetCurrentSet(manager);
    if (set == &preExtractionSet)
        if (auto* stats = manager ? CharacterStats_CHIMNEYSWEEP::Get(manager->character()) : nullptr)
            stats->sweepExtracted = true;
    return set->GetRandomByGroupWithHeightCheck(group);
}

static const auto kRegSelector =
    eng::Register<CharacterAttackSelector_CHIMNEYSWEEP, CharacterAttackSelector>("CharacterAttackSelector_CHIMNEYSWEEP")
        .Field("preExtractionSet", &CharacterAttackSelector_CHIMNEYSWEEP::preExtractionSet)
        .Field("extractedSet", &CharacterAttackSelector_CHIMNEYSWEEP::extractedSet);

}  // namespace zot
