/*
 * Writes the three components with std::to_chars, which ignores the locale, so the decimal point
 * can't turn into a comma and blur the separators.
 */
#include "engine/core/math/VectorText.h"

#include <charconv>

#include "engine/core/math/Vector.h"

namespace eng {
namespace {

void Append(std::string& out, float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

}  // namespace

std::string ToText(const Vec3& v) {
    std::string out = "(";
    Append(out, v.x);
    out += ", ";
    Append(out, v.y);
    out += ", ";
    Append(out, v.z);
    out += ')';
    return out;
}

}  // namespace eng
