// Engine-internal: the world-wide physics settings (gravity, layer names, collision matrix) shared by
// the 3D and 2D worlds, with their fresh-run values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/math/Vector.h"

namespace eng::physics_detail {

struct PhysicsSettings {
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    std::array<std::string, 32> layerNames;
    std::array<std::uint32_t, 32> matrix;  // bit b of row a: layers a and b collide
};

PhysicsSettings& Settings();
void ResetSettings();
bool GetLayerCollisionBits(int a, int b);

}  // namespace eng::physics_detail
