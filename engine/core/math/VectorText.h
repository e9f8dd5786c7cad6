// Vectors as text for log lines and object names: "(x, y, z)", each number in the shortest form that
// reads back as the same float ("1.5", "-0.25", "1e-07", "inf").
#pragma once

#include <string>

namespace eng {

struct Vec3;

std::string ToText(const Vec3& v);

}  // namespace eng
