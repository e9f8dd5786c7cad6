// 2, 3 and 4 component float vectors. World axes are left-handed: x right, y up, z into the screen.
// `==` is approximate (squared distance below 1e-10) and a vector of length <= 1e-5 normalises to zero,
// because gameplay code compares positions straight after arithmetic and normalises near-zero inputs.
#pragma once

#include <cmath>

#include "engine/core/math/Mathf.h"

namespace eng {

namespace detail {
// Limit on squared distance, so two vectors compare equal when they are less than about 1e-5
// apart. Between neighbouring floats above 128 the gap is already wider than that, so out there a
// coordinate has to match exactly.
inline constexpr float kVecEqualSqr = 1e-10f;
inline constexpr float kNormalizeMin = 1e-5f;
}  // namespace detail

// Declared ahead because the narrowing constructors take the next larger vector by reference;
// their bodies follow once all three structs are complete.
struct Vec3;
struct Vec4;

struct Vec2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z (explicit: losing depth silently is a classic bug).
    constexpr explicit Vec2(const Vec3& v);

    static constexpr Vec2 zero() { return {0, 0}; }
    static constexpr Vec2 one() { return {1, 1}; }
    static constexpr Vec2 up() { return {0, 1}; }
    static constexpr Vec2 down() { return {0, -1}; }
    static constexpr Vec2 left() { return {-1, 0}; }
    static constexpr Vec2 right() { return {1, 0}; }

