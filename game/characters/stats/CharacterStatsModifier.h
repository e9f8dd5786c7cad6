// A timed change of one stat (health, special charge or the factor on damage taken) that consumables and
// splash hazards apply to a character: once, or again and again over a duration. The record is authored
// data; applying it starts a routine on the game controller, so the change goes on when whatever applied
// it is switched off or gone, and ends with the level.
#pragma once

#include <cstdint>

namespace zot {

class Character;

class CharacterStatsModifier {
public:
    enum class STAT : std::int32_t { HEALTH = 0, CHARGE = 1, DAMAGE_MULTIPLIER = 2 };
    enum class MODIFIER : std::int32_t { ADD_VALUE = 0, MUL_VALUE = 1, ADD_PERCENTAGE = 2, SET = 3 };

    STAT stat = STAT::HEALTH;
    MODIFIER modifier = MODIFIER::ADD_VALUE;
    float val = 0.0f;
    float duration = 0.0f;  // seconds over which the application repeats
    float wait = 0.0f;      // seconds between applications; 0 or less: every frame

    CharacterStatsModifier() = default;

    // The first application happens at once. With `wait` > 0 the stat changes max(1, ⌈duration ÷ wait⌉)
    // times, `wait` seconds apart; otherwise once per frame until the game clock has run `duration`.
    // Two modifiers on one stat run side by side; a running one cannot be stopped.
    void ApplyToCharacter(Character* character) const;
    // One change of `value`, capped at `maxStat` from above only.
    void ApplyToStat(float& value, float maxStat) const;
};

}  // namespace zot
