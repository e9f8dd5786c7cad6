// The tuning table that changes with the difficulty: named global values, the override groups that scale
// character and item stats, and the rule that decides whether a hit stuns. It is the one component of the
// resource template "GameStats", read once per run without putting anything in a scene.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace zot {

class Character;
class CharacterAttack;

// One number per difficulty (easy, medium, hard). The character and item overrides have the same shape.
struct GameStats_GlobalStat {
    std::string ID;
    std::vector<float> valuesByDifficulty;

    // 1 when the list has fewer than two entries; else the entry at the current difficulty. A list too
    // short for the difficulty gives its last entry (one log line per stat) instead of reading past it.
    float GetValueByCurrentDifficulty() const;
    float GetValueByDifficulty(int difficulty) const;

    mutable bool reportedShort_ = false;
};
using GameStats_CharacterStatsOverride = GameStats_GlobalStat;
using GameStats_ItemStatsOverride = GameStats_GlobalStat;

// Stats of one group found by ID; a missing one is added with (1, 1, 1), so it scales nothing.
// Lookups are cached by position in the list: the list may grow, so pointers into it would go stale.
struct GameStats_CharacterStatsOverrideGroup {
    std::string ID;
    std::vector<GameStats_CharacterStatsOverride> stats;

    GameStats_CharacterStatsOverride& GetStat(std::string_view id);
    GameStats_CharacterStatsOverride& speedMultiplier() { return Cached(speed_, "SpeedMultiplier"); }
    GameStats_CharacterStatsOverride& defMultiplier() { return Cached(def_, "DefMultiplier"); }
    GameStats_CharacterStatsOverride& dmgMultiplier() { return Cached(dmg_, "DmgMultiplier"); }

private:
    GameStats_CharacterStatsOverride& Cached(int& index, std::string_view id);
    int speed_ = -1, def_ = -1, dmg_ = -1;
};

struct GameStats_ItemStatsOverrideGroup {
    std::string ID;
    std::vector<GameStats_ItemStatsOverride> stats;
    // Wear taken per use: a melee use by the heavy hero, by the agile hero, by an enemy; a throw by a hero.
    int wearOut_melee_QUAB = 2;
    int wearOut_melee_ORVANEL = 1;
    int wearOut_melee_ENEMIES = 0;
    int wearOut_ranged_PLAYER = 2;

    GameStats_ItemStatsOverride& GetStat(std::string_view id);
    GameStats_ItemStatsOverride& meleeDamageFlat() { return Cached(melee_, "MeleeDamageFlat"); }
    GameStats_ItemStatsOverride& rangedDamageMultiplier_MIN() {
        return Cached(rangedMin_, "RangedDamageMultiplier_MIN");
    }
    GameStats_ItemStatsOverride& rangedDamageMultiplier_MAX() {
        return Cached(rangedMax_, "RangedDamageMultiplier_MAX");
    }
    GameStats_ItemStatsOverride& hp() { return Cached(hp_, "HP"); }

private:
    GameStats_ItemStatsOverride& Cached(int& index, std::string_view id);
    int melee_ = -1, rangedMin_ = -1, rangedMax_ = -1, hp_ = -1;
};

class GameStats : public eng::Component {
public:
    enum class DIFFICULTY : std::int32_t { EASY = 0, MID = 1, HARD = 2 };

    // Used outside the running game (tools); in the game the difficulty option decides.
    DIFFICULTY EDITOR_DIFFICULTY = DIFFICULTY::MID;

    GameStats_GlobalStat attacksAreaZMul;
    GameStats_GlobalStat minEnemiesToEnableStun;
    GameStats_GlobalStat maxStunnedToEnableStun;
    GameStats_GlobalStat enemiesAroundQuabToTriggerScrum;
    GameStats_GlobalStat quabBlockTime;
    GameStats_GlobalStat quabBlockAutoFistWaitTime;
    GameStats_GlobalStat specialAttackChargeRate;
    GameStats_GlobalStat thrownEnemyBaseDamage;
    GameStats_GlobalStat chargingAttackDamageFilter;
    GameStats_GlobalStat BOSS01_POACHER_bulldozerStartSpeed;
    GameStats_GlobalStat BOSS01_POACHER_bulldozerObstacleSpeed;
    GameStats_GlobalStat BOSS02_CHINATOWN_delayBeforeStartTakeMoney;
    GameStats_GlobalStat BOSS02_CHINATOWN_timeBetweenTakeMoney;
    GameStats_GlobalStat BOSS02_CHINATOWN_delayBeforeRunToAnotherStrongBox;
    GameStats_GlobalStat BOSS02_CHINATOWN_bossStunnedDuration;
    GameStats_GlobalStat BOSS02_CHINATOWN_bossElevatorCallDuration;
    GameStats_GlobalStat BOSS02_CHINATOWN_bossHitsNeededToSuccess;
    GameStats_GlobalStat BOSS04_CHIMNEYSWEEP_bossDamageTakenCap;
    GameStats_GlobalStat BOSS05_THEATER_bossDamageTakenCap;
    GameStats_GlobalStat BOSS05_THEATER_bossTelekineticHudDuration;

    std::vector<GameStats_CharacterStatsOverrideGroup> characterStatsOverrides;
    std::vector<GameStats_ItemStatsOverrideGroup> itemStatsOverrides;

    // The table, read from the resource template "GameStats" on first use and kept for the run. A
    // missing template (or one without the component) logs once and gives a table of defaults.
    static GameStats* instance();

    // 0 easy, 1 medium, 2 hard: the difficulty option while the game runs, EDITOR_DIFFICULTY otherwise.
    static int currentDifficulty();
    // Stores EDITOR_DIFFICULTY and, while the game runs, the difficulty option's index (not saved).
    static void SetCurrentDifficulty(int difficulty);

    // The first group with that ID, or none.
    GameStats_CharacterStatsOverrideGroup* GetGroupByID(std::string_view id);
    GameStats_ItemStatsOverrideGroup* GetItemGroupByID(std::string_view id);

    // Whether `attack` landing on `target` stuns it. The roll is a whole number 0..99 from the shared
    // random generator, drawn only when every other rule lets the stun through.
    static bool CheckStun(Character* target, CharacterAttack* attack);

    // What the stun rule looks at, gathered by CheckStun from the level and the fighters.
    struct StunQuery {
        bool hasAttack = false;
        float stunPercentage = 0.0f;
        bool gameRunning = true;
        int enemiesInCurrentElement = 0;  // 0: no level logic, or nobody counted
        int stunnedEnemies = 0;
        bool hasTarget = false;
        float targetHPPercentage = 100.0f;
        float targetStunThresholdPercentage = 50.0f;
    };
    bool DecideStun(const StunQuery& q, const std::function<int()>& roll) const;

    // Enemies lying knocked down now, as their knock-down state counts them.
    static int StunnedEnemiesCount();
    // The attack's stun chance in percent (its "stunPercentage" field); 0 when it has none.
    static float StunPercentageOf(CharacterAttack* attack);
};

}  // namespace zot