    // Index 0 is x and every other value selects y, with no range check, so callers keep i to 0 or
    // 1.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Divides without a zero check: a zero s gives infinities or NaN. Normalized and MoveTowards
    // test the length before they get here.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vec2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    // Because of the tolerance this is not transitive: a == b and b == c can hold while a != c.
    // That rules it out as the equality of a hash or sort key. A vector with a NaN component is
    // unequal even to itself.
    constexpr bool operator==(Vec2 o) const { return (*this - o).SqrLength() < detail::kVecEqualSqr; }
    constexpr bool operator!=(Vec2 o) const { return !(*this == o); }

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    // (3, 4) has length 5 and becomes (0.6, 0.8). A NaN length fails the comparison too and gives
    // zero, so callers that need a direction must handle a zero result.
    Vec2 Normalized() const {
        float l = Length();
        return l > detail::kNormalizeMin ? *this / l : zero();
    }
    void Normalize() { *this = Normalized(); }
    void Set(float x_, float y_) {
        x = x_;
        y = y_;
    }

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // z of the 3D cross product: positive when b is counter-clockwise from a.
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t is held to 0..1, so the result stays between a and b; use LerpUnclamped to extrapolate.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // At t = 1 the sum a + (b - a) can differ from b by rounding, so don't rely on hitting b bit
    // for bit.
    static constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    // Steps at most maxDelta along the straight line and lands exactly on the target once it is
    // within reach. From (0, 0) to (3, 4) with maxDelta 2, the distance is 5 and the result is
    // (1.2, 1.6).
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
        Vec2 d = target - current;
        float l = d.Length();
        // The zero test matters when maxDelta is negative: the first test then fails for
        // coincident points, and the division below would be 0 / 0.
        if (l <= maxDelta || l == 0.0f) return target;
        return current + d / l * maxDelta;
    }
    // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2). Max
    // works the same way, which makes the pair fit for growing bounds.
    static constexpr Vec2 Min(Vec2 a, Vec2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vec2 Max(Vec2 a, Vec2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // Compares squares, so the root is taken only when the vector has to shrink. (6, 8) limited to
    // 5 is scaled by 5 / 10 to (3, 4). An infinite limit squares to infinity and leaves a finite v
    // unchanged.
    static Vec2 ClampMagnitude(Vec2 v, float maxLength) {
        float s = v.SqrLength();
        return s > maxLength * maxLength ? v * (maxLength / std::sqrt(s)) : v;
    }
    // The normal must have unit length. (1, -1) off (0, 1) gives (1, 1), but a normal of (0, 2)
    // would give (1, 7).
    static constexpr Vec2 Reflect(Vec2 dir, Vec2 normal) { return dir - normal * (2.0f * Dot(dir, normal)); }
    // A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
    static constexpr Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
    // Unsigned angle in degrees, 0..180; 0 when either vector is (near) zero.
    static float Angle(Vec2 from, Vec2 to) {
        // One root of the product replaces two separate lengths. The cutoff below therefore
        // applies to the product of both lengths, not to each vector alone.
        float d = std::sqrt(from.SqrLength() * to.SqrLength());
        if (d < 1e-15f) return 0.0f;
        // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN;
        // the clamp prevents that.
        return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Positive when `to` is counter-clockwise from `from`.
    static float SignedAngle(Vec2 from, Vec2 to) { return Angle(from, to) * Mathf::Sign(Cross(from, to)); }
    static Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float dt);
};

struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vec3() = default;
    // Leaving out z places the point in the z = 0 plane, so Vec3(1, 2) is (1, 2, 0).
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}
    constexpr explicit Vec3(const Vec4& v);

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }

    constexpr Vec2 xy() const { return {x, y}; }
    // Ground-plane view: z lands in the result's y, so (1, 2, 3) gives (1, 3).
    constexpr Vec2 xz() const { return {x, z}; }

    // 0 is x, 1 is y, and any other index selects z without a range check.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(const Vec3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vec3& operator-=(const Vec3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vec3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    // The tolerance is on the whole distance, not per component, so small differences on several
    // axes add up.
    constexpr bool operator==(const Vec3& o) const { return (*this - o).SqrLength() < detail::kVecEqualSqr; }
    constexpr bool operator!=(const Vec3& o) const { return !(*this == o); }

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vec3 Normalized() const {
        float l = Length();
        return l > detail::kNormalizeMin ? *this / l : zero();
    }
    void Normalize() { *this = Normalized(); }
    void Set(float x_, float y_, float z_) {
        x = x_;
        y = y_;
        z = z_;
    }

    static constexpr float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross(right, up) = forward in our left-handed axes (the formula is the usual one).
    static constexpr Vec3 Cross(const Vec3& a, const Vec3& b) {
        // Swapping the arguments flips the sign, and parallel inputs give zero. The result has
        // unit length only for perpendicular unit inputs, so normalise it before using it as a
        // direction.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 Scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vec3& a, const Vec3& b) { return (a - b).Length(); }
    static constexpr Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
    // Same stepping rule as the Vec2 version: it ends exactly on the target, so a loop may test
    // for arrival.
    static Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
        Vec3 d = target - current;
        float l = d.Length();
        if (l <= maxDelta || l == 0.0f) return target;
        return current + d / l * maxDelta;
    }
    static constexpr Vec3 Min(const Vec3& a, const Vec3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vec3 Max(const Vec3& a, const Vec3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
        float s = v.SqrLength();
        return s > maxLength * maxLength ? v * (maxLength / std::sqrt(s)) : v;
    }
    // Projection of v on the line of `onNormal`; zero when onNormal is (near) zero.
    static constexpr Vec3 Project(const Vec3& v, const Vec3& onNormal) {
        float s = Dot(onNormal, onNormal);
        // Dividing by the squared length means onNormal needn't be normalised: (3, 4, 0) on (2, 0,
        // 0) gives 6 / 4 = 1.5 times (2, 0, 0), which is (3, 0, 0).
        return s < 1e-15f ? zero() : onNormal * (Dot(v, onNormal) / s);
    }
    // Removes the part of v along the normal, which may have any length. A near-zero normal
    // projects to zero, so v comes back unchanged.
    static constexpr Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) { return v - Project(v, planeNormal); }
    static constexpr Vec3 Reflect(const Vec3& dir, const Vec3& normal) {
        return dir - normal * (2.0f * Dot(dir, normal));
    }
    // Unsigned angle in degrees, 0..180; 0 when either vector is (near) zero.
    static float Angle(const Vec3& from, const Vec3& to) {
        float d = std::sqrt(from.SqrLength() * to.SqrLength());
        if (d < 1e-15f) return 0.0f;
        return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle from `from` to `to` seen around `axis`: positive when the turn is clockwise looking along
    // the axis (the same sense Quat::AngleAxis turns).
    static float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
        // The axis only chooses the sign; the size is the full angle between the vectors, not the
        // angle after flattening them onto the plane across the axis. Forward to right around up
        // gives +90, because Cross(forward, right) is up.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float maxSpeed,
                           float dt);
    // Without a speed limit. The fifth argument here is dt, whereas in the longer overload it is
    // maxSpeed. The infinite limit passes through ClampMagnitude without shortening the offset.
    static Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt) {
        return SmoothDamp(current, target, velocity, smoothTime, Mathf::Infinity, dt);
    }
};

