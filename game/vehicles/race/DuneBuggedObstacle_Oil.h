// An oil patch on the track (a trigger volume, with the rough ground's fields): a buggy steering through
// it is spun round, a human's pad rumbles, and every wheel sprays oil by the buggy's speed.
#pragma once

#include "engine/core/Object.h"
#include "game/vehicles/race/DuneBuggedGroundMaterial.h"

namespace eng {
class ParticleSystem;
}

namespace zot {

class DuneBuggedObstacle_Oil : public DuneBuggedGroundMaterial {
public:
    static constexpr float kSpin = 12500.0f;

    void OnTriggerEnter(eng::Collider*) override {}
    void OnTriggerExit(eng::Collider*) override {}
    void OnTriggerStay(eng::Collider* other) override;

    // How many drops each wheel sprays at `speed` (units per second): from the wheel, and on the ground.
    static int SprayCount(float speed) { return static_cast<int>(speed) / 20; }
    static int GroundSprayCount(float speed) { return static_cast<int>(speed) / 50; }

private:
    eng::Ref<eng::ParticleSystem> spray_, ground_;  // the scene's "OilParticle" and "OilParticle_Ground"
    bool looked_ = false;
};

}  // namespace zot
