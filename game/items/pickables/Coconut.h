// The island boss's coconut: a throw only lets it fall, and it breaks when it lands near the ground.
#pragma once

#include "engine/core/math/Vector.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {

namespace LVL_ISLEBOSS {

class Coconut : public PickableItem {
public:
    static constexpr float kBreakBelow = 2.0f;

    void Throw(const eng::Vec3& force) override;
    void OnGround(eng::Collider* collider) override;
};

}  // namespace LVL_ISLEBOSS

}  // namespace zot
