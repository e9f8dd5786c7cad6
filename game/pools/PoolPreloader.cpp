// The preloader: the first one survives scene loads and records its children by name.
#include "game/pools/PoolPreloader.h"

#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace zot {
namespace {
const bool kReset = (eng::Statics::Register([] { PoolPreloader::ResetStatics(); }), true);
}

void PoolPreloader::ResetStatics() {
    instance_ = nullptr;
    preloadedObjects_.clear();
}

eng::GameObject* PoolPreloader::Load(std::string_view objectName) {
    auto it = preloadedObjects_.find(objectName);
    return it == preloadedObjects_.end() ? nullptr : it->second.Get();
}

void PoolPreloader::Awake() {
    if (PoolPreloader* other = instance_.Get(); other && other != this) {
        eng::Destroy(gameObject());
        return;
    }
    instance_ = this;
    eng::KeepAcrossLoads(gameObject());
    // A later child of the same name replaces an earlier one.
    for (eng::Transform* child : transform()->children())
        preloadedObjects_[child->gameObject()->name()] = child->gameObject();
}

static const auto kRegPoolPreloader = eng::Register<PoolPreloader, eng::Component>("PoolPreloader");

}  // namespace zot
