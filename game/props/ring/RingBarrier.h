// The collider side of a ring rope: what a charge that runs into the ropes tells, so that the rope shows
// the impact.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace zot {

class RingRope;

class RingBarrier : public eng::Component {
public:
    eng::Ref<RingRope> rope;  // may be none: the barrier then stops the charge and nothing swings

    void Bounce(const eng::Vec3& pos, const eng::Vec3& dir);
};

}  // namespace zot
