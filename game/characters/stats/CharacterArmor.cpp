/*
 * Three separate components that work through the character above them or the level around them.
 * Armour and the starting item both wait for the end of their first frame before they look for the
 * character. Armour then signs on with the wearer's stats, which send it damage until it breaks,
 * signs off and may drop an item. The starting item is given once, by the delayed start or by a
 * re-enable, whichever comes first. Drops pass a nearby-count limit and a chance roll before
 * anything is created, and they share their creation and launch helpers with the armour.
 */
#include "game/characters/stats/CharacterArmor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/items/consumables/ConsumableItem.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

// The reference is held by value in the coroutine and checked again after the wait, since the
// component may be gone by then. `then` casts back to a concrete type, so it has to match the
// component passed in.
eng::Routine AtEndOfFrame(eng::Ref<eng::Component> self, void (*then)(eng::Component*)) {
    co_await eng::EndOfFrame;
    if (eng::Component* c = self.Get()) then(c);
}

// A copy of `t` at `position`, put under the play state's object.
eng::GameObject* Create(const std::shared_ptr<const eng::Template>& t, const eng::Vec3& position) {
    if (!t) return nullptr;
    eng::GameObject* go = eng::Instantiate(t, position, eng::Quat::identity());
    if (!go) return nullptr;
    if (Game::exists())
        if (Game* g = Game::instance()) g->AddToBeatEmUp(go->transform());
    // Set again after the object has been put under its new parent, and before it is activated, so
    // it wakes up in the right place.
    go->transform()->SetPosition(position);
    go->SetActive(true);
    return go;
}

// The item hops from `start` along the spawn arc that ends beyond `end`.
void StartSpawnPath(eng::GameObject* go, const eng::Vec3& start, const eng::Vec3& end) {
    // Accepts null, so callers can pass on the result of Create unchecked.
    auto* item = go ? go->GetComponent<PickableItem>() : nullptr;
    if (!item) return;
    item->SetEnabled(true);
    item->Spawn(start, end);
}

}  // namespace

// ---- armour ----

void CharacterArmor::Start() {
    StartRoutine(AtEndOfFrame(eng::Ref<eng::Component>(this),
                              [](eng::Component* c) { static_cast<CharacterArmor*>(c)->Apply(); }));
}

void CharacterArmor::Apply() {
    _character = GetComponentInParent<Character>(true);
    // Utils::Assert returns true when the check fails, hence the return.
    if (Utils::Assert(_character, "Character component not found in parent")) return;
    if (CharacterStats* s = _character->stats.Get()) s->AddArmor(this);
}

void CharacterArmor::ApplyDamage(float damage) {
    if (_broken) return;
    // With 10 hp, hits of 4 leave 6, then 2, then -2, and the piece breaks; exactly 0 breaks it
    // too. The 2 left over are lost, as the wearer's stats count the whole hit as taken by the
    // armour.
    hp -= damage;
    if (hp <= 0.0f) Break(eng::Vec3{0, 1, 0});
}

void CharacterArmor::Break(const eng::Vec3&) {
    if (_broken) return;
    // Set before anything else, so that a further hit or a second call cannot drop the item twice.
    _broken = true;
    Character* wearer = _character.Get();
    if (CharacterStats* s = wearer ? wearer->stats.Get() : nullptr)
        if (s->armor() == this) s->RemoveArmor();
    const eng::Vec3 at = transform()->position() + eng::Vec3{0, 3, 0};
    if (pickableItemToDrop) {
        eng::GameObject* go = Create(pickableItemToDrop.Get(), at);
        if (!go) eng::Log::Warning("Armour drop \"" + pickableItemToDrop.path() + "\" not found");
        StartSpawnPath(go, at, at);
    }
    Destroy();
}

// ---- starting item ----

void AddPickableItemOnStart::Start() {
    // Lets OnEnable tell a re-enable after the start from one before it; _spawned then keeps the
    // delayed call from giving a second item.
    _started = true;
    StartRoutine(AtEndOfFrame(eng::Ref<eng::Component>(this),
                              [](eng::Component* c) { static_cast<AddPickableItemOnStart*>(c)->SpawnOnce(); }));
}

void AddPickableItemOnStart::OnDisable() { _wasDisabled = true; }

void AddPickableItemOnStart::OnEnable() {
    if (!_wasDisabled) return;
    _wasDisabled = false;
    // Before the first frame the pending first-frame hand-over gives the item.
    if (_started) SpawnOnce();
}

void AddPickableItemOnStart::SpawnOnce() {
    // Both lists are tried, so a character can get two items, and _spawnedPickableItem then holds
    // the later one. The flag is set even when nothing could be spawned: there is no second
    // attempt.
    if (!_spawned) {
        SpawnTemplate();
        SpawnObject();
    }
    _spawned = true;
}

