/*
 * Keeps a routine on the Game object that opens the door, makes a henchman, fades him in and
 * closes the door again. _henchmens holds those made so far, and its size is tested against the
 * cap, so Clear has to drop the gone ones before a place counts as free. The component stops the
 * routine itself when it is disabled.
 */
#include "game/levels/setpieces/bowling/LVL07_BOWLING_EnemySpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/items/devices/AnimatedDoor.h"

namespace zot {

using Self = LVL07_BOWLING_EnemySpawner;

void Self::Start() {
    if (Game* g = Game::existing()) _spawnCR = g->StartRoutine(SpawnCR(this));
}

// The routine belongs to Game, not to this component, so it has to be stopped by its handle here.
// The handle is then emptied so that a second call stops nothing.
void Self::OnDisable() {
    if (Game* g = Game::existing(); g && _spawnCR) g->StopRoutine(_spawnCR);
    _spawnCR = {};
}

// Counts list entries, including henchmen already gone, until Clear removes them.
bool Self::CantSpawn() const { return static_cast<int>(_henchmens.size()) >= maxHenchemenQty || !enableSpawn; }

// A henchman switched off in the scene frees his place just as a destroyed one does.
void Self::Clear() {
    std::erase_if(_henchmens, [](const eng::Ref<Character>& c) { return !c || !c->gameObject()->activeInHierarchy(); });
}

Character* Self::SpawnHenchman(const std::vector<eng::TemplateRef>& templates) {
    Clear();
    if (CantSpawn() || templates.empty()) return nullptr;
    // The upper bound is exclusive, so the index stays inside the list; the empty list was turned
    // away above, before the draw.
    const auto t = templates[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(templates.size())))].Get();
    if (!t) return nullptr;
    const eng::Vec3 from = spawnPoint ? spawnPoint->position() : transform()->position();
    eng::GameObject* go = eng::Instantiate(t, Utils::GetNavMeshPoint(from, 10.0f), eng::Quat::identity());
    Character* c = go ? go->GetComponent<Character>() : nullptr;
    if (!c) {
        // A template without a Character is destroyed again, so it neither stays in the scene nor
        // takes a place under the cap.
        if (go) eng::Destroy(go);
        return nullptr;
    }
    go->SetActive(true);
    _henchmens.emplace_back(c);
    if (CharacterStats* s = c->stats.Get()) {
        s->isAlwaysPickableOnStun = true;
        s->stunHealthThresholdPercentage = 100.0f;
        s->ignoreStunningRules = true;
        s->dontStandUpAfterStun = true;
    }
    return c;
}

eng::Routine Self::SpawnCR(eng::Ref<Self> self) {
    co_await Game::WaitForSecondsWithPause(1.0f);
    while (self) {
        // A gone henchman is cleared here but his place is used on the next pass, 1.666 seconds
        // later. Switching enableSpawn on is noticed with the same delay.
        if (self->CantSpawn()) {
            self->Clear();
            co_await Game::WaitForSecondsWithPause(0.666f);
            co_await Game::WaitForSecondsWithPause(1.0f);
            continue;
        }
        if (AnimatedDoor* d = self->enemySpawnDoor.Get()) d->OpenDoor();
        co_await Game::WaitForSecondsWithPause(1.0f);
        if (!self) co_return;
        // Held as a Ref because he may be destroyed during the waits below. madeOne remembers
        // separately that he came out, so the door closes even then.
        eng::Ref<Character> made = self->SpawnHenchman(self->henchmenPrefabs);
        const bool madeOne = made != nullptr;
        co_await Game::WaitForSecondsWithPause(0.4f);
        if (!self) co_return;
        if (Character* c = made.Get(); c && c->drawer) c->drawer->FadeIn();
        co_await Game::WaitForSecondsWithPause(0.6f);
        if (!self) co_return;
        // Nobody came out (the cap was reached while the door opened): the door stays open.
        if (madeOne)
            if (AnimatedDoor* d = self->enemySpawnDoor.Get()) d->CloseDoor();
        co_await Game::WaitForSecondsWithPause(1.0f);
    }
}

static const auto kReg = eng::Register<Self, eng::Component>("LVL07_BOWLING_EnemySpawner")
                             .Field("henchmenPrefabs", &Self::henchmenPrefabs)
                             .Field("maxHenchemenQty", &Self::maxHenchemenQty)
                             .Field("enemySpawnDoor", &Self::enemySpawnDoor)
                             .Field("spawnPoint", &Self::spawnPoint)
                             .Field("enableSpawn", &Self::enableSpawn)
                             .Method("ToggleSpawnEnemy", &Self::ToggleSpawnEnemy);

}  // namespace zot
