// 4x4 float matrices for transforms and cameras. Column-vector convention: a point p becomes M * p, so
// in A * B the transform B applies first. Element access is m(row, column); storage is column-major.
//
// Clip space of our projections: view space is left-handed, the camera looks along +z with y up. After
// projection and the divide by w, x and y run -1..1 (y up) and z runs -1 at the near plane to +1 at the
// far plane; w of a projected point equals its view-space depth.
#pragma once

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/Vector.h"

namespace eng {

struct Mat4 {
    // e[col * 4 + row]
    float e[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    constexpr Mat4() = default;
    // Rows as written on paper, so literal matrices read naturally in code.
    constexpr Mat4(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13, float m20,
                   float m21, float m22, float m23, float m30, float m31, float m32, float m33)
        : e{m00, m10, m20, m30, m01, m11, m21, m31, m02, m12, m22, m32, m03, m13, m23, m33} {}

    static constexpr Mat4 identity() { return Mat4(); }
    static constexpr Mat4 zero() { return Mat4(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }

    constexpr float& operator()(int row, int col) { return e[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return e[col * 4 + row]; }
    constexpr float m(int row, int col) const { return e[col * 4 + row]; }

    constexpr Vec4 GetColumn(int c) const { return {e[c * 4], e[c * 4 + 1], e[c * 4 + 2], e[c * 4 + 3]}; }
    constexpr Vec4 GetRow(int r) const { return {e[r], e[4 + r], e[8 + r], e[12 + r]}; }
    constexpr void SetColumn(int c, const Vec4& v) {
        e[c * 4] = v.x;
        e[c * 4 + 1] = v.y;
        e[c * 4 + 2] = v.z;
        e[c * 4 + 3] = v.w;
    }

    constexpr Mat4 operator*(const Mat4& o) const {
        Mat4 out = zero();
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                float s = 0.0f;
                for (int k = 0; k < 4; ++k) s += (*this)(r, k) * o(k, c);
                out(r, c) = s;
            }
        return out;
    }
    constexpr Vec4 operator*(const Vec4& v) const {
        return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z + m(0, 3) * v.w,
                m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z + m(1, 3) * v.w,
                m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z + m(2, 3) * v.w,
                m(3, 0) * v.x + m(3, 1) * v.y + m(3, 2) * v.z + m(3, 3) * v.w};
    }
    Mat4& operator*=(const Mat4& o) {
        *this = *this * o;
        return *this;
    }

    // Exact comparison of all 16 elements; use Approx for results of arithmetic.
    constexpr bool operator==(const Mat4& o) const {
        for (int i = 0; i < 16; ++i)
            if (e[i] != o.e[i]) return false;
        return true;
    }
    constexpr bool operator!=(const Mat4& o) const { return !(*this == o); }
    bool Approx(const Mat4& o, float tolerance = 1e-5f) const {
        for (int i = 0; i < 16; ++i)
            if (std::fabs(e[i] - o.e[i]) > tolerance) return false;
        return true;
    }

    // Full projective transform: divides by w (w = 0 leaves the point undivided).
    constexpr Vec3 MultiplyPoint(const Vec3& p) const {
        Vec4 r = *this * Vec4(p, 1.0f);
        if (r.w == 0.0f) return r.xyz();
        return r.xyz() / r.w;
    }
    // Affine transforms only (no divide): the fast path for object transforms.
    constexpr Vec3 MultiplyPoint3x4(const Vec3& p) const {
        return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
                m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
                m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
    }
    // Directions: no translation.
    constexpr Vec3 MultiplyVector(const Vec3& v) const {
        return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
                m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
    }

    constexpr Mat4 Transposed() const {
        Mat4 t;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) t(r, c) = (*this)(c, r);
        return t;
    }
    static constexpr Mat4 Transpose(const Mat4& a) { return a.Transposed(); }

    // General inverse; a singular matrix gives the zero matrix (and `ok` false when asked).
    static Mat4 Inverse(const Mat4& a, bool* ok = nullptr);
    Mat4 inverse() const { return Inverse(*this); }
    float Determinant() const;

