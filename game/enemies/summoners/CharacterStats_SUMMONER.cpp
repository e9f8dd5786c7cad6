/*
 * Runs a summoner's sequence of enemy lists. A LateUpdate that passes the state, wait and viewport
 * checks calls Update on the current list, which spawns on its own timers or through its delegate
 * and then reports whether its exit condition holds; LateUpdate then moves on to nextListIndex or
 * ends the summoning. Spawn takes a template from NextTemplateIndex, builds the character and
 * records it in _spawnedEnemies. CheckEnemiesAlive prunes that record, and both the cap on living
 * summons and the summoner's own IsDead rest on it.
 */
#include "game/enemies/summoners/CharacterStats_SUMMONER.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneLoader.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/enemies/base/CharacterDrawer_ENEMYBASE.h"
#include "game/enemies/summoners/CharacterState_SUMMON.h"
#include "game/enemies/summoners/SummonerSpawnerDelegate.h"
#include "game/enemies/waves/EnemySpawner.h"
#include "game/levels/logic/LEnemyGroupHordeSpawner.h"
#include "game/ui/hud/HUDTextBalloon.h"

namespace zot {

using EnemiesList = CharacterStats_SUMMONER::EnemiesList;
using Mode = EnemiesList::PREFAB_EXTRACTION_MODE;
using Exit = EnemiesList::EXIT_CONDITION;

// ---- one list ----

bool EnemiesList::Update(Character* summoner) {
    // Marks the list as started even if nothing is spawned this frame; CheckEnemiesAlive and
    // NotYetSpawnedAllLists both read this flag.
    _updated = true;
    if (SummonerSpawnerDelegate* d = spawnDelegate.Get()) {
        d->Spawn(*this, summoner);
    } else {
        const float dt = eng::Time::Delta();
        // The pause freezes both clocks and skips the exit check: with afterTime 10, one pause of
        // 3 seconds puts the exit about 13 seconds after the start.
        if (_spawnTimeAfterHorde > 0) {
            _spawnTimeAfterHorde -= dt;
            return false;
        }
        _spawnTotalTime += dt;
        _spawnTime += dt;
        if (_spawnTime > timeBetweenSpawns) {
            Spawn(summoner, nullptr);
            // Cleared even when Spawn refuses or fails, so the next try waits a full
            // timeBetweenSpawns.
            _spawnTime = 0;
        }
    }
    return CheckExitCondition(summoner);
}

// Time must exceed its limit and health must fall below its own, while the count only has to reach
// it: with afterSpawnCount 10 the tenth summon ends the list. A summoner without stats never meets
// the health condition. OnExit is raised by the same check that returns true.
bool EnemiesList::CheckExitCondition(Character* summoner) {
    bool ended = false;
    switch (exitCondition) {
        case Exit::AFTER_TIME: ended = _spawnTotalTime > afterTime; break;
        case Exit::AFTER_SPAWN_COUNT: ended = _spawnTotalCount >= afterSpawnCount; break;
        case Exit::AFTER_SUMMONER_HP_PERCENTAGE:
            ended =
                summoner && summoner->stats != nullptr && summoner->stats->currentHPPercentage() < afterHPPercentage;
            break;
    }
    if (ended) OnExit.Raise();
    return ended;
}

int EnemiesList::NextTemplateIndex() {
    const int n = static_cast<int>(enemiesPrefabs.size());
    if (n == 0) return -1;
    // A list may be edited while it runs; never read outside it.
    if (_spawnIndex < 0 || _spawnIndex >= n) _spawnIndex = 0;
    // _spawnIndex holds the next pick, so it is saved before the modes below step it; RANDOM
    // ignores it.
    const int picked = _spawnIndex;
    switch (enemiesPrefabSelectionMode) {
        case Mode::RANDOM: _playSummonAnim = true; return eng::Random::Int(0, n);
        case Mode::LOOP:
            // Three templates give 0, 1, 2, 0, 1, 2. Picking 2 steps the index to 3, which wraps
            // it, starts the pause and requests the animation for the next summon.
            _spawnIndex += _spawnSide;
            if (_spawnIndex >= n || _spawnIndex < 0) {
                _playSummonAnim = true;
                _spawnTimeAfterHorde = timeAfterHorde;
                _spawnIndex = 0;
            }
            return picked;
        case Mode::PINGPONG:
            // Three templates give 0, 1, 2, 1, 0, 1, 2. Picking 2 steps the index to 3, so the
            // side flips and the index becomes 1, which keeps the last template from coming twice
            // in a row.
            _spawnIndex += _spawnSide;
            if (_spawnIndex >= n) {
                _spawnSide = -_spawnSide;
                _spawnTimeAfterHorde = timeAfterHorde;
                _playSummonAnim = true;
                _spawnIndex = n >= 2 ? n - 2 : 0;
            }
            // The near end pauses too but requests no animation. With one or two templates both
            // blocks run in the same call, and the side flips twice, back to forward.
            if (_spawnIndex <= 0) {
                _spawnSide = -_spawnSide;
                _spawnTimeAfterHorde = timeAfterHorde;
            }
            return picked;
        case Mode::ONCE:
            // The index stops at the last template, which then repeats: three templates give 0, 1,
            // 2, 2, 2.
            if (_spawnIndex < n - 1) ++_spawnIndex;
            return picked;
    }
    return picked;
}

// Returns the new character, or null when the summon is refused or fails. Refusals come before
// NextTemplateIndex and leave the order untouched; a template that gives no character has already
// stepped it.
Character* EnemiesList::Spawn(Character* summoner, eng::Transform* spawnPoint) {
    if (!summoner || summoner->IsIgnorable()) return nullptr;
    // CheckEnemiesAlive comes first because it drops the dead from the record that
    // GetCurrentSpawnedQty counts. With a cap of 3 and three recorded, one death brings the count
    // to 2 and the summon goes ahead.
    if (dontSpawnIfEnemiesStillAliveQty > 0 && CheckEnemiesAlive() &&
        GetCurrentSpawnedQty() >= dontSpawnIfEnemiesStillAliveQty)
        return nullptr;
    auto* stats = dynamic_cast<CharacterStats_SUMMONER*>(summoner->stats.Get());
    // The request was left by an earlier pick, or by the initial value for the first summon. It is
    // used up here, so OnSpawn runs once per animation and not once per enemy; a summoner without
    // health skips both.
    if (_playSummonAnim && summoner->stats != nullptr && summoner->stats->health > 0) {
        if (summoner->stateMachine != nullptr) summoner->stateMachine->ChangeState<CharacterState_SUMMON>();
        _playSummonAnim = false;
        if (stats) stats->OnSpawn();
    }
    const int index = NextTemplateIndex();
    if (index < 0) {
        eng::Log::Error("Summoner " + summoner->gameObject()->name() + ": a list without enemies to summon");
        return nullptr;
    }
    const eng::TemplateRef& ref = enemiesPrefabs[static_cast<std::size_t>(index)];
    auto t = ref.Get();
    eng::GameObject* copy = t ? eng::Instantiate(t) : nullptr;
    Character* c = copy ? copy->GetComponent<Character>() : nullptr;
    if (!c) {
        eng::Log::Error("Summoner " + summoner->gameObject()->name() + ": \"" + ref.path() + "\" gives no character");
        // The instance exists even though it has no Character, so it must be removed here or it
        // would stay in the scene.
        if (copy) eng::DestroyImmediate(copy);
        return nullptr;
    }
    copy->SetName(copy->name() + "_SUMMONED by " + summoner->gameObject()->name() + "_" +
                  std::to_string(eng::Random::Int(0, 10000)) + "_");
    copy->SetActive(true);

    eng::Vec3 at = summoner->transform()->position();
    // A point passed by the caller wins over the list's own random one. If the chosen point no
    // longer exists, the summoner's position stands.
    if (spawnPoint) {
        at = spawnPoint->position();
    } else if (!spawnPoints.empty()) {
        if (eng::Transform* p =
                spawnPoints[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(spawnPoints.size())))].Get())
            at = p->position();
    }
    if (auto* cpu = copy->GetComponentInChildren<CharacterCommander_CPU>(true))
        cpu->PlugAI(MainChartOf(cpu->AI_FC_TemplateName));
    c->transform()->SetPosition(at);

    // Reached only by a successful summon, so refused and failed tries do not count towards
    // AFTER_SPAWN_COUNT.
    _spawnTotalCount += 1;
    _spawnedEnemies.emplace_back(c);
    c->Initialize();
    if (CharacterDrawer* d = c->drawer.Get()) {
        if (auto* def = dynamic_cast<CharacterDrawer_DEFAULT*>(d)) def->RefreshAnimators();
        d->SetFade(1);
        d->FadeIn();
    }
    // Raised last, so listeners receive a character that is already placed, recorded and
    // initialised.
    summoner->events.CallOnSummon(c);
    return c;
}

