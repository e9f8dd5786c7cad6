// Axis-aligned 3D boxes (centre and half-size): renderer culling, collider extents, camera limits.
#pragma once

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector.h"

namespace eng {

struct Bounds {
    Vec3 center;
    Vec3 extents;

    constexpr Bounds() = default;
    // Takes the full size, like the editor shows it; extents are half of it.
    constexpr Bounds(const Vec3& center_, const Vec3& size) : center(center_), extents(size * 0.5f) {}

    constexpr Vec3 size() const { return extents * 2.0f; }
    constexpr Vec3 min() const { return center - extents; }
    constexpr Vec3 max() const { return center + extents; }
    constexpr void SetSize(const Vec3& s) { extents = s * 0.5f; }
    constexpr void SetMinMax(const Vec3& mn, const Vec3& mx) {
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }

    constexpr void Encapsulate(const Vec3& p) { SetMinMax(Vec3::Min(min(), p), Vec3::Max(max(), p)); }
    constexpr void Encapsulate(const Bounds& b) {
        Encapsulate(b.center - b.extents);
        Encapsulate(b.center + b.extents);
    }
    // Grows the full size by `amount` on each axis.
    constexpr void Expand(float amount) { extents += Vec3{amount, amount, amount} * 0.5f; }
    constexpr void Expand(const Vec3& amount) { extents += amount * 0.5f; }

    // Faces count as inside.
    constexpr bool Contains(const Vec3& p) const {
        Vec3 mn = min(), mx = max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
    }
    // Touching boxes intersect.
    constexpr bool Intersects(const Bounds& o) const {
        Vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    // The point itself when inside, otherwise the nearest point on the surface.
    constexpr Vec3 ClosestPoint(const Vec3& p) const {
        Vec3 mn = min(), mx = max();
        return {Mathf::Clamp(p.x, mn.x, mx.x), Mathf::Clamp(p.y, mn.y, mx.y), Mathf::Clamp(p.z, mn.z, mx.z)};
    }
    constexpr float SqrDistance(const Vec3& p) const { return (ClosestPoint(p) - p).SqrLength(); }

    // Slab test. A hit gives the distance along the ray to the entry point; a ray starting inside hits at
    // distance 0. Boxes entirely behind the origin miss.
    bool IntersectRay(const Ray& ray, float& distance) const {
        float tMin = 0.0f, tMax = Mathf::Infinity;
        Vec3 mn = min(), mx = max();
        for (int i = 0; i < 3; ++i) {
            float o = ray.origin[i], d = ray.direction[i];
            if (std::fabs(d) < 1e-12f) {
                if (o < mn[i] || o > mx[i]) {
                    distance = 0.0f;
                    return false;
                }
                continue;
            }
            float t0 = (mn[i] - o) / d, t1 = (mx[i] - o) / d;
            if (t0 > t1) {
                float t = t0;
                t0 = t1;
                t1 = t;
            }
            tMin = Mathf::Max(tMin, t0);
            tMax = Mathf::Min(tMax, t1);
            if (tMin > tMax) {
                distance = 0.0f;
                return false;
            }
        }
        distance = tMin;
        return true;
    }
    bool IntersectRay(const Ray& ray) const {
        float d;
        return IntersectRay(ray, d);
    }

    constexpr bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
    constexpr bool operator!=(const Bounds& o) const { return !(*this == o); }
};

}  // namespace eng
