// A level-building aid for navigation obstacles drawn in the sheared view: in play it only hides its
// marker renderer; a level editor calls ShapeForEditing to keep the obstacle's parent rotated and
// squashed the way the sheared ground needs it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/Vector.h"

namespace zot {

class NavMeshObstacleScaler : public eng::Component {
public:
    static constexpr eng::Vec3 kParentEuler{0.0f, 31.36f, 0.0f};
    static constexpr eng::Vec3 kParentScale{1.0f, 1.0f, 0.375f};
    static constexpr eng::Vec3 kOwnEuler{0.0f, -58.514f, 0.0f};

    static eng::Quat parentRotation() { return eng::Quat::Euler(kParentEuler); }
    static eng::Quat ownRotation() { return eng::Quat::Euler(kOwnEuler); }

    // Edit-time shaping: the parent's local rotation and scale, our own local position zero and our
    // local rotation. We have no editor play mode, so nothing calls it every frame.
    void ShapeForEditing();

    void Start() override;
};

}  // namespace zot