bool EnemiesList::CheckEnemiesAlive() {
    // A list that has not started counts as having living enemies. This keeps a boss from being
    // dead while lists are still to come.
    if (!_updated) return true;
    // IsDead is virtual, so a summoned enemy that is itself a summoner stays recorded until its
    // own summons are dead too.
    std::erase_if(_spawnedEnemies, [](const eng::Ref<Character>& e) {
        return e == nullptr || e->stats == nullptr || e->stats->IsDead();
    });
    return !_spawnedEnemies.empty();
}

// The peak is taken only when this is called, so a higher number reached between two calls goes
// unnoticed.
int EnemiesList::GetMaxSpawnedEnemies() {
    _maxSpawnedEnemies = std::max(_maxSpawnedEnemies, GetCurrentSpawnedQty());
    return _maxSpawnedEnemies;
}

// ---- the summoner ----

void CharacterStats_SUMMONER::Initialize() {
    CharacterStats::Initialize();
    ResetList();
    if (enemiesLists.empty()) _enabled = false;
}

void CharacterStats_SUMMONER::LateUpdate() {
    if (!_enabled || !autoSummon) return;
    Character* self = character();
    if (!self) return;
    CharacterState* state = self->currentState();
    // Being hit or stunned holds back the start delay as well as the list's timers, since the
    // return comes before either advances.
    if (dynamic_cast<CharacterState_STUNNED*>(state) || dynamic_cast<CharacterState_HITTED*>(state)) return;
    _waitTime += eng::Time::Delta();
    if (_waitTime < waitTimeBeforeStartSummon) return;
    // The start delay above also runs off screen; only the list itself waits for the summoner to
    // be in view.
    if (!CameraServices::IsInViewPort(self->transform()->position(), 0.0f)) return;
    EnemiesList* list = currentEnemiesList();
    if (!list) {
        _enabled = false;
        return;
    }
    if (!list->Update(self)) return;
    if (list->nextListIndex < 0) {
        _enabled = false;
        return;
    }
    // Clears the summon count, so a sequence that leads back to this list counts from zero again.
    list->Reset();
    if (list->nextListIndex >= static_cast<int>(enemiesLists.size())) {
        eng::Log::Error("Summoner " + gameObject()->name() + ": next list " + std::to_string(list->nextListIndex) +
                        " does not exist; summoning ends");
        _enabled = false;
        return;
    }
    // The next list gets its first Update in the following frame. _waitTime is not cleared, so the
    // start delay does not repeat between lists.
    _current = list->nextListIndex;
}

