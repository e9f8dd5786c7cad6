// Triangle soup helpers for the mesh builder.
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

// Gathers world-space triangles, and the solid volumes of boxes, into flat arrays that the mesh
// builder reads. AddBox goes through AddTriangle, while AddMesh appends its vertices once and
// offsets the indices by the vertex count it found on entry, so existing entries stay valid and
// sources can be appended one after another. The arrays stay in step: three indices and one area
// per triangle. ColumnAt later tells the builder which heights of a vertical line lie inside a
// box.
void NavGeometry::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, int area) {
    const int base = static_cast<int>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    indices.push_back(base);
    indices.push_back(base + 1);
    indices.push_back(base + 2);
    // Out-of-range areas are pulled to the nearest valid id, so -1 is stored as 0 and 40 as 31.
    areas.push_back(static_cast<std::uint8_t>(std::clamp(area, 0, NavArea::kCount - 1)));
}

void NavGeometry::AddBox(const Mat4& m, const Vec3& center, const Vec3& size, int area) {
    const Vec3 h = size * 0.5f;
    Vec3 c[8];
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the +x, +y and +z side: corner 5 (binary 101) is +x, -y, +z.
        // kFaces below relies on this numbering.
        const Vec3 local{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                         center.z + ((i & 4) ? h.z : -h.z)};
        c[i] = m.MultiplyPoint3x4(local);
    }
    bool invertible = false;
    const Mat4 inv = Mat4::Inverse(m, &invertible);
    // ColumnAt needs the inverse matrix and a box with volume, so a flat box or one with a
    // negative side adds its faces and no solid.
    if (invertible && size.x > 0 && size.y > 0 && size.z > 0) {
        NavSolidBox s{inv, center, size, c[0].x, c[0].z, c[0].x, c[0].z};
        for (const Vec3& p : c) {
            s.minX = std::min(s.minX, p.x);
            s.minZ = std::min(s.minZ, p.z);
            s.maxX = std::max(s.maxX, p.x);
            s.maxZ = std::max(s.maxZ, p.z);
        }
        solids.push_back(s);
    }
    // Faces as quads of corner indices; each one is wound so that its normal points away from the box
    // centre, whatever the transform (mirroring scales flip the winding otherwise).
    static constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                         {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    const Vec3 mid = m.MultiplyPoint3x4(center);
    for (const auto& f : kFaces) {
        Vec3 a = c[f[0]], b = c[f[1]], cc = c[f[2]], d = c[f[3]];
        const Vec3 faceMid = (a + b + cc + d) * 0.25f;
        // Swapping b and d reverses the quad while a and cc stay on the shared diagonal, so the
        // same two triangles below still cover it.
        if (Vec3::Dot(Vec3::Cross(b - a, cc - a), faceMid - mid) < 0.0f) std::swap(b, d);
        AddTriangle(a, b, cc, area);
        AddTriangle(a, cc, d, area);
    }
}

void NavGeometry::AddMesh(const Mat4& m, const std::vector<Vec3>& verts, const std::vector<int>& idx, int area) {
    const int base = static_cast<int>(vertices.size());
    for (const Vec3& v : verts) vertices.push_back(m.MultiplyPoint3x4(v));
    const int n = static_cast<int>(verts.size());
    const std::uint8_t a = static_cast<std::uint8_t>(std::clamp(area, 0, NavArea::kCount - 1));
    // A trailing incomplete triangle is dropped: seven indices give two triangles.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        // One bad index drops the whole triangle. Its vertices were already appended and still
        // count in bounds().
        if (idx[i] < 0 || idx[i] >= n || idx[i + 1] < 0 || idx[i + 1] >= n || idx[i + 2] < 0 || idx[i + 2] >= n)
            continue;
        indices.push_back(base + idx[i]);
        indices.push_back(base + idx[i + 1]);
        indices.push_back(base + idx[i + 2]);
        areas.push_back(a);
    }
}

Bounds NavGeometry::bounds() const {
    if (vertices.empty()) return Bounds();
    Vec3 mn = vertices[0], mx = vertices[0];
    for (const Vec3& v : vertices) {
        mn = Vec3::Min(mn, v);
        mx = Vec3::Max(mx, v);
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

std::optional<std::pair<float, float>> NavSolidBox::ColumnAt(float x, float z) const {
    // The vertical line through (x, z) in the box's own space: p + t * d, with t the world height.
    const Vec3 p = worldToLocal.MultiplyPoint3x4({x, 0, z});
    const Vec3 d = worldToLocal.MultiplyVector({0, 1, 0});
    float lo = -std::numeric_limits<float>::infinity(), hi = std::numeric_limits<float>::infinity();
    const float pc[3] = {p.x, p.y, p.z}, dc[3] = {d.x, d.y, d.z};
    const float cc[3] = {center.x, center.y, center.z}, hc[3] = {size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
    // Slab test: each axis narrows lo..hi to the heights between its two faces. A unit box centred
    // at world height 2 gives 1.5..2.5 for a line through its middle.
    for (int i = 0; i < 3; ++i) {
        const float a = cc[i] - hc[i] - pc[i], b = cc[i] + hc[i] - pc[i];
        // The line runs parallel to this pair of faces, so dividing is impossible: it is either
        // outside them for good or not limited by them.
        if (std::abs(dc[i]) < 1e-9f) {
            if (a > 0 || b < 0) return std::nullopt;
            continue;
        }
        float t0 = a / dc[i], t1 = b / dc[i];
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
    }
    // A line that just touches an edge has lo equal to hi and counts as a miss.
    if (!(lo < hi) || !std::isfinite(lo) || !std::isfinite(hi)) return std::nullopt;
    return std::make_pair(lo, hi);
}

void NavGeometry::Clear() {
    vertices.clear();
    indices.clear();
    areas.clear();
    solids.clear();
}

}  // namespace eng
