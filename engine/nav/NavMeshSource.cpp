// Navigation source components: their geometry, and telling the live mesh when they come and go.
#include "engine/nav/NavMeshSource.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"

namespace eng {

namespace {
// Registers the fields of the navigation components at start-up and reports their changes to Nav.
// Sources and links remember the bounds last reported in lastBounds_, with counted_ telling
// whether those are valid, so a change dirties the old place as well as the new one. A source is
// also queued through NotifySourceChanged, which has its geometry read again in the next
// navigation pass. The surface starts the first build when it wakes.
const bool kRegistered = [] {
    RegisterEnum<NavMeshSource::Shape>("NavMeshSourceShape",
                                       {{"Box", NavMeshSource::Shape::Box}, {"Mesh", NavMeshSource::Shape::Mesh}});
    Register<NavMeshSource, Component>("NavMeshSource")
        .Field("shape", &NavMeshSource::shape)
        .Field("center", &NavMeshSource::center)
        .Field("size", &NavMeshSource::size)
        .Field("meshVertices", &NavMeshSource::meshVertices)
        .Field("meshIndices", &NavMeshSource::meshIndices)
        .Field("area", &NavMeshSource::area);
    Register<NavMeshLink, Component>("NavMeshLink")
        .Field("start", &NavMeshLink::start)
        .Field("end", &NavMeshLink::end)
        .Field("radius", &NavMeshLink::radius)
        .Field("bidirectional", &NavMeshLink::bidirectional)
        .Field("area", &NavMeshLink::area);
    RegisterRecord<NavBuildSettings>("NavBuildSettings")
        .Field("agentRadius", &NavBuildSettings::agentRadius)
        .Field("agentHeight", &NavBuildSettings::agentHeight)
        .Field("maxClimb", &NavBuildSettings::maxClimb)
        .Field("maxSlope", &NavBuildSettings::maxSlope)
        .Field("cellSize", &NavBuildSettings::cellSize)
        .Field("cellHeight", &NavBuildSettings::cellHeight)
        .Field("tileSize", &NavBuildSettings::tileSize)
        .Field("maxEdgeError", &NavBuildSettings::maxEdgeError);
    Register<NavMeshSurface, Component>("NavMeshSurface")
        .Field("settings", &NavMeshSurface::settings)
        .Field("buildOnLoad", &NavMeshSurface::buildOnLoad);
    return true;
}();

Bounds Union(const Bounds& a, const Bounds& b) {
    Bounds u = a;
    u.Encapsulate(b);
    return u;
}
}  // namespace

// ---- NavMeshSource ----

void NavMeshSource::SetBox(const Vec3& boxCenter, const Vec3& boxSize) {
    shape = Shape::Box;
    center = boxCenter;
    size = boxSize;
    MarkChanged();
}

void NavMeshSource::SetMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
    shape = Shape::Mesh;
    meshVertices = std::move(vertices);
    meshIndices = std::move(indices);
    MarkChanged();
}

void NavMeshSource::SetArea(int newArea) {
    area = newArea;
    MarkChanged();
}

// Called by the builder while it collects a scene, and by Nav::Step to find the bounds of a
// changed source. A source with an invalid area adds nothing, although AddBox and AddMesh would
// clamp the value.
void NavMeshSource::AppendNavGeometry(NavGeometry& out) const {
    if (area < 0 || area >= NavArea::kCount) {
        Log::Warning("Nav: " + gameObject()->name() + " has area " + std::to_string(area) + ", outside 0..31");
        return;
    }
    const Mat4 m = transform()->localToWorldMatrix();
    if (shape == Shape::Box) {
        out.AddBox(m, center, size, area);
        return;
    }
    // The warning does not stop the mesh: AddMesh uses the whole triangles and leaves the
    // remainder out.
    if (meshIndices.size() % 3 != 0)
        Log::Warning("Nav: " + gameObject()->name() + " mesh indices are not whole triangles");
    out.AddMesh(m, meshVertices, meshIndices, area);
}

// Builds throwaway geometry so that the bounds match what AppendNavGeometry would add. Area 0 is
// passed because bounds do not depend on it.
Bounds NavMeshSource::worldBounds() const {
    NavGeometry g;
    const Mat4 m = transform()->localToWorldMatrix();
    if (shape == Shape::Box) g.AddBox(m, center, size, 0);
    else g.AddMesh(m, meshVertices, meshIndices, 0);
    return g.bounds();
}

void NavMeshSource::MarkChanged() {
    if (!isActiveAndEnabled()) return;
    const Bounds now = worldBounds();
    // The union also covers the ground between both places: a box moved from x 0..1 to x 10..11
    // reports 0..11.
    Nav::NotifyGeometryChanged(gameObject()->scene(), counted_ ? Union(lastBounds_, now) : now);
    Nav::NotifySourceChanged(this);
    // Stored after the notification, which still needed the previous bounds.
    lastBounds_ = now;
    counted_ = true;
}

void NavMeshSource::OnEnable() {
    // Code usually sets the shape right after AddComponent: the pass reads the bounds then.
    lastBounds_ = worldBounds();
    counted_ = true;
    Nav::NotifySourceChanged(this);
}

void NavMeshSource::OnDisable() {
    // When the world is being unloaded the tiles are not worth rebuilding.
    if (World::IsUnloading()) return;
    // Measured again because the object may have moved without MarkChanged; the union then covers
    // both places.
    const Bounds now = worldBounds();
    Nav::NotifyGeometryChanged(gameObject()->scene(), counted_ ? Union(lastBounds_, now) : now);
    counted_ = false;
}

// ---- NavMeshLink ----

Vec3 NavMeshLink::worldStart() const { return transform()->TransformPoint(start); }
Vec3 NavMeshLink::worldEnd() const { return transform()->TransformPoint(end); }

Bounds NavMeshLink::worldBounds() const {
    Bounds b(worldStart(), Vec3{0, 0, 0});
    b.Encapsulate(worldEnd());
    b.Expand(2.0f * radius);
    return b;
}

// No NotifySourceChanged here, unlike NavMeshSource: Nav::Step reads that queue for geometry
// sources, and a link is not one. The bounds measured now are what gets rebuilt.
void NavMeshLink::MarkChanged() {
    if (!isActiveAndEnabled()) return;
    const Bounds now = worldBounds();
    Nav::NotifyGeometryChanged(gameObject()->scene(), counted_ ? Union(lastBounds_, now) : now);
    lastBounds_ = now;
    counted_ = true;
}

void NavMeshLink::OnEnable() {
    lastBounds_ = worldBounds();
    counted_ = true;
    // Reported at once with the current ends. If they are set after this, MarkChanged has to
    // follow so that the tiles at the new ends are rebuilt too.
    Nav::NotifyGeometryChanged(gameObject()->scene(), lastBounds_);
}

// Dirties the tiles at the last reported ends and at the present ones, and clears counted_ so that
// a later enable starts afresh.
void NavMeshLink::OnDisable() {
    if (World::IsUnloading()) return;
    const Bounds now = worldBounds();
    Nav::NotifyGeometryChanged(gameObject()->scene(), counted_ ? Union(lastBounds_, now) : now);
    counted_ = false;
}

}  // namespace eng

namespace eng {

// With buildOnLoad off the scene has no mesh until other code calls Nav::BuildForScene.
void NavMeshSurface::Awake() {
    // Every object of the scene exists by now (wake-up runs after the whole tree is built), so the mesh
    // sees all of its sources; a rebuild of an unchanged scene is served from the per-scene cache.
    if (buildOnLoad) Nav::BuildForScene(gameObject()->scene());
}

}  // namespace eng