void AddPickableItemOnStart::SpawnTemplate() {
    if (pickableItemTemplates.empty()) return;
    const auto& entry =
        pickableItemTemplates[static_cast<std::size_t>(eng::Random::Int(0, int(pickableItemTemplates.size())))];
    auto t = entry.Get();
    if (!t) {
        Utils::Assert(nullptr, "Pickable template not found: " + entry.path());
        return;
    }
    Spawn(eng::Instantiate(t));
}

void AddPickableItemOnStart::SpawnObject() {
    if (pickableItemObjects.empty()) return;
    // Hands over the scene object itself, not a copy as SpawnTemplate does.
    eng::GameObject* go =
        pickableItemObjects[static_cast<std::size_t>(eng::Random::Int(0, int(pickableItemObjects.size())))].Get();
    if (Utils::Assert(go, "Pickable scene object not found")) return;
    Spawn(go);
}

void AddPickableItemOnStart::Spawn(eng::GameObject* object) {
    if (!object) return;
    auto* item = object->GetComponent<PickableItem>();
    if (!item) {
        Utils::Assert(nullptr, "PickableItem component not found in " + object->ToString());
        return;
    }
    if (Game::exists())
        if (Game* g = Game::instance()) g->AddToBeatEmUp(object->transform());
    // Happens before the character is looked up, so when there is none the item stays active in
    // the level without being put in a hand.
    object->SetActive(true);
    auto* character = GetComponentInParent<Character>(true);
    if (Utils::Assert(character, "Character component not found in parent")) return;
    item->SetPickable();
    if (CharacterInteractions* hands = character->interactions.Get()) hands->PutInHand(item);
    _spawnedPickableItem = item;
}

// ---- drops ----

void PickableItemsSpawner::Spawn(const eng::Vec3& position, float) {
    const std::string scene = eng::SceneManager::ActiveSceneName();
    if (scene == "JUKEBOX" || scene == "JUKEBOXV2") return;
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    if (lm) {
        PickablesManager* pm = lm->pickablesManager();
        // The stricter of the two limits counts: 2 here and 5 in the level give 2. A result below
        // 1 switches the check off, so 0 means no limit rather than no drops.
        const int cap = std::min(capPowerupQty, pm->capPowerupQty);
        if (cap >= 1) {
            const eng::Vec3 here = transform()->position();
            int around = 0;
            for (const PickableRef& p : pm->GetAllPickables()) {
                auto* food = dynamic_cast<ConsumableItem*>(p.Get());
                // Distance is measured from this component's object, not from `position`.
                if (food && food->consumableState != ConsumableItem::CONSUMABLE_STATE::CONSUMED &&
                    eng::Vec3::Distance(food->GetPosition(), here) <= CAP_RADIUS)
                    ++around;
            }
            if (around >= cap) return;
        }
    }
    // The roll runs from 0 to 99, so a probability of 30 lets 0 to 29 through, 100 lets everything
    // through and 0 nothing.
    if (eng::Random::Int(0, 100) >= probability) return;
    if (templates.empty() || !lm) return;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        // Each round asks the level's spawn rules for a new choice, so the items of one drop can
        // differ.
        eng::GameObject* go = Create(lm->pickablesManager()->GetConsumableItemAccordingToSpawnRules(), position);
        StartSpawnPath(go, position, transform()->position());
    }
}

// CharacterStats::ApplyDamage reaches the armour through the registered name "ApplyDamage", so
// that string must stay the same on both sides. The cast picks the float overload from those the
// class brings in from its base.
static const auto kRegArmor =
    eng::Register<CharacterArmor, BreakableItem>("CharacterArmor")
        .Field("pickableItemToDrop", &CharacterArmor::pickableItemToDrop)
        .Method("ApplyDamage", static_cast<void (CharacterArmor::*)(float)>(&CharacterArmor::ApplyDamage))
        .Method("Apply", &CharacterArmor::Apply)
        .Method("Break", &CharacterArmor::Break);
static const auto kRegStart = eng::Register<AddPickableItemOnStart, eng::Component>("AddPickableItemOnStart")
                                  .Field("pickableItemTemplates", &AddPickableItemOnStart::pickableItemTemplates)
                                  .Field("pickableItemObjects", &AddPickableItemOnStart::pickableItemObjects);
static const auto kRegSpawner = eng::Register<PickableItemsSpawner, eng::Component>("PickableItemsSpawner")
                                    .Field("templates", &PickableItemsSpawner::templates)
                                    .Field("probability", &PickableItemsSpawner::probability)
                                    .Field("capPowerupQty", &PickableItemsSpawner::capPowerupQty);

}  // namespace zot
