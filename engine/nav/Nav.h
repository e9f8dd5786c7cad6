// Navigation queries and mesh management. One mesh is live at a time: the one built for the active
// scene. The scene loader calls BuildForScene after a scene's objects are set up; a built mesh is kept
// per scene name and reused on the next load while the scene's geometry and settings are unchanged.
// Queries on a world without a mesh miss (neutral results, no log line).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/nav/NavGeometry.h"

namespace eng {

class Component;
class Scene;

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners;  // straightened path, start first; both ends of every link crossed
    int cornerCount() const { return static_cast<int>(corners.size()); }
    void Clear() {
        status = NavPathStatus::Invalid;
        corners.clear();
    }
};

struct NavSample {
    Vec3 position;
    float distance = 0.0f;
    int area = NavArea::kWalkable;
};

struct NavTrace {
    bool blocked = false;
    Vec3 position;  // where the walk stopped: the target when nothing blocked it
    Vec3 normal;    // normal of the edge that stopped it, pointing back into the mesh; zero when not blocked
    float distance = 0.0f;
};

struct NavBuildStats {
    int builds = 0;           // BuildForScene/Rebuild calls that produced a mesh
    int cacheHits = 0;        // of those, taken from the per-scene cache
    int tilesRasterized = 0;  // tiles voxelised from geometry (initial builds and run-time rebuilds)
    int tileRebuilds = 0;     // run-time partial rebuilds (sources added or removed after the build)
};

class Nav {
public:
    // Scene loader entry: builds (or takes from the cache) the mesh of `scene` from its sources and makes
    // it the live one. Agents waiting for a mesh are placed. False when the scene has no walkable geometry.
    static bool BuildForScene(Scene* scene);
    // Builds the live scene's mesh again from its current sources, ignoring the cache.
    static bool Rebuild();
    // Forget cached meshes, so the next load of that scene builds again.
    static void Invalidate(std::string_view sceneName);
    static void InvalidateAll();
    // Drops the live mesh (agents stay enabled but off the mesh until the next build).
    static void ClearMesh();
    static bool HasMesh();
    static NavBuildStats stats();
    static const NavBuildSettings& settings();

    // Sources call this when their geometry changes after the build; the next navigation pass rebuilds
    // the tiles under `worldBounds` (or the whole mesh when it reaches outside).
    static void NotifyGeometryChanged(const Scene* scene, const Bounds& worldBounds);
    // The same for a source that just arrived or changed: its bounds are read in that pass, so fields
    // set right after AddComponent count. `source` must implement NavGeometrySource.
    static void NotifySourceChanged(Component* source);

    // Nearest mesh point within `maxDistance` of `position`; none when farther or no mesh.
    static std::optional<NavSample> SamplePosition(const Vec3& position, float maxDistance,
                                                   std::uint32_t areaMask = NavArea::kAllAreas);
    // Walks straight over the mesh from `source` (snapped to the mesh) towards `target`. A source off the
    // mesh is blocked where it stands.
    static NavTrace Raycast(const Vec3& source, const Vec3& target, std::uint32_t areaMask = NavArea::kAllAreas);
    // Start and end snap to the mesh within (0.5, 2, 0.5). False (Invalid, no corners) when the start does
    // not snap; Partial when the end cannot be reached (the path ends at the closest reachable point).
    static bool CalculatePath(const Vec3& start, const Vec3& end, std::uint32_t areaMask, NavPath& path);
    static bool CalculatePath(const Vec3& start, const Vec3& end, NavPath& path) {
        return CalculatePath(start, end, NavArea::kAllAreas, path);
    }

    // Traversal cost per area (default 1; the areas above 15 share one filter bit in masks).
    static void SetAreaCost(int area, float cost);
    static float GetAreaCost(int area);

    // Debug drawing: pairs of points, one pair per line.
    static void DebugMeshLines(std::vector<Vec3>& lines);
    static void DebugPathLines(const NavPath& path, std::vector<Vec3>& lines);

    // The navigation pass (frame phase 8): source changes, obstacle carving, agents, crowd step. The
    // engine runs it through its phase hook; benchmarks call it directly.
    static void Step(float dt);
};

}  // namespace eng
