// Scene components that describe the navigation mesh: NavMeshSource (a box or a triangle mesh with an
// area, placed by its Transform), NavMeshLink (an authored jump between two mesh points) and
// NavMeshSurface (the build settings of the scene's mesh; without one the defaults apply).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector.h"
#include "engine/nav/NavGeometry.h"

namespace eng {

class NavMeshSource : public Component, public NavGeometrySource {
public:
    enum class Shape { Box, Mesh };

    Shape shape = Shape::Box;
    Vec3 center{0, 0, 0};            // box, local space
    Vec3 size{1, 1, 1};              // box, local space
    std::vector<Vec3> meshVertices;  // mesh, local space
    std::vector<int> meshIndices;    // three per triangle
    int area = NavArea::kWalkable;

    void SetBox(const Vec3& boxCenter, const Vec3& boxSize);
    void SetMesh(std::vector<Vec3> vertices, std::vector<int> indices);
    void SetArea(int newArea);

    void AppendNavGeometry(NavGeometry& out) const override;
    Bounds worldBounds() const;
    // After moving the object or editing the shape at run time: rebuilds the tiles it covered and covers.
    void MarkChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    Bounds lastBounds_;
    bool counted_ = false;  // lastBounds_ is part of the current mesh
};

// Start and end are local to the object; agents and paths cross the link as a straight jump.
class NavMeshLink : public Component {
public:
    Vec3 start{0, 0, 0};
    Vec3 end{1, 0, 0};
    float radius = 0.5f;  // how far from the mesh an end may be to connect
    bool bidirectional = true;
    int area = NavArea::kJump;

    Vec3 worldStart() const;
    Vec3 worldEnd() const;
    Bounds worldBounds() const;
    void MarkChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    Bounds lastBounds_;
    bool counted_ = false;
};

// A scene that carries one gets its mesh built as it wakes, before any agent or game code starts
// asking for paths; scenes built in code call Nav::BuildForScene themselves.
class NavMeshSurface : public Component {
public:
    NavBuildSettings settings;
    bool buildOnLoad = true;

    void Awake() override;
};

}  // namespace eng