// Stops at the first list with someone alive, so the lists after it are not pruned by this call.
bool CharacterStats_SUMMONER::CheckEnemiesAlive() {
    _someoneOfSummonedEnemiesStillAlive = false;
    for (EnemiesList& list : enemiesLists) {
        if (list.CheckEnemiesAlive()) {
            _someoneOfSummonedEnemiesStillAlive = true;
            return true;
        }
    }
    return false;
}

// Lists never reached would report living enemies and hold the death open. For a non-boss without
// health they are marked as started: killed during the first of three lists, he waits only for the
// enemies already summoned. A boss gets no such release.
bool CharacterStats_SUMMONER::IsDead() {
    if (!HasTag(TAGS::BOSS) && health <= 0)
        for (EnemiesList& list : enemiesLists) list.ForceUpdated();
    return CharacterStats::IsDead() && !CheckEnemiesAlive();
}

// Lists marked by ForceUpdated count as spawned too, so this turns false once IsDead has seen a
// non-boss without health.
bool CharacterStats_SUMMONER::NotYetSpawnedAllLists() const {
    for (const EnemiesList& list : enemiesLists)
        if (!list.wasUpdated()) return true;
    return false;
}

// A fraction from 0 to 1, not a percentage: a peak of 4 with 1 left gives 0.25, and 1 is returned
// while nothing has been summoned. It does not prune, so the dead count until CheckEnemiesAlive
// has removed them.
float CharacterStats_SUMMONER::GetSummonedEnemiesPercentage() {
    int current = 0;
    int max = 0;
    for (EnemiesList& list : enemiesLists) {
        current += list.GetCurrentSpawnedQty();
        max += list.GetMaxSpawnedEnemies();
    }
    return max == 0 ? 1.0f : static_cast<float>(current) / static_cast<float>(max);
}

