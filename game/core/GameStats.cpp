// The difficulty tuning table: loading it from its template, per-difficulty values, group lookups and
// the stun rule.
#include "game/core/GameStats.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack.h"
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/save/Options.h"

namespace zot {

namespace {

// The table lives in a function-local static, so it exists from the first call whatever order
// static objects start in. It stays null until instance() fills it, and both instance() and the
// reset below reach it through here.
std::unique_ptr<GameStats>& Held() {
    static std::unique_ptr<GameStats> held;
    return held;
}

// The comma expression runs the registration during static initialisation and leaves a bool to
// store. Once the callback has run, pointers handed out by instance() dangle and the next call
// reads the template again, so do not keep such a pointer across a reset.
const bool kReset = (eng::Statics::Register([] { Held().reset(); }), true);

// Searches in list order, so the first of two entries with the same ID wins. The returned
// reference holds only until the list grows: push_back may move the entries, which also ends
// references from earlier calls.
template <class Stat>
Stat& FindOrAdd(std::vector<Stat>& stats, std::string_view id) {
    for (Stat& s : stats)
        if (s.ID == id) return s;
    // A group without the stat gets a neutral one, kept so that later lookups find the same entry.
    stats.push_back(Stat{std::string(id), {1.0f, 1.0f, 1.0f}});
    return stats.back();
}

// Remembers a position, not a pointer, and trusts it only while the ID there still matches. With
// four entries and no "HP", the first call (index -1) appends one and sets the index to 4; later
// calls compare one ID and return stats[4]. After a reorder or a shorter list the test fails and
// the search sets the index anew.
template <class Stat>
Stat& CachedAt(std::vector<Stat>& stats, int& index, std::string_view id) {
    if (index >= 0 && index < static_cast<int>(stats.size()) && stats[index].ID == id) return stats[index];
    Stat& s = FindOrAdd(stats, id);
    // Taken after FindOrAdd, because an append may have moved the list's storage.
    index = static_cast<int>(&s - stats.data());
    return s;
}

}  // namespace

// ---- values ----

float GameStats_GlobalStat::GetValueByDifficulty(int difficulty) const {
    const int n = static_cast<int>(valuesByDifficulty.size());
    // A single entry is not used as a value for all difficulties: {5} gives 1, just like an empty
    // list.
    if (n < 2) return 1.0f;
    // With {0.8, 1, 1.5}, difficulty 2 gives 1.5. With {0.8, 1.2}, difficulty 2 falls through to
    // the last entry, 1.2, and a negative difficulty gives the first, 0.8.
    if (difficulty >= 0 && difficulty < n) return valuesByDifficulty[difficulty];
    if (!reportedShort_) {
        reportedShort_ = true;
        eng::Log::Warning("GameStats: \"" + ID + "\" has no value for difficulty " + std::to_string(difficulty) +
                          "; using its " + (difficulty < 0 ? "first" : "last") + " value");
    }
    return difficulty < 0 ? valuesByDifficulty.front() : valuesByDifficulty.back();
}

float GameStats_GlobalStat::GetValueByCurrentDifficulty() const {
    if (valuesByDifficulty.size() < 2) return 1.0f;  // no need to look the difficulty up
    return GetValueByDifficulty(GameStats::currentDifficulty());
}

// Searches the list on every call; the named accessors go through Cached instead, which keeps one
// index per stat.
GameStats_CharacterStatsOverride& GameStats_CharacterStatsOverrideGroup::GetStat(std::string_view id) {
    return FindOrAdd(stats, id);
}

GameStats_CharacterStatsOverride& GameStats_CharacterStatsOverrideGroup::Cached(int& index, std::string_view id) {
    return CachedAt(stats, index, id);
}

GameStats_ItemStatsOverride& GameStats_ItemStatsOverrideGroup::GetStat(std::string_view id) {
    return FindOrAdd(stats, id);
}

GameStats_ItemStatsOverride& GameStats_ItemStatsOverrideGroup::Cached(int& index, std::string_view id) {
    return CachedAt(stats, index, id);
}

// ---- the table ----

GameStats* GameStats::instance() {
    std::unique_ptr<GameStats>& held = Held();
    if (held) return held.get();
    // Stored before the template is read, so a failed load leaves an empty table in place and
    // later calls return it without trying or logging again. Its stats have empty lists, which is
    // why they all read as 1.
    held = std::make_unique<GameStats>();
    auto t = eng::Resources::Load<eng::Template>("GameStats");
    const GameStats* proto = t ? t->Prototype<GameStats>() : nullptr;
    if (!proto) {
        eng::Log::Error("GameStats: the resource \"GameStats\" has no GameStats component; every value is 1");
        return held.get();
    }
    // The prototype belongs to the template cache and is read-only; our copy may grow (groups add the
    // stats they lack), so the values go across through their content form.
    const eng::ClassInfo* info = eng::Registry::Of(*proto);
    // SaveFields turns the prototype into its content form and LoadFields fills our copy from it.
    // References are left unresolved, since the table holds only numbers, strings and lists of
    // them.
    eng::SaveContext save;
    eng::LoadContext load;
    load.resolveRefs = false;
    load.where = "GameStats";
    eng::LoadFields(*held, *info, eng::SaveFields(*proto, *info, save), load);
    return held.get();
}

int GameStats::currentDifficulty() {
    // The option is read afresh on each call, so a change of difficulty shows in the next value
    // looked up.
    if (eng::Application::IsPlaying()) return Options::instance()->difficultyIndex();
    return static_cast<int>(instance()->EDITOR_DIFFICULTY);
}

void GameStats::SetCurrentDifficulty(int difficulty) {
    // Written even while the game runs, although currentDifficulty() then reads the option. The
    // number is cast without a range check; GetValueByDifficulty copes with one outside a stat's
    // list.
    instance()->EDITOR_DIFFICULTY = static_cast<DIFFICULTY>(difficulty);
    if (!eng::Application::IsPlaying()) return;
    Options* options = Options::instance();
    // The option may not exist yet; it is then created with the new index as its value, so the
    // choice is not lost.
    if (!options->difficultyLevel)
        options->difficultyLevel = std::make_unique<OptionsEnum_DIFFICULTYLEVEL>("EASY,MEDIUM,HARD", difficulty);
    else options->difficultyLevel->valueInt = difficulty;
}

// The pointer goes into the table's own list: it is null for an unknown ID, must not be deleted,
// and is good only while the list keeps its size. Stats added through it stay in the table for
// later callers.
GameStats_CharacterStatsOverrideGroup* GameStats::GetGroupByID(std::string_view id) {
    for (auto& g : characterStatsOverrides)
        if (g.ID == id) return &g;
    return nullptr;
}

GameStats_ItemStatsOverrideGroup* GameStats::GetItemGroupByID(std::string_view id) {
    for (auto& g : itemStatsOverrides)
        if (g.ID == id) return &g;
    return nullptr;
}

// ---- stuns ----

bool GameStats::DecideStun(const StunQuery& q, const std::function<int()>& roll) const {
    // The tests run from cheapest to last resort, and the first that decides ends the method.
    // Without an attack there is no stun, whatever the other fields say.
    if (!q.hasAttack) return false;
    // A sure stun skips the enemy counts, the health test and the roll, and does not even need a
    // target.
    if (q.stunPercentage >= 100.0f) return true;
    // Both limits describe a live fight, so they are skipped outside the running game. With a
    // minimum of 3, two enemies left block the stun and three allow it; a count of 0 means unknown
    // and does not block.
    if (q.gameRunning) {
        // Few enemies left in the fight: nobody is stunned, so the last ones are not a walkover.
        if (q.enemiesInCurrentElement > 0 &&
            minEnemiesToEnableStun.GetValueByCurrentDifficulty() > static_cast<float>(q.enemiesInCurrentElement))
            return false;
        // The limit itself still passes: with a maximum of 2, a hit can stun while two enemies are
        // down, but not while three are.
        if (maxStunnedToEnableStun.GetValueByCurrentDifficulty() < static_cast<float>(q.stunnedEnemies)) return false;
    }
    if (!q.hasTarget) return false;
    // Health must be strictly below the threshold: at a threshold of 50, a target at 50 percent is
    // refused and one at 49 goes on to the roll. The negated form also refuses a value that is not
    // a number.
    if (!(q.targetHPPercentage < q.targetStunThresholdPercentage)) return false;
    // A chance of 30 stuns on rolls 0 to 29. A chance of 0 loses to every roll, since even 0 is
    // not below it.
    return q.stunPercentage > static_cast<float>(roll());
}

// Only gathers the facts; DecideStun holds the rule and takes the roll as a function, so it can be
// run with chosen numbers instead of a level and random draws.
bool GameStats::CheckStun(Character* target, CharacterAttack* attack) {
    StunQuery q;
    q.hasAttack = attack != nullptr;
    q.stunPercentage = StunPercentageOf(attack);
    q.gameRunning = eng::Application::IsPlaying();
    // Outside level logic nothing counts the fight's enemies, and a count of 0 never blocks.
    q.enemiesInCurrentElement = LevelManager::exists() && LevelLogic::Instance()
                                    ? LevelManager::instance()->enemiesCountOfCurrentLogicElement
                                    : 0;
    // Counted only when DecideStun can get as far as comparing it; in the other cases 0 stands in
    // and is not looked at.
    q.stunnedEnemies = q.gameRunning && q.hasAttack && q.stunPercentage < 100.0f ? StunnedEnemiesCount() : 0;
    const CharacterStats* stats = target ? target->stats.Get() : nullptr;
    q.hasTarget = stats != nullptr;  // a target without stats has no health to test
    if (stats) {
        q.targetHPPercentage = stats->currentHPPercentage();
        q.targetStunThresholdPercentage = stats->stunHealthThresholdPercentage;
    }
    return instance()->DecideStun(q, [] { return eng::Random::Int(0, 100); });
}

int GameStats::StunnedEnemiesCount() { return CharacterState_STUNNED_ENEMY::currentStunnedEnemies; }

// A null attack gives 0, so CheckStun can call this before anything has tested the pointer.
float GameStats::StunPercentageOf(CharacterAttack* attack) { return attack ? attack->stunPercentage : 0.0f; }

// ---- registration ----

namespace {

// Definitions in one source file initialise from top to bottom, so the enum and the record types
// below are registered before the GameStats fields that hold them.
const bool kEnums =
    (eng::RegisterEnum<GameStats::DIFFICULTY>("GameStats.DIFFICULTY", {{"EASY", GameStats::DIFFICULTY::EASY},
                                                                       {"MID", GameStats::DIFFICULTY::MID},
                                                                       {"HARD", GameStats::DIFFICULTY::HARD}}),
     true);

// The character and item overrides are aliases of this type, so one record serves all three. The
// warning flag is not registered: it is a runtime mark, not content.
const auto kRegStat = eng::RegisterRecord<GameStats_GlobalStat>("GameStats_GlobalStat")
                          .Field("ID", &GameStats_GlobalStat::ID)
                          .Field("valuesByDifficulty", &GameStats_GlobalStat::valuesByDifficulty);

// The cached indices stay out of the fields, so a loaded group starts with them at -1 and finds
// its own positions.
const auto kRegCharGroup =
    eng::RegisterRecord<GameStats_CharacterStatsOverrideGroup>("GameStats_CharacterStatsOverrideGroup")
        .Field("ID", &GameStats_CharacterStatsOverrideGroup::ID)
        .Field("stats", &GameStats_CharacterStatsOverrideGroup::stats);

const auto kRegItemGroup =
    eng::RegisterRecord<GameStats_ItemStatsOverrideGroup>("GameStats_ItemStatsOverrideGroup")
        .Field("ID", &GameStats_ItemStatsOverrideGroup::ID)
        .Field("stats", &GameStats_ItemStatsOverrideGroup::stats)
        .Field("wearOut_melee_QUAB", &GameStats_ItemStatsOverrideGroup::wearOut_melee_QUAB)
        .Field("wearOut_melee_ORVANEL", &GameStats_ItemStatsOverrideGroup::wearOut_melee_ORVANEL)
        .Field("wearOut_melee_ENEMIES", &GameStats_ItemStatsOverrideGroup::wearOut_melee_ENEMIES)
        .Field("wearOut_ranged_PLAYER", &GameStats_ItemStatsOverrideGroup::wearOut_ranged_PLAYER);

// instance() copies the table through this list. A new tuning member has to be added here as well,
// or the copy keeps its default, which for a stat with an empty list means 1.
const auto kReg =
    eng::Register<GameStats, eng::Component>("GameStats")
        .Field("EDITOR_DIFFICULTY", &GameStats::EDITOR_DIFFICULTY)
        .Field("attacksAreaZMul", &GameStats::attacksAreaZMul)
        .Field("minEnemiesToEnableStun", &GameStats::minEnemiesToEnableStun)
        .Field("maxStunnedToEnableStun", &GameStats::maxStunnedToEnableStun)
        .Field("enemiesAroundQuabToTriggerScrum", &GameStats::enemiesAroundQuabToTriggerScrum)
        .Field("quabBlockTime", &GameStats::quabBlockTime)
        .Field("quabBlockAutoFistWaitTime", &GameStats::quabBlockAutoFistWaitTime)
        .Field("specialAttackChargeRate", &GameStats::specialAttackChargeRate)
        .Field("thrownEnemyBaseDamage", &GameStats::thrownEnemyBaseDamage)
        .Field("chargingAttackDamageFilter", &GameStats::chargingAttackDamageFilter)
        .Field("BOSS01_POACHER_bulldozerStartSpeed", &GameStats::BOSS01_POACHER_bulldozerStartSpeed)
        .Field("BOSS01_POACHER_bulldozerObstacleSpeed", &GameStats::BOSS01_POACHER_bulldozerObstacleSpeed)
        .Field("BOSS02_CHINATOWN_delayBeforeStartTakeMoney", &GameStats::BOSS02_CHINATOWN_delayBeforeStartTakeMoney)
        .Field("BOSS02_CHINATOWN_timeBetweenTakeMoney", &GameStats::BOSS02_CHINATOWN_timeBetweenTakeMoney)
        .Field("BOSS02_CHINATOWN_delayBeforeRunToAnotherStrongBox",
               &GameStats::BOSS02_CHINATOWN_delayBeforeRunToAnotherStrongBox)
        .Field("BOSS02_CHINATOWN_bossStunnedDuration", &GameStats::BOSS02_CHINATOWN_bossStunnedDuration)
        .Field("BOSS02_CHINATOWN_bossElevatorCallDuration", &GameStats::BOSS02_CHINATOWN_bossElevatorCallDuration)
        .Field("BOSS02_CHINATOWN_bossHitsNeededToSuccess", &GameStats::BOSS02_CHINATOWN_bossHitsNeededToSuccess)
        .Field("BOSS04_CHIMNEYSWEEP_bossDamageTakenCap", &GameStats::BOSS04_CHIMNEYSWEEP_bossDamageTakenCap)
        .Field("BOSS05_THEATER_bossDamageTakenCap", &GameStats::BOSS05_THEATER_bossDamageTakenCap)
        .Field("BOSS05_THEATER_bossTelekineticHudDuration", &GameStats::BOSS05_THEATER_bossTelekineticHudDuration)
        .Field("characterStatsOverrides", &GameStats::characterStatsOverrides)
        .Field("itemStatsOverrides", &GameStats::itemStatsOverrides);

}  // namespace

}  // namespace zot
