/*
 * Passes a hit on the ropes to the linked RingRope, which does the moving; without one the call
 * does nothing.
 */
#include "game/props/ring/RingBarrier.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/props/ring/RingRope.h"

namespace zot {

void RingBarrier::Bounce(const eng::Vec3& pos, const eng::Vec3& dir) {
    if (RingRope* r = rope.Get()) r->Bounce(pos, dir);
}

static const auto kReg = eng::Register<RingBarrier, eng::Component>("RingBarrier").Field("rope", &RingBarrier::rope);

}  // namespace zot
