// The random effect spawner.
#include "game/fx/SpawnerFX.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/pools/PoolManager.h"
#include "game/pools/TimePoolable.h"

namespace zot {

// Start caches the box collider, turns it into world-space corners and starts an endless routine
// that spawns and then waits. With no collider or no templates the routine never begins. SpawnOne
// picks a template and asks the pool for it, then places it between min_ and max_, so ComputeBox
// has to run before those corners mean anything.
void SpawnerFX::Start() {
    box_ = GetComponent<eng::BoxCollider>();
    if (!box_) return;
    ComputeBox();
    if (templatePaths.empty()) {
        eng::Log::Warning("SpawnerFX: no templates to spawn", this);
        return;
    }
    StartRoutine(Spawning());
}

void SpawnerFX::ComputeBox() {
    eng::BoxCollider* b = box_.Get();
    if (!b) return;
    // A size of 4 around a centre at 10 gives corners at 8 and 12 on that axis.
    const eng::Vec3 centre = transform()->position() + b->center();
    const eng::Vec3 half = b->size() * 0.5f;
    min_ = centre - half;
    max_ = centre + half;
}

eng::Component* SpawnerFX::SpawnOne() {
    // Must come before the position is drawn; with updatePosition off, the corners computed in
    // Start stay in use.
    if (updatePosition) ComputeBox();
    if (templatePaths.empty()) return nullptr;
    PoolManager* pools = PoolManager::instance();
    const std::string& path = templatePaths[std::size_t(eng::Random::Int(0, int(templatePaths.size())))];
    TimePoolable* fx = pools ? pools->Get<TimePoolable>(path) : nullptr;
    if (!fx) return nullptr;
    fx->transform()->SetPosition(
        {eng::Random::Float(min_.x, max_.x), eng::Random::Float(min_.y, max_.y), eng::Random::Float(min_.z, max_.z)});
    return fx;
}

eng::Routine SpawnerFX::Spawning() {
    for (;;) {
        SpawnOne();
        // The wait follows the spawn, so the first effect appears at once, and each pass draws a
        // new interval.
        co_await eng::Seconds(eng::Random::Float(freq.x, freq.y));
    }
}

static const auto kRegSpawnerFX = eng::Register<SpawnerFX, eng::Component>("SpawnerFX")
                                      .Field("templatePaths", &SpawnerFX::templatePaths)
                                      .Field("freq", &SpawnerFX::freq)
                                      .Field("updatePosition", &SpawnerFX::updatePosition);

}  // namespace zot
