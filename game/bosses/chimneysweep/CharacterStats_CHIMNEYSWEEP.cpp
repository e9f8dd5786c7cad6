/*
 * Limits the damage the chimney sweep takes and gives other code typed access to his stats.
 */
#include "game/bosses/chimneysweep/CharacterStats_CHIMNEYSWEEP.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/core/GameStats.h"

namespace zot {

CharacterStats_CHIMNEYSWEEP* CharacterStats_CHIMNEYSWEEP::Get(Character* character) {
    // The cast gives null for stats of another type, just as a null character does, so callers
    // must test the result.
    return character ? dynamic_cast<CharacterStats_CHIMNEYSWEEP*>(character->stats.Get()) : nullptr;
}

float CharacterStats_CHIMNEYSWEEP::Cap(float damage, float cap) {
    // With a cap of 10, damage of 25 becomes 10 and -3 becomes 0.
    if (damage < 0.0f) return 0.0f;
    return damage > cap ? cap : damage;
}

float CharacterStats_CHIMNEYSWEEP::FilterAttackDamage(CharacterAttack*, eng::Object*, float damage) {
    GameStats* gs = GameStats::instance();
    // Without GameStats no upper limit applies, but negative damage still becomes 0.
    if (!gs) return damage < 0.0f ? 0.0f : damage;
    return Cap(damage, gs->BOSS04_CHIMNEYSWEEP_bossDamageTakenCap.GetValueByCurrentDifficulty());
}

static const auto kRegStats = eng::Register<CharacterStats_CHIMNEYSWEEP, CharacterStats>("CharacterStats_CHIMNEYSWEEP")
                                  .Field("sweepExtracted", &CharacterStats_CHIMNEYSWEEP::sweepExtracted)
                                  .Field("brokenStick", &CharacterStats_CHIMNEYSWEEP::brokenStick);

}  // namespace zot
