// A box or an upright cylinder that carves the navigation mesh while enabled. Changes are applied in the
// next navigation pass; moving the object further than moveThreshold carves again at the new place.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace eng {

class NavObstacle : public Component {
public:
    enum class Shape { Box, Cylinder };

    Shape shape = Shape::Box;
    Vec3 center{0, 0, 0};  // local space
    Vec3 size{1, 1, 1};    // box size; cylinder: x is the diameter, y the height
    bool carve = true;
    float moveThreshold = 0.1f;
    Vec3 velocity{0, 0, 0};  // kept for callers; the crowd does not read it

    bool isCarving() const { return ref_ != 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavRuntime;
    std::uint32_t ref_ = 0;  // tile-cache obstacle while carving
    Vec3 carvedAt_{0, 0, 0};
    Vec3 carvedSize_{0, 0, 0};
    Shape carvedShape_ = Shape::Box;
};

}  // namespace eng
