// Timed stat changes: one change of a stat, and the routine on the game controller that repeats it over
// the modifier's duration and knocks down a hero drained to nothing.
#include "game/characters/stats/CharacterStatsModifier.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"

namespace zot {

void CharacterStatsModifier::ApplyToStat(float& value, float maxStat) const {
    switch (modifier) {
        case MODIFIER::ADD_VALUE: value += val; break;
        case MODIFIER::MUL_VALUE: value *= val; break;
        // `val` per cent of the maximum (written this way round so a 0 per cent adds nothing).
        case MODIFIER::ADD_PERCENTAGE: value += maxStat * val / 100.0f; break;
        case MODIFIER::SET: value = val; break;
    }
    if (value > maxStat) value = maxStat;
}

namespace {

using STAT = CharacterStatsModifier::STAT;
using MODIFIER = CharacterStatsModifier::MODIFIER;

// One application to a live character.
void ApplyOnce(const CharacterStatsModifier& m, Character& who, CharacterStats& stats) {
    switch (m.stat) {
        case STAT::DAMAGE_MULTIPLIER: m.ApplyToStat(stats.damageMultiplier, 1.0f); break;
        case STAT::CHARGE:
            m.ApplyToStat(stats.specialAttackCharge, 100.0f);
            // A drain stops at an empty meter, as every other change of the charge does.
            stats.specialAttackCharge = std::max(stats.specialAttackCharge, 0.0f);
            break;
        case STAT::HEALTH: {
            m.ApplyToStat(stats.health, stats.maxHealth);
            // Health never goes below 0 elsewhere either; below it a later heal would be partly lost.
            stats.health = std::max(stats.health, 0.0f);
            if (m.val < 0.0f && m.modifier == MODIFIER::ADD_VALUE && stats.health <= 0.0f &&
                who.faction == Character::Faction::GOOD) {
                CharacterStateMachine* machine = who.stateMachine.Get();
                CharacterState* current = who.currentState();
                if (machine && !dynamic_cast<CharacterState_STUNNED*>(current))
                    machine->ChangeState<CharacterState_STUNNED>();
            }
            break;
        }
    }
}

// Takes its own copy of the record: the authored one may go away with its item meanwhile.
eng::Routine Application(CharacterStatsModifier m, eng::Ref<Character> target) {
    // Summed in double: waits are floats, so the sum stays exact and ⌈duration ÷ wait⌉ holds.
    double time = 0.0;
    for (;;) {
        time += m.wait > 0.0f ? static_cast<double>(m.wait) : static_cast<double>(Game::deltaTime());
        Character* who = target.Get();
        CharacterStats* stats = who ? who->stats.Get() : nullptr;
        if (!stats) co_return;  // the character left the level: nothing more to change
        ApplyOnce(m, *who, *stats);
        if (m.wait > 0.0f) co_await eng::Seconds(m.wait);
        else co_await eng::NextFrame;
        if (!(time < static_cast<double>(m.duration))) break;
    }
    if (m.stat == STAT::DAMAGE_MULTIPLIER) {
        Character* who = target.Get();
        if (CharacterStats* stats = who ? who->stats.Get() : nullptr) stats->damageMultiplier = 1.0f;
    }
}

}  // namespace

void CharacterStatsModifier::ApplyToCharacter(Character* character) const {
    if (!character) {
        eng::Log::Warning("CharacterStatsModifier: applied to no character");
        return;
    }
    Game* game = Game::instance();  // logs when the level has no controller
    if (!game) return;
    game->StartRoutine(Application(*this, eng::Ref<Character>(character)));
}

namespace {

const bool kEnums =
    (eng::RegisterEnum<STAT>(
         "CharacterStatsModifier.STAT",
         {{"HEALTH", STAT::HEALTH}, {"CHARGE", STAT::CHARGE}, {"DAMAGE_MULTIPLIER", STAT::DAMAGE_MULTIPLIER}}),
     eng::RegisterEnum<MODIFIER>("CharacterStatsModifier.MODIFIER", {{"ADD_VALUE", MODIFIER::ADD_VALUE},
                                                                     {"MUL_VALUE", MODIFIER::MUL_VALUE},
                                                                     {"ADD_PERCENTAGE", MODIFIER::ADD_PERCENTAGE},
                                                                     {"SET", MODIFIER::SET}}),
     true);

using M = CharacterStatsModifier;
const auto kReg = eng::RegisterRecord<CharacterStatsModifier>("CharacterStatsModifier")
                      .Field("stat", &M::stat)
                      .Field("modifier", &M::modifier)
                      .Field("val", &M::val)
                      .Field("duration", &M::duration)
                      .Field("wait", &M::wait);

}  // namespace

}  // namespace zot
