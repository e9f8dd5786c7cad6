// The pool manager's single instance on "_POOL".
#include "game/pools/PoolManager.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace zot {

PoolManager* PoolManager::instance() {
    if (PoolManager* m = instance_.Get()) return m;
    eng::GameObject* go = eng::World::FindByName("_POOL");
    if (!go) {
        if (eng::World::IsUnloading() || eng::World::IsQuitting()) return nullptr;
        go = eng::GameObject::Create("_POOL");
    }
    PoolManager* m = go->GetComponent<PoolManager>();
    // An object of that name without a manager gets one rather than leaving every caller empty-handed.
    if (!m) m = go->AddComponent<PoolManager>();
    instance_ = m;
    return m;
}

void PoolManager::Awake() {
    if (instance_ == nullptr) instance_ = this;
}

void PoolManager::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

static const auto kRegPoolManager = eng::Register<PoolManager, eng::Component>("PoolManager");

}  // namespace zot
