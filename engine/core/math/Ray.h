// Rays and planes: the pieces of picking, camera projection and simple intersection code.
#pragma once

#include <cmath>

#include "engine/core/math/Vector.h"

namespace eng {

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward();  // kept unit length

    constexpr Ray() = default;
    Ray(const Vec3& origin_, const Vec3& direction_) : origin(origin_), direction(direction_.Normalized()) {}

    constexpr Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Points p with Dot(normal, p) + distance == 0; normal kept unit length.
struct Plane {
    Vec3 normal = Vec3::up();
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(const Vec3& normal_, const Vec3& point) : normal(normal_.Normalized()), distance(-Vec3::Dot(normal, point)) {}
    Plane(const Vec3& normal_, float distance_) : normal(normal_.Normalized()), distance(distance_) {}
    Plane(const Vec3& a, const Vec3& b, const Vec3& c)
        : normal(Vec3::Cross(b - a, c - a).Normalized()), distance(-Vec3::Dot(normal, a)) {}

    constexpr float GetDistanceToPoint(const Vec3& p) const { return Vec3::Dot(normal, p) + distance; }
    constexpr bool GetSide(const Vec3& p) const { return GetDistanceToPoint(p) > 0.0f; }
    constexpr Vec3 ClosestPointOnPlane(const Vec3& p) const { return p - normal * GetDistanceToPoint(p); }
    constexpr Plane flipped() const {
        Plane f;
        f.normal = -normal;
        f.distance = -distance;
        return f;
    }

    // Distance along the ray to the plane. False when the ray is parallel (enter = 0) or the plane lies
    // behind the origin (enter is then the negative distance, as callers sometimes still want it).
    bool Raycast(const Ray& ray, float& enter) const {
        float denom = Vec3::Dot(ray.direction, normal);
        float num = -Vec3::Dot(ray.origin, normal) - distance;
        if (std::fabs(denom) < 1e-12f) {
            enter = 0.0f;
            return false;
        }
        enter = num / denom;
        return enter > 0.0f;
    }
};

}  // namespace eng