    Vec3 GetPosition() const { return {m(0, 3), m(1, 3), m(2, 3)}; }
    // Rotation of a TRS matrix (scale divided out from the axes).
    Quat GetRotation() const {
        Vec3 f{m(0, 2), m(1, 2), m(2, 2)}, u{m(0, 1), m(1, 1), m(2, 1)};
        return Quat::LookRotation(f, u);
    }
    Vec3 GetScale() const {
        return {Vec3{m(0, 0), m(1, 0), m(2, 0)}.Length(), Vec3{m(0, 1), m(1, 1), m(2, 1)}.Length(),
                Vec3{m(0, 2), m(1, 2), m(2, 2)}.Length()};
    }
    bool IsIdentity() const { return Approx(identity(), 0.0f); }

    static constexpr Mat4 Translate(const Vec3& t) {
        return Mat4(1, 0, 0, t.x, 0, 1, 0, t.y, 0, 0, 1, t.z, 0, 0, 0, 1);
    }
    static constexpr Mat4 Scale(const Vec3& s) { return Mat4(s.x, 0, 0, 0, 0, s.y, 0, 0, 0, 0, s.z, 0, 0, 0, 0, 1); }
    static constexpr Mat4 Rotate(const Quat& q) {
        float x = q.x, y = q.y, z = q.z, w = q.w;
        float xx = x * x * 2, yy = y * y * 2, zz = z * z * 2;
        float xy = x * y * 2, xz = x * z * 2, yz = y * z * 2;
        float wx = w * x * 2, wy = w * y * 2, wz = w * z * 2;
        return Mat4(1 - (yy + zz), xy - wz, xz + wy, 0, xy + wz, 1 - (xx + zz), yz - wx, 0, xz - wy, yz + wx,
                    1 - (xx + yy), 0, 0, 0, 0, 1);
    }
    // Scale first, then rotate, then translate: the matrix of a transform with these local values.
    static constexpr Mat4 TRS(const Vec3& t, const Quat& r, const Vec3& s) {
        Mat4 m = Rotate(r);
        for (int row = 0; row < 3; ++row) {
            m(row, 0) *= s.x;
            m(row, 1) *= s.y;
            m(row, 2) *= s.z;
        }
        m(0, 3) = t.x;
        m(1, 3) = t.y;
        m(2, 3) = t.z;
        return m;
    }

