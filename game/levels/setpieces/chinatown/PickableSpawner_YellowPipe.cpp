/*
 * Keeps a list of refs to the items it made and refills it up to a maximum. Start fills the list
 * without any shaking, then starts Supply, which prunes destroyed items once a second and, when
 * one is lacking, runs the shake cascade and drops a replacement. The cascade walks through the
 * pipe sections by means of _counter, with each section's tween starting the next, so _counter
 * must be zero before TransitionFx begins a new run.
 */
#include "game/levels/setpieces/chinatown/PickableSpawner_YellowPipe.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {

using Self = PickableSpawner_YellowPipe;

void Self::Start() {
    _counter = 0;
    // Each section gets an equal share of the shake: four sections take 1.2 / 4 = 0.3 s each. The
    // empty case avoids a division by zero.
    _duration = pipeParts.empty() ? 0.0f : SHAKE_TIME / static_cast<float>(pipeParts.size());
    // A pipe whose item cannot be made drops nothing, rather than trying for ever.
    for (int tries = 0; static_cast<int>(pickablesSpawned.size()) < maxPickables && tries < maxPickables; ++tries)
        SpawnPickable();
    // The routine is started on Game, not on this component, so Supply has to watch for itself
    // whether the pipe still exists.
    if (Game::exists())
        if (Game* g = Game::instance()) spawnCR = g->StartRoutine(Supply());
}

// Counts the refs that still lead to an item. The list's size can be larger until Supply prunes
// it.
int Self::alive() const {
    return static_cast<int>(std::count_if(pickablesSpawned.begin(), pickablesSpawned.end(),
                                          [](const eng::Ref<PickableItem>& p) { return p != nullptr; }));
}

void Self::SpawnPickable() {
    auto t = pickableToSpawn.Get();
    if (!t) {
        eng::Log::Warning("PickableSpawner_YellowPipe " + gameObject()->name() + ": no item to drop");
        return;
    }
    eng::GameObject* go = eng::Instantiate(t);
    auto* item = go ? go->GetComponent<PickableItem>() : nullptr;
    if (!item) {
        if (go) eng::Destroy(go);
        eng::Log::Warning("PickableSpawner_YellowPipe " + gameObject()->name() + ": its template is no pickable item");
        return;
    }
    // Listed once the instance has proved to be a pickable item, so failed attempts do not use up
    // a place.
    pickablesSpawned.emplace_back(item);
    if (eng::Transform* at = spawnPoint.Get()) go->transform()->SetPosition(at->position());
    go->SetActive(true);
    // The spread is added before scaling by the force. With direction (0, -1, 0) and force 2, x
    // falls between -1 and 1, z between -0.5 and 0.5, and y is exactly -2.
    const float a = eng::Random::Float(-0.5f, 0.5f);
    const float b = eng::Random::Float(-0.25f, 0.25f);
    item->Spawn(
        {(spawnDirection.x + a) * spawnForce, spawnDirection.y * spawnForce, (spawnDirection.z + b) * spawnForce},
        false);
}

void Self::PipeSpawn() {
    _counter = 0;
    TransitionFx();
    // Called by name, so the string must match the method registered below. This drop does not
    // look at maxPickables.
    Invoke("SpawnPickable", SHAKE_TIME);
}

// Shakes the section at _counter and lets its tween call this again for the next one. With no
// sections just the rumble plays.
void Self::TransitionFx() {
    const int n = static_cast<int>(pipeParts.size());
    if (_counter < n) {
        eng::GameObject* part = pipeParts[static_cast<std::size_t>(_counter)].Get();
        if (eng::Transform* t = part ? part->transform() : nullptr) {
            eng::Tweens::ShakeRotation(t, _duration, eng::Vec3{0, 0, 2.666f}, 10, 90.0f, true);
            // The last section shakes 0.2 s longer and has no OnComplete, which ends the cascade.
            if (_counter == n - 1) {
                eng::Tweens::ShakePosition(t, _duration + 0.2f, eng::Vec3{0.3f, 0.25f, 0}, 10, 90.0f, false, true);
            } else {
                // The tween may finish after the pipe is destroyed, so the callback goes through a
                // ref.
                eng::Ref<Self> self(this);
                eng::Tweens::ShakePosition(t, _duration, eng::Vec3{0.2f, 0.1f, 0}, 10, 90.0f, false, true)
                    .OnComplete([self] {
                        if (Self* s = self.Get()) {
                            s->_counter += 1;
                            s->TransitionFx();
                        }
                    });
            }
        } else if (_counter < n - 1) {
            // A missing section still hands the shake on, so the sections after it shake.
            _counter += 1;
            // Returns straight after the nested call, so a skipped section adds no rumble of its
            // own.
            TransitionFx();
            return;
        }
    }
    AudioManager::PlayEvent(SFX_TUBE, transform()->position());
}

// With several items lacking it drops one per round, about 1.2 + 1 = 2.2 s apart. The pointer is
// fetched anew after each wait, and the loop ends when the pipe is gone.
eng::Routine Self::Supply() {
    eng::Ref<Self> self(this);
    while (Self* s = self.Get()) {
        // Pruning must come before the size test, or destroyed items would still fill their places
        // and nothing would be replaced.
        std::erase_if(s->pickablesSpawned, [](const eng::Ref<PickableItem>& p) { return p == nullptr; });
        if (static_cast<int>(s->pickablesSpawned.size()) < s->maxPickables) {
            s->_counter = 0;
            s->TransitionFx();
            co_await Game::WaitForSecondsWithPause(SHAKE_TIME);
            if (!(s = self.Get())) co_return;
            s->SpawnPickable();
            AudioManager::PlayEvent(SFX_FALL, s->transform()->position());
        }
        co_await Game::WaitForSecondsWithPause(1.0f);
    }
}

static const auto kReg = eng::Register<Self, eng::Component>("PickableSpawner_YellowPipe")
                             .Field("pickableToSpawn", &Self::pickableToSpawn)
                             .Field("maxPickables", &Self::maxPickables)
                             .Field("spawnPoint", &Self::spawnPoint)
                             .Field("spawnDirection", &Self::spawnDirection)
                             .Field("spawnForce", &Self::spawnForce)
                             .Field("pipeParts", &Self::pipeParts)
                             .Method("SpawnPickable", &Self::SpawnPickable)
                             .Method("PipeSpawn", &Self::PipeSpawn)
                             .Method("TransitionFx", &Self::TransitionFx);

}  // namespace zot
