/*
 * Pushes a scroll object along x with the camera following it, while enemies picked at random
 * appear ahead of it. Execute starts the scroll and a spawn routine that runs on Game and holds
 * this object through a Ref. Update moves the object, and reaching the end point stops both scroll
 * and spawning. The minigame then ends once the list of spawned enemies is empty.
 */
#include "game/levels/setpieces/airport/MG_AIRPORT_SCROLL.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneLoader.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/save/Options.h"

namespace zot {

void MG_AIRPORT_SCROLL::Start() {
    LMinigame::Start();
    state = MinigameState::WAIT_FOR_PLAYERS;
}

void MG_AIRPORT_SCROLL::Execute() {
    LMinigame::Execute();
    StartScroll();
    if (Game* game = Game::instance()) game->StartRoutine(SpawnEnemy(this));
    state = MinigameState::RUNNING;
    for (Character* hero : {Quab(), Orvanel()})
        if (hero && hero->stats) hero->stats->hitsQTY = 0;
}

// Drops the camera's earlier follow targets without keeping them, so the heroes no longer lead the
// view unless they are added again. With no scroll object the target list is left empty.
void MG_AIRPORT_SCROLL::StartScroll() {
    isScrolling = true;
    if (CameraManager* cm = CameraManager::instance()) {
        cm->followTargets.clear();
        if (scrollObject != nullptr) cm->followTargets.emplace_back(scrollObject->transform());
    }
}

void MG_AIRPORT_SCROLL::Update() {
    if (state != MinigameState::RUNNING) return;
    if (isScrolling) UpdateCameraScroll();
    UpdateSpawnedEnemiesList();
    // Both conditions are needed: an empty list during the scroll just means that nobody is alive
    // between two spawns.
    if (!isScrolling && SpawnedEnemiesList.empty()) EndMinigame();
}

// The end is tested after the move, so the object may stop up to one frame's step past the end
// point; it is not set back.
void MG_AIRPORT_SCROLL::UpdateCameraScroll() {
    eng::Transform* t = scrollObject != nullptr ? scrollObject->transform() : nullptr;
    if (t) t->SetPosition(t->position() + eng::Vec3{scrollSpeed * eng::Time::Delta(), 0.0f, 0.0f});
    // Without a scroll object or an end point there is nothing to wait for.
    if (!t || endPosition == nullptr || t->position().x >= endPosition->position().x) {
        isScrolling = false;
        isSpawning = false;
    }
}

void MG_AIRPORT_SCROLL::UpdateSpawnedEnemiesList() {
    for (auto it = SpawnedEnemiesList.begin(); it != SpawnedEnemiesList.end(); ++it) {
        const Character* c = it->Get();
        // An enemy that is switched off counts as gone even with health left. One entry leaves per
        // call, because the erase invalidates the iterator.
        const bool gone =
            !c || !(c->gameObject()->activeInHierarchy() && c->enabled()) || !c->stats || c->stats->health <= 0.0f;
        if (gone) {
            SpawnedEnemiesList.erase(it);
            return;
        }
    }
}

void MG_AIRPORT_SCROLL::EndMinigame() {
    state = MinigameState::END;
    OnSuccess();
    DisableLogicItem();
    SetEnabled(false);
}

eng::Routine MG_AIRPORT_SCROLL::SpawnEnemy(eng::Ref<MG_AIRPORT_SCROLL> self) {
    co_await eng::Seconds(2.5f);
    co_await Game::StopOnPause{};
    while (self != nullptr && self->isSpawning) {
        // With no templates or no scroll object the routine ends for good instead of trying again.
        if (self->enemyTemplates.empty() || self->scrollObject == nullptr) co_return;
        // The upper bound must stay exclusive for this index: three templates give 0, 1 or 2. The
        // reference points into this object's list, so it is used up before the next wait, during
        // which the object may go.
        const eng::TemplateRef& pick = self->enemyTemplates[static_cast<std::size_t>(
            eng::Random::Int(0, static_cast<int>(self->enemyTemplates.size())))];
        const auto tpl = pick.Get();
        const eng::Vec3 ahead{kSpawnAhead, 0.0f, 0.0f};
        const eng::Vec3 at = self->scrollObject->transform()->position() + ahead +
                             eng::Vec3{0.0f, 0.0f, eng::Random::Float(-kSpawnDepth, kSpawnDepth)};
        eng::GameObject* made = tpl ? eng::Instantiate(tpl, at, eng::Quat::identity()) : nullptr;
        eng::Ref<Character> enemy(made ? made->GetComponent<Character>() : nullptr);
        co_await eng::Seconds(0.1f);
        co_await Game::StopOnPause{};
        if (self == nullptr) co_return;
        // The scroll object has moved on during the wait, so the place ahead is worked out again
        // from where it is now, with a new random depth.
        if (enemy != nullptr && self->scrollObject != nullptr) {
            enemy->transform()->SetParent(nullptr, true);
            enemy->transform()->SetPosition(self->scrollObject->transform()->position() + ahead +
                                            eng::Vec3{0.0f, 0.0f, eng::Random::Float(-kSpawnDepth, kSpawnDepth)});
            self->SpawnedEnemiesList.push_back(enemy);
        }
        const int difficulty = Options::instance() ? Options::instance()->difficultyIndex() : 1;
        // Adding one keeps easy, which is 0, from dividing by zero. The gap is 3 to 7.5 seconds on
        // easy, 1.5 to 3.75 on medium and 1 to 2.5 on hard.
        co_await eng::Seconds(eng::Random::Float(3.0f, 7.5f) / static_cast<float>(difficulty + 1));
        co_await Game::StopOnPause{};
    }
}

static const auto kReg = eng::Register<MG_AIRPORT_SCROLL, LMinigame>("MG_AIRPORT_SCROLL")
                             .Field("scrollObject", &MG_AIRPORT_SCROLL::scrollObject)
                             .Field("scrollSpeed", &MG_AIRPORT_SCROLL::scrollSpeed)
                             .Field("endPosition", &MG_AIRPORT_SCROLL::endPosition)
                             .Field("enemyTemplates", &MG_AIRPORT_SCROLL::enemyTemplates)
                             .Method("EndMinigame", &MG_AIRPORT_SCROLL::EndMinigame);

}  // namespace zot