    // Orthographic projection of the view-space box; see the clip-space note at the top of this file.
    static Mat4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Perspective projection, vertical field of view in degrees.
    static Mat4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    // View matrix (world to view) of an eye at `eye` looking at `target`: the inverse of the camera's own
    // transform, with +z of view space toward the target.
    static Mat4 LookAt(const Vec3& eye, const Vec3& target, const Vec3& up = Vec3::up());
};

inline float Mat4::Determinant() const {
    const float* a = e;
    float b00 = a[0] * a[5] - a[1] * a[4], b01 = a[0] * a[6] - a[2] * a[4], b02 = a[0] * a[7] - a[3] * a[4];
    float b03 = a[1] * a[6] - a[2] * a[5], b04 = a[1] * a[7] - a[3] * a[5], b05 = a[2] * a[7] - a[3] * a[6];
    float b06 = a[8] * a[13] - a[9] * a[12], b07 = a[8] * a[14] - a[10] * a[12];
    float b08 = a[8] * a[15] - a[11] * a[12], b09 = a[9] * a[14] - a[10] * a[13];
    float b10 = a[9] * a[15] - a[11] * a[13], b11 = a[10] * a[15] - a[11] * a[14];
    return b00 * b11 - b01 * b10 + b02 * b09 + b03 * b08 - b04 * b07 + b05 * b06;
}

inline Mat4 Mat4::Inverse(const Mat4& m, bool* ok) {
    // Cofactor expansion in double over 2x2 sub-determinants; layout-agnostic (inverse of the transpose
    // is the transpose of the inverse), so the column-major array is used directly.
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = m.e[i];
    double b00 = a[0] * a[5] - a[1] * a[4], b01 = a[0] * a[6] - a[2] * a[4], b02 = a[0] * a[7] - a[3] * a[4];
    double b03 = a[1] * a[6] - a[2] * a[5], b04 = a[1] * a[7] - a[3] * a[5], b05 = a[2] * a[7] - a[3] * a[6];
    double b06 = a[8] * a[13] - a[9] * a[12], b07 = a[8] * a[14] - a[10] * a[12];
    double b08 = a[8] * a[15] - a[11] * a[12], b09 = a[9] * a[14] - a[10] * a[13];
    double b10 = a[9] * a[15] - a[11] * a[13], b11 = a[10] * a[15] - a[11] * a[14];
    double det = b00 * b11 - b01 * b10 + b02 * b09 + b03 * b08 - b04 * b07 + b05 * b06;
    if (det == 0.0 || !std::isfinite(det)) {
        if (ok) *ok = false;
        return zero();
    }
    double inv = 1.0 / det;
    double o[16] = {(a[5] * b11 - a[6] * b10 + a[7] * b09),    (a[2] * b10 - a[1] * b11 - a[3] * b09),
                    (a[13] * b05 - a[14] * b04 + a[15] * b03), (a[10] * b04 - a[9] * b05 - a[11] * b03),
                    (a[6] * b08 - a[4] * b11 - a[7] * b07),    (a[0] * b11 - a[2] * b08 + a[3] * b07),
                    (a[14] * b02 - a[12] * b05 - a[15] * b01), (a[8] * b05 - a[10] * b02 + a[11] * b01),
                    (a[4] * b10 - a[5] * b08 + a[7] * b06),    (a[1] * b08 - a[0] * b10 - a[3] * b06),
                    (a[12] * b04 - a[13] * b02 + a[15] * b00), (a[9] * b02 - a[8] * b04 - a[11] * b00),
                    (a[5] * b07 - a[4] * b09 - a[6] * b06),    (a[0] * b09 - a[1] * b07 + a[2] * b06),
                    (a[13] * b01 - a[12] * b03 - a[14] * b00), (a[8] * b03 - a[9] * b01 + a[10] * b00)};
    Mat4 r;
    for (int i = 0; i < 16; ++i) r.e[i] = static_cast<float>(o[i] * inv);
    if (ok) *ok = true;
    return r;
}

inline Mat4 Mat4::Ortho(float l, float r, float b, float t, float n, float f) {
    if (r == l || t == b || f == n) return identity();
    Mat4 m;
    m(0, 0) = 2.0f / (r - l);
    m(1, 1) = 2.0f / (t - b);
    m(2, 2) = 2.0f / (f - n);
    m(0, 3) = -(r + l) / (r - l);
    m(1, 3) = -(t + b) / (t - b);
    m(2, 3) = -(f + n) / (f - n);
    return m;
}

inline Mat4 Mat4::Perspective(float fovY, float aspect, float n, float f) {
    float tanHalf = std::tan(fovY * Mathf::Deg2Rad * 0.5f);
    if (tanHalf == 0.0f || aspect == 0.0f || f == n) return identity();
    float cot = 1.0f / tanHalf;
    Mat4 m = zero();
    m(0, 0) = cot / aspect;
    m(1, 1) = cot;
    m(2, 2) = (f + n) / (f - n);
    m(2, 3) = -2.0f * f * n / (f - n);
    m(3, 2) = 1.0f;
    return m;
}

inline Mat4 Mat4::LookAt(const Vec3& eye, const Vec3& target, const Vec3& up) {
    Mat4 camera = TRS(eye, Quat::LookRotation(target - eye, up), Vec3::one());
    // The camera transform is a rigid motion, so its inverse is transpose of the rotation plus the
    // rotated-back translation.
    Mat4 v;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) v(r, c) = camera(c, r);
    Vec3 t = v.MultiplyVector(eye);
    v(0, 3) = -t.x;
    v(1, 3) = -t.y;
    v(2, 3) = -t.z;
    return v;
}

}  // namespace eng