struct Vec4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;

    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // w defaults to 0, so a homogeneous point needs w passed as 1.
    constexpr explicit Vec4(const Vec3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}

    static constexpr Vec4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vec4 one() { return {1, 1, 1, 1}; }

    // Drops w without dividing by it; a perspective divide is up to the caller.
    constexpr Vec3 xyz() const { return {x, y, z}; }

    // 0, 1 and 2 are x, y and z; any other index selects w without a range check.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    constexpr Vec4 operator+(const Vec4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vec4 operator-(const Vec4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vec4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vec4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr Vec4& operator+=(const Vec4& o) {
        *this = *this + o;
        return *this;
    }
    constexpr Vec4& operator-=(const Vec4& o) {
        *this = *this - o;
        return *this;
    }
    constexpr Vec4& operator*=(float s) {
        *this = *this * s;
        return *this;
    }
    constexpr Vec4& operator/=(float s) {
        *this = *this / s;
        return *this;
    }
    // w takes part like the other components, so equal xyz with different w is not equal.
    constexpr bool operator==(const Vec4& o) const { return (*this - o).SqrLength() < detail::kVecEqualSqr; }
    constexpr bool operator!=(const Vec4& o) const { return !(*this == o); }

    constexpr float SqrLength() const { return x * x + y * y + z * z + w * w; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vec4 Normalized() const {
        float l = Length();
        return l > detail::kNormalizeMin ? *this / l : zero();
    }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(const Vec4& a, const Vec4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vec4 Scale(const Vec4& a, const Vec4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static float Distance(const Vec4& a, const Vec4& b) { return (a - b).Length(); }
    static constexpr Vec4 Lerp(const Vec4& a, const Vec4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vec4 LerpUnclamped(const Vec4& a, const Vec4& b, float t) { return a + (b - a) * t; }
    // Distance is measured over all four components, so a change in w uses up part of maxDelta.
    static Vec4 MoveTowards(const Vec4& current, const Vec4& target, float maxDelta) {
        Vec4 d = target - current;
        float l = d.Length();
        if (l <= maxDelta || l == 0.0f) return target;
        return current + d / l * maxDelta;
    }
    static constexpr Vec4 Min(const Vec4& a, const Vec4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vec4 Max(const Vec4& a, const Vec4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
};

// Placed here because reading v.x needs the complete type. As constexpr functions these are
// implicitly inline, so the header can be included in many sources.
constexpr Vec2::Vec2(const Vec3& v) : x(v.x), y(v.y) {}
constexpr Vec3::Vec3(const Vec4& v) : x(v.x), y(v.y), z(v.z) {}

// Free functions allow the scalar on the left, as in 2.0f * v, which a member operator cannot.
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr Vec3 operator*(float s, const Vec3& v) { return v * s; }
constexpr Vec4 operator*(float s, const Vec4& v) { return v * s; }

// Explicit conversions by name, for code that reads better than a cast.
constexpr Vec3 ToVec3(Vec2 v, float z = 0.0f) { return Vec3(v, z); }
constexpr Vec2 ToVec2(const Vec3& v) { return Vec2(v); }

// Runs the Vec3 version with z at 0 in position, target and velocity, so z stays 0 and dropping it
// loses nothing. The velocity is copied in and back out because the caller must keep it between
// calls.
inline Vec2 Vec2::SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float dt) {
    Vec3 v(velocity);
    Vec3 r = Vec3::SmoothDamp(Vec3(current), Vec3(target), v, smoothTime, maxSpeed, dt);
    velocity = Vec2(v);
    return Vec2(r);
}

// Vector form of the critically damped spring: the speed limit applies to the whole vector.
inline Vec3 Vec3::SmoothDamp(const Vec3& current, const Vec3& targetIn, Vec3& velocity, float smoothTime,
                             float maxSpeed, float dt) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    // With no time passed the velocity is left alone, and the division by dt further down is never
    // reached.
    if (dt <= 0.0f) return current;
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float ex = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Speed is limited by shortening the offset: at maxSpeed 10 and smoothTime 0.5 the spring sees
    // at most 5 units of distance.
    Vec3 change = ClampMagnitude(current - targetIn, maxSpeed * smoothTime);
    // The spring runs towards this nearer point when the offset was shortened; targetIn keeps the
    // real goal for the overshoot test.
    Vec3 target = current - change;
    // Must be computed before velocity is overwritten, since both the new velocity and the output
    // depend on the old one.
    Vec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * ex;
    // From 0 to 10 at rest with the values above, change is -10 and temp is -4, so the output is
    // 10 - 14 * 0.670, about 0.62, and the velocity about 10.7.
    Vec3 output = target + (change + temp) * ex;
    // Never overshoot the goal.
    if (Dot(targetIn - current, output - targetIn) > 0.0f) {
        // The dot product is positive when the step has passed the goal as seen from the start.
        // Snapping onto it also makes the velocity below zero, so the next call starts at rest.
        output = targetIn;
        velocity = (output - targetIn) / dt;
    }
    return output;
}

}  // namespace eng
