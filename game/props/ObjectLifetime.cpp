// Destruction on request or on a pause-aware timer, survival across loads and the move to the root.
#include "game/props/ObjectLifetime.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/Game.h"

namespace zot {

// ---- GODestroyer

void GODestroyer::DestroyGO() { eng::Destroy(gameObject()); }

// ---- SelfDestruction

namespace {

// Holds a Ref through the wait, because something else may destroy the object before the time is
// up; Get then yields null and nothing is left to do.
eng::Routine DestroyAfter(eng::Ref<eng::GameObject> target, float seconds) {
    co_await Game::WaitForSecondsWithPause(seconds);
    if (eng::GameObject* go = target.Get()) eng::Destroy(go);
}

}  // namespace

void SelfDestruction::Start() {
    // With a game controller the pause-aware wait runs as the controller's routine. Without one
    // the engine's own delayed destroy takes over, and the return keeps the two from both being
    // scheduled.
    if (Game::exists())
        if (Game* g = Game::instance()) {
            g->StartRoutine(DestroyAfter(eng::Ref<eng::GameObject>(gameObject()), timer));
            return;
        }
    eng::Destroy(gameObject(), timer);
}

// ---- Hierarchy

void DontMakeMeDestroyOnload::Awake() { eng::KeepAcrossLoads(gameObject()); }

void PutOnRootOnAwake::Awake() { transform()->SetParent(nullptr, true); }

// ---- Registration

static const auto kRegGODestroyer =
    eng::Register<GODestroyer, eng::Component>("GODestroyer").Method("DestroyGO", &GODestroyer::DestroyGO);
// A timer left at its default of 0 asks for destruction with no delay beyond what the chosen path
// itself takes.
static const auto kRegSelfDestruction =
    eng::Register<SelfDestruction, eng::Component>("SelfDestruction").Field("timer", &SelfDestruction::timer);
static const auto kRegKeep = eng::Register<DontMakeMeDestroyOnload, eng::Component>("DontMakeMeDestroyOnload");
static const auto kRegToRoot = eng::Register<PutOnRootOnAwake, eng::Component>("PutOnRootOnAwake");

}  // namespace zot
