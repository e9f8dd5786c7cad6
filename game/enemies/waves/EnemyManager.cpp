/*
 * Turns the scene's wave file into enemies in the running level. For each group record, Build
 * finds the scene object of that name, which may carry an enemy group, a door minigame or both.
 * Enabled sub-hordes become new objects under the manager, filled with copies from the template
 * table and then linked in file order, while main-horde enemies are spawned only for doors. All
 * building finishes before the routine at the end switches the hordes' enemies on and off. A bad
 * entry is logged and skipped, and the rest goes on.
 */
#include "game/enemies/waves/EnemyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/enemies/waves/EnemiesCantDieScript.h"
#include "game/enemies/waves/ForceSpawner.h"
#include "game/enemies/waves/Minigame_Doors.h"
#include "game/levels/logic/LEnemyGroup.h"
#include "game/levels/logic/LEnemyGroupHordeSpawner.h"

namespace zot {
namespace {

// Leaves out a character sitting on the object itself, so that only those below it count as its
// enemies.
std::vector<eng::Ref<Character>> ActiveCharactersUnder(eng::GameObject* go) {
    std::vector<eng::Ref<Character>> out;
    for (Character* c : go->GetComponentsInChildren<Character>())
        if (c->gameObject() != go) out.emplace_back(c);
    return out;
}

}  // namespace

// The first variant with a matching ID wins. An unknown ID falls back to the main template without
// a log line, but a matching variant whose template is empty gets no fallback and fails later in
// SpawnEnemy.
const eng::TemplateRef& EnemyManager::EnemyPrefab::Get(const std::string& variantID) const {
    if (!variantID.empty())
        for (const EnemyPrefab_Variant& v : variants)
            if (v.ID == variantID) return v.prefab;
    return mainPrefab;
}

void EnemyManager::InitializeEnemies() {
    std::optional<EnemyLevelInfo> info = EnemyTool::GetLevelInfo();
    // Without a readable wave file the routine does not start either, so hordes already in the
    // scene keep their enemies as they are.
    if (!info) return;
    Build(*info);
}

void EnemyManager::Build(const EnemyLevelInfo& info) {
    for (const EnemyGroupInfo& group : info.EnemyGroups) {
        eng::GameObject* go = eng::World::FindByName(group.Name);
        if (!go) {
            eng::Log::Warning("EnemyManager: no active object \"" + group.Name + "\" for its enemy group");
            continue;
        }
        BuildGroup(group, go);
    }
    // The routine takes nothing from the record, which InitializeEnemies holds as a local and
    // which is gone by the time the first wait ends.
    StartRoutine(InitEnemies());
}

Character* EnemyManager::SpawnEnemy(const EnemyInfo& info, eng::Transform* parent) {
    const int type = static_cast<int>(info.EnemyType);
    // The table's length is set by its data, not by the enumeration: with 10 entries,
    // ENEMYBOXER_BASE (10) is refused here instead of reading past the end.
    if (type < 0 || type >= static_cast<int>(prefabs.size())) {
        eng::Log::Error("EnemyManager: no templates for enemy type " + std::to_string(type));
        return nullptr;
    }
    const eng::TemplateRef& ref = prefabs[static_cast<std::size_t>(type)].Get(info.variantID);
    auto t = ref.Get();
    if (!t) {
        eng::Log::Error("EnemyManager: enemy type " + std::string(EnemyInfo::TypeName(info.EnemyType)) +
                        " has no template \"" + ref.path() + "\"");
        return nullptr;
    }
    eng::GameObject* copy = eng::Instantiate(t, kParking, eng::Quat{}, nullptr);
    if (!copy) return nullptr;
    copy->transform()->SetParent(parent, true);
    Character* c = copy->GetComponent<Character>();
    if (!c) {
        // The copy already hangs under the parent at this point, so it is destroyed at once; c is
        // null, and the caller gets null as for the other failures.
        eng::Log::Error("EnemyManager: template \"" + ref.path() + "\" is no character");
        eng::DestroyImmediate(copy);
    }
    return c;
}

// Values go over as they stand, with no clamping of health to its maximum. A null enemy or one
// without stats is left alone.
void EnemyManager::CopyStats(const EnemyInfo& info, Character* enemy) {
    CharacterStats* s = enemy ? enemy->stats.Get() : nullptr;
    if (!s) return;
    s->walkSpeed = info.WalkSpeed;
    s->runSpeed = info.RunSpeed;
    s->strength = info.Strenght;
    s->health = info.Health;
    s->maxHealth = info.MaxHealth;
}

// Takes the list as it is at this call, so callers fill it first; an empty list creates no object.
void EnemyManager::LeaveBodies(eng::GameObject* owner, const std::vector<eng::Ref<Character>>& enemies) {
    if (enemies.empty()) return;
    eng::GameObject* go = eng::GameObject::Create("_LeaveBodies", owner->transform());
    go->AddComponent<EnemiesCantDieScript>()->enemies = enemies;
}

void EnemyManager::BuildGroup(const EnemyGroupInfo& info, eng::GameObject* go) {
    if (LEnemyGroup* group = go->GetComponent<LEnemyGroup>()) {
        // The main horde of a group is the enemies the group already has; its Enemies list is read
        // only by FillDoors.
        if (info.mainHorde.LeaveBodiesOnDefeat) LeaveBodies(go, group->enemies);
        // One entry per enabled sub-horde, in file order; no horde where it was refused.
        std::vector<BuiltHorde> built;
        for (const EnemyHordeInfo& h : info.subHordes)
            if (h.Enabled) built.push_back({&h, BuildHorde(h, go)});
        ChainHordes(built, group);
    }
    if (auto* doors = go->GetComponent<Minigame_Doors>()) FillDoors(info, doors);
}

LEnemyGroupHorde* EnemyManager::BuildHorde(const EnemyHordeInfo& h, eng::GameObject* go) {
    // Horde names are how the level finds a horde; a second object of the name (another horde, a group,
    // anything in the scene) would be found in its place, and a chain linked through it can come back
    // on itself.
    if (eng::GameObject* taken = eng::World::FindByName(h.Name)) {
        eng::Log::Error("EnemyManager: horde \"" + h.Name + "\" of " + go->name() + " is not built: " +
                        (taken->GetComponent<LEnemyGroupHorde>() ? "another horde" : "an object of the scene") +
                        " bears that name");
        return nullptr;
    }
    eng::GameObject* hordeGo = eng::GameObject::Create(h.Name, transform());
    auto* horde = hordeGo->AddComponent<LEnemyGroupHorde>();
    horde->spawnPoints.clear();
    // Spawners come from the group's object, not the new horde's, so all sub-hordes of a group
    // share them.
    for (LEnemyGroupHordeSpawner* s : go->GetComponentsInChildren<LEnemyGroupHordeSpawner>())
        horde->spawnPoints.emplace_back(s);
    for (const EnemyInfo& e : h.Enemies) {
        if (!e.Enabled) continue;
        Character* enemy = SpawnEnemy(e, hordeGo->transform());
        if (!enemy) continue;
        // A named point counts only when RandomSpawnPoint is false. If no object has that name, no
        // ForceSpawner is added and the enemy stays as an unforced one.
        if (!e.RandomSpawnPoint && !e.SpawnPoint.empty()) {
            if (eng::GameObject* point = eng::World::FindByName(e.SpawnPoint))
                enemy->gameObject()->AddComponent<ForceSpawner>()->Spawner =
                    point->GetComponent<LEnemyGroupHordeSpawner>();
        }
        // Without the override the template's own stats stay, and the speeds and health in the
        // file go unused.
        if (h.OverrideEnemiesStats) CopyStats(e, enemy);
        enemy->gameObject()->SetActive(true);
    }
    horde->enemies = ActiveCharactersUnder(hordeGo);  // the horde counts their health as it starts
    if (h.LeaveBodiesOnDefeat) LeaveBodies(hordeGo, horde->enemies);
    return horde;
}

void EnemyManager::ChainHordes(const std::vector<BuiltHorde>& built, LEnemyGroup* group) {
    // A disabled horde was never built and has no entry, so the link before it is the last horde
    // that was. A refused one breaks the chain there, as a horde that cannot be found would.
    for (std::size_t k = 0; k < built.size(); ++k) {
        const EnemyHordeInfo& h = *built[k].info;
        LEnemyGroupHorde* horde = built[k].horde;
        if (!horde) {
            eng::Log::Warning("EnemyManager: horde \"" + h.Name + "\" not found; the chain of " +
                              group->gameObject()->name() + " stops before it");
            continue;
        }
        // The delay is read from the horde that is to come but stored on the link before it. With
        // ActivateOnDefeat false, 4 gives 4 and -2 gives 0; with it true, 4 also gives 0.
        const float after = !h.ActivateOnDefeat && h.ActivateAfterSeconds > 0 ? h.ActivateAfterSeconds : 0.0f;
        if (k == 0) {
            group->nextHorde = horde;
            group->nextHordeAfterSeconds = after;
            continue;
        }
        LEnemyGroupHorde* before = built[k - 1].horde;
        // For A, B, C, D with B refused, the group leads to A and C leads to D, but nothing here
        // links A to C.
        if (!before) continue;
        before->nextHorde = horde;
        before->nextHordeAfterSeconds = after;
    }
    group->CutHordeLoop();
}

// Unlike in BuildHorde, Enabled and the spawn point are not looked at, and the stats are copied
// for every enemy spawned.
void EnemyManager::FillDoors(const EnemyGroupInfo& info, Minigame_Doors* doors) {
    eng::GameObject* go = doors->gameObject();
    for (const EnemyInfo& e : info.mainHorde.Enemies) {
        Character* enemy = SpawnEnemy(e, go->transform());
        if (!enemy) continue;
        CopyStats(e, enemy);
        enemy->gameObject()->SetActive(true);
    }
    doors->enemies = ActiveCharactersUnder(go);
    if (info.mainHorde.LeaveBodiesOnDefeat) LeaveBodies(go, doors->enemies);
}

eng::Routine EnemyManager::InitEnemies() {
    co_await eng::Seconds(0.1f);
    // Holds references across the second wait, since a horde or enemy may be destroyed meanwhile;
    // hence the null checks in both passes. The search takes in hordes placed in the scene as well
    // as built ones.
    std::vector<eng::Ref<LEnemyGroupHorde>> hordes;
    for (LEnemyGroupHorde* h : eng::World::FindAll<LEnemyGroupHorde>()) hordes.emplace_back(h);
    for (auto& h : hordes)
        if (h != nullptr)
            for (auto& e : h->enemies)
                if (e != nullptr) e->gameObject()->SetActive(true);
    co_await eng::Seconds(0.1f);
    // Goes over the same hordes as the first pass, so one created during the wait is not switched
    // off.
    for (auto& h : hordes)
        if (h != nullptr)
            for (auto& e : h->enemies)
                if (e != nullptr) e->gameObject()->SetActive(false);
}

// Statics of one source file are initialised from top to bottom, so each record is registered
// before the type that holds it: variant, prefab, manager.
static const auto kRegVariant =
    eng::RegisterRecord<EnemyManager::EnemyPrefab_Variant>("EnemyManager.EnemyPrefab_Variant")
        .Field("ID", &EnemyManager::EnemyPrefab_Variant::ID)
        .Field("prefab", &EnemyManager::EnemyPrefab_Variant::prefab);
static const auto kRegPrefab = eng::RegisterRecord<EnemyManager::EnemyPrefab>("EnemyManager.EnemyPrefab")
                                   .Field("name", &EnemyManager::EnemyPrefab::name)
                                   .Field("mainPrefab", &EnemyManager::EnemyPrefab::mainPrefab)
                                   .Field("variants", &EnemyManager::EnemyPrefab::variants);
static const auto kRegManager =
    eng::Register<EnemyManager, eng::Component>("EnemyManager").Field("prefabs", &EnemyManager::prefabs);

}  // namespace zot
