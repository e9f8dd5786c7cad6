// Scatters pooled effects at random points of its box collider (bubbles in a pond, sparks around a
// wreck) at random intervals, for as long as its object is active. Without a box collider it stays idle.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class BoxCollider;
}

namespace zot {

class SpawnerFX : public eng::Component {
public:
    std::vector<std::string> templatePaths;  // pool resource paths, one chosen at random per spawn
    eng::Vec2 freq{1, 1};                    // seconds between spawns: minimum, maximum
    bool updatePosition = false;             // follow the object when it moves

    void Start() override;

    // The box in world space: minimum and maximum corners.
    const eng::Vec3& boxMin() const { return min_; }
    const eng::Vec3& boxMax() const { return max_; }
    // One spawn now; the effect, or none when the pool could not give one.
    eng::Component* SpawnOne();

private:
    void ComputeBox();
    eng::Routine Spawning();

    eng::Ref<eng::BoxCollider> box_;
    eng::Vec3 min_{0, 0, 0}, max_{0, 0, 0};
};

}  // namespace zot