// Flashes the summoner and shows one of two lines in turn, starting with GENERIC_45. The key also
// ends the sound event's path, so text and sound must keep the same name.
void CharacterStats_SUMMONER::OnSpawn() {
    Character* self = character();
    if (!self) return;
    if (auto* drawer = dynamic_cast<CharacterDrawer_ENEMYBASE*>(self->drawer.Get())) drawer->WhiteFX(0.25f, 1);
    const std::string sentence = alternateKey ? "GENERIC_44" : "GENERIC_45";
    HUDTextBalloon::ShowMessage(sentence, self, eng::Vec3::up() * 4.666f,
                                "event:/Characters/Enemies/EnemieBase/Grunts/" + sentence, false);
    alternateKey = !alternateKey;
}

// Content writes the order and the exit condition by name; without their tables every list would fall
// back to the random order and the ten-second exit.
static const bool kRegEnums =
    (eng::RegisterEnum<EnemiesList::PREFAB_EXTRACTION_MODE>(
         "CharacterStats_SUMMONER.EnemiesList.PREFAB_EXTRACTION_MODE",
         {{"RANDOM", EnemiesList::PREFAB_EXTRACTION_MODE::RANDOM},
          {"LOOP", EnemiesList::PREFAB_EXTRACTION_MODE::LOOP},
          {"PINGPONG", EnemiesList::PREFAB_EXTRACTION_MODE::PINGPONG},
          {"ONCE", EnemiesList::PREFAB_EXTRACTION_MODE::ONCE}}),
     eng::RegisterEnum<EnemiesList::EXIT_CONDITION>(
         "CharacterStats_SUMMONER.EnemiesList.EXIT_CONDITION",
         {{"AFTER_TIME", EnemiesList::EXIT_CONDITION::AFTER_TIME},
          {"AFTER_SPAWN_COUNT", EnemiesList::EXIT_CONDITION::AFTER_SPAWN_COUNT},
          {"AFTER_SUMMONER_HP_PERCENTAGE", EnemiesList::EXIT_CONDITION::AFTER_SUMMONER_HP_PERCENTAGE}}),
     true);

// Only the settings are registered; the underscored running state is left out. The names are the
// keys content uses, so renaming one needs the content changed with it.
static const auto kRegList =
    eng::RegisterRecord<EnemiesList>("CharacterStats_SUMMONER.EnemiesList")
        .Field("enemiesPrefabs", &EnemiesList::enemiesPrefabs)
        .Field("enemiesPrefabSelectionMode", &EnemiesList::enemiesPrefabSelectionMode)
        .Field("dontSpawnIfEnemiesStillAliveQty", &EnemiesList::dontSpawnIfEnemiesStillAliveQty)
        .Field("timeBetweenSpawns", &EnemiesList::timeBetweenSpawns)
        .Field("timeAfterHorde", &EnemiesList::timeAfterHorde)
        .Field("spawnPoints", &EnemiesList::spawnPoints)
        .Field("spawnDelegate", &EnemiesList::spawnDelegate)
        .Field("exitCondition", &EnemiesList::exitCondition)
        .Field("afterTime", &EnemiesList::afterTime)
        .Field("afterSpawnCount", &EnemiesList::afterSpawnCount)
        .Field("afterHPPercentage", &EnemiesList::afterHPPercentage)
        .Field("OnExit", &EnemiesList::OnExit)
        .Field("nextListIndex", &EnemiesList::nextListIndex);

// ResetTime and ResetList are registered as methods, which lets them be called by name.
static const auto kRegStats =
    eng::Register<CharacterStats_SUMMONER, CharacterStats>("CharacterStats_SUMMONER")
        .Field("enemiesLists", &CharacterStats_SUMMONER::enemiesLists)
        .Field("autoSummon", &CharacterStats_SUMMONER::autoSummon)
        .Field("waitTimeBeforeStartSummon", &CharacterStats_SUMMONER::waitTimeBeforeStartSummon)
        .Method("ResetTime", &CharacterStats_SUMMONER::ResetTime)
        .Method("ResetList", &CharacterStats_SUMMONER::ResetList);
static const auto kRegTellumo =
    eng::Register<CharacterStats_TELLUMO, CharacterStats_SUMMONER>("CharacterStats_TELLUMO");
static const auto kRegFornaxi =
    eng::Register<CharacterStats_FORNAXI, CharacterStats_SUMMONER>("CharacterStats_FORNAXI");

}  // namespace zot
