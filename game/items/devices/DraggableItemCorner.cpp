/*
 * Compares a point ahead of the corner with the nav mesh point found for it.
 */
#include "game/items/devices/DraggableItemCorner.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/core/Utils.h"

namespace zot {

bool DraggableItemCorner::Raycast(const eng::Vec3& moveVector) {
    _dot = eng::Vec3::Dot(moveVector, baseVector.Normalized());
    if (_dot <= 0.0f) return false;
    // The length of baseVector counts: (0.5, 0, 0) with len 2 looks one unit ahead.
    const eng::Vec3 probe = transform()->position() + baseVector * len;
    const eng::Vec3 ground = Utils::GetNavMeshPoint(probe, 10.0f);
    const float flat = std::hypot(ground.x - probe.x, ground.z - probe.z);
    // A mesh point more than 0.01 aside means the probe hangs over an edge; up to 1 unit of height
    // is allowed.
    return std::fabs(ground.y - probe.y) > 1.0f || flat > 0.01f;
}

static const auto kReg = eng::Register<DraggableItemCorner, eng::Component>("DraggableItemCorner")
                             .Field("baseVector", &DraggableItemCorner::baseVector)
                             .Field("len", &DraggableItemCorner::len);

}  // namespace zot
