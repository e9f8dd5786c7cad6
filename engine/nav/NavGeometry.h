// What navigation meshes are built from: world-space triangles with an area per triangle, the build
// settings of a scene's mesh, and the small interface anything that contributes walkable or blocking
// geometry implements (our NavMeshSource today; physics colliders marked nav-static can join later).
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Mat4.h"
#include "engine/core/math/Vector.h"

namespace eng {

// Area ids 0..31. Walkable is the default; NotWalkable geometry is rasterised as a blocker only.
namespace NavArea {
inline constexpr int kWalkable = 0;
inline constexpr int kNotWalkable = 1;
inline constexpr int kJump = 2;
inline constexpr int kCount = 32;
inline constexpr std::uint32_t kAllAreas = 0xffffffffu;
}  // namespace NavArea

// A box is solid all through, not only a shell of faces: the floor it stands on is not walkable under it.
struct NavSolidBox {
    Mat4 worldToLocal;
    Vec3 center;  // local space
    Vec3 size;
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;  // world footprint

    // The world heights (bottom, top) where the vertical line through (x, z) is inside the box, if it is.
    std::optional<std::pair<float, float>> ColumnAt(float x, float z) const;
};

// Triangle soup in world space. A triangle is walkable when Cross(b - a, c - a) points up enough for the
// agent's slope limit (the same winding our meshes use for their outside). Boxes also fill their volume.
struct NavGeometry {
    std::vector<Vec3> vertices;
    std::vector<int> indices;         // three per triangle
    std::vector<std::uint8_t> areas;  // one per triangle
    std::vector<NavSolidBox> solids;

    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, int area);
    // Axis-aligned box in local space (centre and size), placed by `localToWorld`. Every face outward; its
    // inside is solid (a box that cannot be inverted, being flat, is only its faces).
    void AddBox(const Mat4& localToWorld, const Vec3& center, const Vec3& size, int area);
    // Indexed local-space mesh placed by `localToWorld`; bad indices are skipped.
    void AddMesh(const Mat4& localToWorld, const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                 int area);
    int triangleCount() const { return static_cast<int>(areas.size()); }
    bool empty() const { return areas.empty(); }
    Bounds bounds() const;
    void Clear();
};

// Anything that feeds the mesh builder. The builder walks the active objects of a scene and asks every
// enabled component that implements this interface for its triangles. A source whose geometry changes
// after the mesh was built (enabled, disabled, moved) calls Nav::NotifyGeometryChanged with the world
// bounds it covered and covers now.
class NavGeometrySource {
public:
    virtual ~NavGeometrySource() = default;
    // Appends this source's world-space triangles.
    virtual void AppendNavGeometry(NavGeometry& out) const = 0;
};

// How a scene's mesh is built (one agent type per mesh). Lengths in world units, slope in degrees.
struct NavBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxClimb = 0.4f;
    float maxSlope = 45.0f;
    float cellSize = 0.25f;
    float cellHeight = 0.05f;
    int tileSize = 48;          // cells per tile side (8..240)
    float maxEdgeError = 1.3f;  // contour simplification, in cells
};

}  // namespace eng
