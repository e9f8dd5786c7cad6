// Rotations as unit quaternions. Angles are degrees; Euler angles turn about z first, then x, then y
// (all about the fixed world axes), and read back normalised to 0..360. Positive angles turn clockwise
// when looking along the axis, so AngleAxis(90, up) takes forward (+z) to right (+x).
#pragma once

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector.h"

namespace eng {

struct Quat {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat identity() { return {0, 0, 0, 1}; }

    static Quat AngleAxis(float degrees, const Vec3& axis) {
        Vec3 n = axis.Normalized();
        if (n.SqrLength() == 0.0f) return identity();
        double h = static_cast<double>(degrees) * (Mathf::PI / 180.0) * 0.5;
        float s = static_cast<float>(std::sin(h));
        return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(h))};
    }

    // z, then x, then y, about the world axes: q = y * x * z.
    static Quat Euler(float xDeg, float yDeg, float zDeg) {
        return AngleAxis(yDeg, Vec3::up()) * AngleAxis(xDeg, Vec3::right()) * AngleAxis(zDeg, Vec3::forward());
    }
    static Quat Euler(const Vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

    // The Euler angles that rebuild this rotation, each in [0, 360). At the x = ±90 lock z reads as 0.
    Vec3 eulerAngles() const;
    void SetEulerAngles(const Vec3& degrees) { *this = Euler(degrees); }

    // Rotation whose +z looks along `forward` and whose +y is as close to `up` as it can be. A zero
    // forward gives identity; a forward parallel to up turns the shortest way from +z.
    static Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3::up());

    static Quat FromToRotation(const Vec3& from, const Vec3& to);

    static constexpr float Dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // Angle in degrees between two rotations, 0..180.
    static float Angle(const Quat& a, const Quat& b) {
        float d = std::fabs(Dot(a, b));
        if (d > 1.0f - 1e-6f) return 0.0f;
        return 2.0f * std::acos(Mathf::Min(d, 1.0f)) * Mathf::Rad2Deg;
    }

    static Quat Inverse(const Quat& q) {
        float n = Dot(q, q);
        if (n < 1e-20f) return identity();
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }

    Quat Normalized() const {
        float n = std::sqrt(Dot(*this, *this));
        if (n < 1e-10f) return identity();
        return {x / n, y / n, z / n, w / n};
    }
    void Normalize() { *this = Normalized(); }

    // Normalised lerp along the shorter arc; cheaper than Slerp and fine for small steps.
    static Quat Nlerp(const Quat& a, const Quat& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quat Lerp(const Quat& a, const Quat& b, float t) { return Nlerp(a, b, t); }
    static Quat LerpUnclamped(const Quat& a, const Quat& b, float t) {
        float s = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
        Quat r{a.x + (b.x * s - a.x) * t, a.y + (b.y * s - a.y) * t, a.z + (b.z * s - a.z) * t,
               a.w + (b.w * s - a.w) * t};
        return r.Normalized();
    }

    static Quat Slerp(const Quat& a, const Quat& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);

    // Turns `from` toward `to` by at most maxDegrees; a negative limit turns away.
    static Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
        float angle = Angle(from, to);
        if (angle == 0.0f) return to;
        return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
    }

    // Angle in degrees (0..360) and unit axis; identity gives 0 and +x.
    void ToAngleAxis(float& degrees, Vec3& axis) const;

    constexpr Quat operator*(const Quat& r) const {
        return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
                w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
    }
    Quat& operator*=(const Quat& r) {
        *this = *this * r;
        return *this;
    }

    constexpr Vec3 operator*(const Vec3& v) const {
        // v' = v + 2w (q x v) + 2 q x (q x v)
        Vec3 q{x, y, z};
        Vec3 t = Vec3::Cross(q, v) * 2.0f;
        return v + t * w + Vec3::Cross(q, t);
    }

    // Same rotation within a small tolerance; q and -q count as equal.
    bool operator==(const Quat& o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }
    bool operator!=(const Quat& o) const { return !(*this == o); }
};

inline Quat Quat::SlerpUnclamped(const Quat& a, const Quat& bIn, float t) {
    Quat b = bIn;
    float d = Dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) return LerpUnclamped(a, b, t);
    double theta = std::acos(static_cast<double>(Mathf::Min(d, 1.0f)));
    double st = std::sin(theta);
    float wa = static_cast<float>(std::sin((1.0 - t) * theta) / st);
    float wb = static_cast<float>(std::sin(t * theta) / st);
    Quat r{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    return r.Normalized();
}

inline Vec3 Quat::eulerAngles() const {
    // Rotation matrix entries in double: the angles lose precision near the lock otherwise.
    double qx = x, qy = y, qz = z, qw = w;
    double n = qx * qx + qy * qy + qz * qz + qw * qw;
    if (n < 1e-20) return Vec3::zero();
    double s = 2.0 / n;
    double m00 = 1 - s * (qy * qy + qz * qz), m01 = s * (qx * qy - qw * qz), m02 = s * (qx * qz + qw * qy);
    double m10 = s * (qx * qy + qw * qz), m11 = 1 - s * (qx * qx + qz * qz), m12 = s * (qy * qz - qw * qx);
    double m22 = 1 - s * (qx * qx + qy * qy);
    // R = Ry * Rx * Rz gives m12 = -sin(ax), m02 = sin(ay)cos(ax), m22 = cos(ay)cos(ax),
    // m10 = cos(ax)sin(az), m11 = cos(ax)cos(az).
    double cx = std::sqrt(m10 * m10 + m11 * m11);
    double ax, ay, az;
    if (cx > 1e-6) {
        ax = std::atan2(-m12, cx);
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Locked: only y ± z is known, so keep z at 0.
        ax = m12 < 0 ? Mathf::PI * 0.5 : -Mathf::PI * 0.5;
        ay = m12 < 0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
        az = 0.0;
    }
    auto wrap = [](double rad) {
        double d = std::fmod(rad * (180.0 / Mathf::PI), 360.0);
        if (d < 0) d += 360.0;
        float f = static_cast<float>(d);
        if (f >= 360.0f) f = 0.0f;
        return f;
    };
    return {wrap(ax), wrap(ay), wrap(az)};
}

inline Quat Quat::LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = forward.Normalized();
    if (f.SqrLength() == 0.0f) return identity();
    Vec3 r = Vec3::Cross(up, f);
    if (r.SqrLength() < 1e-12f) return FromToRotation(Vec3::forward(), f);
    r.Normalize();
    Vec3 u = Vec3::Cross(f, r);
    // Columns r, u, f form the rotation matrix; convert it to a quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quat q;
    if (tr > 0.0f) {
        float s = std::sqrt(tr + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

inline Quat Quat::FromToRotation(const Vec3& from, const Vec3& to) {
    Vec3 a = from.Normalized(), b = to.Normalized();
    if (a.SqrLength() == 0.0f || b.SqrLength() == 0.0f) return identity();
    float d = Vec3::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite: half a turn about any axis perpendicular to `from`.
        Vec3 axis = Vec3::Cross(Vec3::right(), a);
        if (axis.SqrLength() < 1e-6f) axis = Vec3::Cross(Vec3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vec3 c = Vec3::Cross(a, b);
    return Quat{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

inline void Quat::ToAngleAxis(float& degrees, Vec3& axis) const {
    Quat q = Normalized();
    float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    degrees = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    if (s < 1e-6f) {
        axis = Vec3::right();
        degrees = 0.0f;
    } else {
        axis = Vec3{q.x / s, q.y / s, q.z / s};
    }
}

}  // namespace eng
