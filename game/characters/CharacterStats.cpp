/*
 * Registers a character's stat fields by name with the engine and builds its power-up holder when
 * somebody first asks for it.
 */
#include "game/characters/CharacterStats.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"

namespace zot {

// The stats own the holder and keep it for later calls, so the reference must not outlive this
// component.
CharacterPowerupManager& CharacterStats::powerups() {
    if (!powerups_) powerups_ = std::make_unique<CharacterPowerupManager>(character());
    return *powerups_;
}

// The tags field is the raw bit mask: BOSS with CAN_BLOCK is 1 + 4 = 5.
static const auto kReg = eng::Register<CharacterStats, CharacterComponent>("CharacterStats")
                             .Field("health", &CharacterStats::health)
                             .Field("maxHealth", &CharacterStats::maxHealth)
                             .Field("attackerPointsMul", &CharacterStats::attackerPointsMul)
                             .Field("radius", &CharacterStats::radius)
                             .Field("strength", &CharacterStats::strength)
                             .Field("strengthNeededToBePicked", &CharacterStats::strengthNeededToBePicked)
                             .Field("specialAttackCharge", &CharacterStats::specialAttackCharge)
                             .Field("alwaysInView", &CharacterStats::alwaysInView)
                             .Field("tags", &CharacterStats::tags);

}  // namespace zot
