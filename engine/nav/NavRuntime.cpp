// The live navigation world: builds a scene's tiled mesh from its sources (Recast voxelisation into
// tile-cache layers, kept per scene name), turns layers into Detour tiles, carves obstacles, rebuilds the
// tiles under sources that come and go at run time, runs the crowd for agents, and answers the Nav
// queries. Everything here runs on the main thread.
#include "engine/nav/NavRuntime.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavObstacle.h"

namespace eng {
namespace {

// Works in three stages: Build collects and hashes a scene's geometry and finds or voxelises its
// tile layers, MakeLive turns the layers into a tile cache, mesh and query, and AttachAll creates
// the crowd and brings in waiting agents and obstacles. One State behind S() holds everything
// live. Agents and obstacles keep indices and refs into it, so DetachAll must run before the live
// objects are replaced. Run-time changes are queued, and Nav::Step works them off in a fixed
// order: unloaded scene, changed sources, dirty tiles, obstacles, agents.
constexpr int kLayersPerTile = 4;
constexpr int kMaxObstacles = 1024;
constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolys = 1024;
// Tiles one navigation mesh may have: a level of ours needs a few hundred at the default settings; a
// floor thousands of units across (or settings that make tiles tiny) would voxelise for minutes and take
// gigabytes, so such a build is refused with an error instead.
constexpr double kMaxTiles = 8192;
constexpr int kMaxCorners = 256;
constexpr int kInitialCrowd = 128;
constexpr float kCrowdMaxRadius = 2.0f;
// Half extents of the search box around a point. The narrow box comes first, and kFarSnap is used
// for destinations when it finds nothing.
const Vec3 kPathSnap{0.5f, 2.0f, 0.5f};
const Vec3 kFarSnap{10.0f, 10.0f, 10.0f};

// Tile-cache layers are small and rebuilt rarely; storing them as they are costs less than a compressor.
struct CopyCompressor final : dtTileCacheCompressor {
    // A plain copy needs exactly the input size, so a buffer sized by this answer passes the check
    // in compress.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// One link in the form Detour wants: start x, y, z and then end x, y, z in verts. Collect fills it
// with the radius and area already clamped.
struct LinkData {
    float verts[6];
    float radius;
    bool bidirectional;
    int area;
};

// Recast areas are our area + 1 (0 is Recast's "nothing walkable here").
std::uint8_t ToRecastArea(int area) { return static_cast<std::uint8_t>(area + 1); }

// The links as parallel arrays. Detour reads them by index, so they must keep equal lengths, with
// six floats per link in verts. MeshProcess hands out pointers into these vectors, so they have to
// stay alive while tiles can still be built, including tiles rebuilt for obstacles.
struct LinkArrays {
    std::vector<float> verts, radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas, dirs;
    std::vector<unsigned int> ids;
    void Fill(const std::vector<LinkData>& links) {
        verts.clear();
        radii.clear();
        flags.clear();
        areas.clear();
        dirs.clear();
        ids.clear();
        for (std::size_t i = 0; i < links.size(); ++i) {
            verts.insert(verts.end(), links[i].verts, links[i].verts + 6);
            radii.push_back(links[i].radius);
            flags.push_back(NavRuntime::AreaFlag(links[i].area));
            areas.push_back(ToRecastArea(links[i].area));
            dirs.push_back(links[i].bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
            // Ids start at 1, so link 0 gets id 1.
            ids.push_back(static_cast<unsigned int>(i + 1));
        }
    }
};

// Called by the tile cache for each mesh tile it makes, at the first build and again when carving
// remakes a tile. Whatever is set here therefore survives carving.
struct MeshProcess final : dtTileCacheMeshProcess {
    LinkArrays* links = nullptr;
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        // Voxel tops round up by up to one cell; the grid's floor sits half a cell off so that the
        // rounding lands half a cell high, taken back here. Surfaces then come out within half a cell.
        params->bmin[1] -= 0.5f * params->ch;
        params->bmax[1] -= 0.5f * params->ch;
        for (int i = 0; i < params->polyCount; ++i) {
            // Plain walkable ground becomes area 0 in stored form, which is 1.
            if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA || polyAreas[i] == 0) polyAreas[i] = ToRecastArea(0);
            // A polygon without flags would be rejected by the query filters, whose test needs at
            // least one common bit.
            polyFlags[i] = NavRuntime::AreaFlag(polyAreas[i] - 1);
        }
        // Detour keeps the links whose start lies in this tile; handing it all of them is simplest.
        if (links && !links->radii.empty()) {
            params->offMeshConVerts = links->verts.data();
            params->offMeshConRad = links->radii.data();
            params->offMeshConFlags = links->flags.data();
            params->offMeshConAreas = links->areas.data();
            params->offMeshConDir = links->dirs.data();
            params->offMeshConUserID = links->ids.data();
            params->offMeshConCount = static_cast<int>(links->radii.size());
        }
    }
};

struct LayerBlob {
    int tx = 0, ty = 0;
    std::vector<unsigned char> data;
};

// What a scene's build leaves behind: the voxelised layers of every tile, ready to be made into a mesh.
struct CachedBuild {
    std::uint64_t hash = 0;
    NavBuildSettings settings;
    float orig[3] = {0, 0, 0};
    // World length of a tile side, cells times cell size: 48 cells of 0.25 make 12 units.
    float tileWorld = 1.0f;
    int tilesX = 0, tilesZ = 0;
    float yMin = 0, yMax = 0;
    std::vector<LayerBlob> layers;
};

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using MeshPtr = std::unique_ptr<dtNavMesh, Deleter<dtNavMesh, dtFreeNavMesh>>;
using CachePtr = std::unique_ptr<dtTileCache, Deleter<dtTileCache, dtFreeTileCache>>;
using QueryPtr = std::unique_ptr<dtNavMeshQuery, Deleter<dtNavMeshQuery, dtFreeNavMeshQuery>>;
using CrowdPtr = std::unique_ptr<dtCrowd, Deleter<dtCrowd, dtFreeCrowd>>;

// Everything the navigation world shares between calls. The agent and obstacle lists hold plain
// pointers that the enable calls add and the disable calls remove, and they outlive a mesh, so a
// new mesh can pick up those already waiting.
struct State {
    const Scene* scene = nullptr;  // the scene the live mesh (or the attempt at one) belongs to
    std::string sceneName;
    CachedBuild grid;  // the live mesh's grid and settings
    CopyCompressor compressor;
    dtTileCacheAlloc alloc;
    MeshProcess process;
    LinkArrays linkArrays;
    std::vector<LinkData> links;                 // the live mesh's links
    std::vector<Ref<Component>> changedSources;  // their bounds are read in the next pass
    // Members are destroyed in reverse order, so the crowd and the query go before the mesh they
    // point to, and the cache goes before the compressor, allocator and process it was given.
    MeshPtr mesh;
    CachePtr cache;
    QueryPtr query;
    CrowdPtr crowd;
    int crowdCapacity = 0;
    // Builds by scene name. They outlive the live mesh, so loading a scene again can skip
    // voxelising when the hash still matches.
    std::unordered_map<std::string, CachedBuild> built;
    std::vector<NavAgent*> agents;
    std::vector<NavObstacle*> obstacles;
    // Refs of obstacles disabled since the last pass. They are numbers of the current cache and
    // mean nothing in another one.
    std::vector<dtObstacleRef> removals;
    std::vector<Bounds> dirty;
    NavBuildStats stats;
    float areaCost[NavArea::kCount];
    dtQueryFilter filterAll;
    bool hooked = false;

    State() { ResetCosts(); }
    void ResetCosts() {
        for (float& c : areaCost) c = 1.0f;
        ApplyCosts(filterAll);
    }
    // Sets the costs and also resets the flags to accept everything, so a caller that wants a mask
    // must set it after this call.
    void ApplyCosts(dtQueryFilter& f) const {
        for (int a = 0; a < NavArea::kCount; ++a) f.setAreaCost(ToRecastArea(a), areaCost[a]);
        f.setIncludeFlags(0xffff);
        f.setExcludeFlags(0);
    }
};

// Created on first use, which keeps it independent of the order in which static objects are
// initialised.
State& S() {
    static State s;
    return s;
}

// ---- geometry collection ----

template <class F>
void VisitScene(const Scene* scene, F&& visit) {
    if (!scene) return;
    // Roots are pushed in reverse so that the first one is popped first. The walk is thus in
    // hierarchy order, which fixes both the surface that wins in SettingsOf and the order HashOf
    // sees.
    std::vector<GameObject*> stack(scene->roots().rbegin(), scene->roots().rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // An inactive or dead object ends its branch here, as its children are not pushed.
        if (!o->IsAlive() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components())
            if (c->IsAlive() && c->enabled()) visit(c.get());
        const auto& kids = o->transform()->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
}

// Takes the settings of the first active NavMeshSurface in hierarchy order, or the defaults when
// there is none, and clamps them.
NavBuildSettings SettingsOf(const Scene* scene) {
    NavBuildSettings s;
    bool found = false;
    VisitScene(scene, [&](Component* c) {
        // The walk cannot be stopped early, so later surfaces are passed over.
        if (found) return;
        if (auto* surf = dynamic_cast<NavMeshSurface*>(c)) {
            s = surf->settings;
            found = true;
        }
    });
    // Keep the voxeliser inside sane limits whatever content says.
    s.cellSize = std::max(s.cellSize, 0.01f);
    s.cellHeight = std::max(s.cellHeight, 0.01f);
    s.agentRadius = std::max(s.agentRadius, 0.0f);
    // At least one cell high, so that the height in cells is not rounded to nothing.
    s.agentHeight = std::max(s.agentHeight, s.cellHeight);
    s.maxClimb = std::max(s.maxClimb, 0.0f);
    s.maxSlope = std::clamp(s.maxSlope, 0.0f, 89.0f);
    s.tileSize = std::clamp(s.tileSize, 8, 240);  // layer sides are stored in a byte
    s.maxEdgeError = std::max(s.maxEdgeError, 0.1f);
    return s;
}

// Appends the triangles of the scene's active sources and its links. A component that is both
// would contribute to both lists.
void Collect(const Scene* scene, NavGeometry& geo, std::vector<LinkData>& links) {
    VisitScene(scene, [&](Component* c) {
        if (auto* src = dynamic_cast<NavGeometrySource*>(c)) src->AppendNavGeometry(geo);
        if (auto* link = dynamic_cast<NavMeshLink*>(c)) {
            LinkData d{};
            const Vec3 a = link->worldStart(), b = link->worldEnd();
            d.verts[0] = a.x;
            d.verts[1] = a.y;
            d.verts[2] = a.z;
            d.verts[3] = b.x;
            d.verts[4] = b.y;
            d.verts[5] = b.z;
            // A zero or negative radius would leave the link ends no reach to the mesh.
            d.radius = std::max(link->radius, 0.05f);
            d.bidirectional = link->bidirectional;
            d.area = std::clamp(link->area, 0, NavArea::kCount - 1);
            links.push_back(d);
        }
    });
}

// Feeds bytes into a running hash: xor first, then multiply. Since h is passed in and returned,
// several calls act like one over the joined data.
std::uint64_t Fnv(std::uint64_t h, const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Identifies a build by its settings, triangles and links. Order counts, so the same objects
// arranged differently in the hierarchy give another hash and a new build.
std::uint64_t HashOf(const NavBuildSettings& s, const NavGeometry& geo, const std::vector<LinkData>& links) {
    std::uint64_t h = 1469598103934665603ull;
    const float f[] = {s.agentRadius, s.agentHeight, s.maxClimb, s.maxSlope, s.cellSize, s.cellHeight, s.maxEdgeError};
    h = Fnv(h, f, sizeof f);
    h = Fnv(h, &s.tileSize, sizeof s.tileSize);
    for (const Vec3& v : geo.vertices) {
        // Values are copied into plain arrays, and link fields are hashed one by one, so that
        // padding bytes inside the structs cannot change the result.
        const float xyz[3] = {v.x, v.y, v.z};
        h = Fnv(h, xyz, sizeof xyz);
    }
    h = Fnv(h, geo.indices.data(), geo.indices.size() * sizeof(int));
    h = Fnv(h, geo.areas.data(), geo.areas.size());
    for (const LinkData& l : links) {
        h = Fnv(h, l.verts, sizeof l.verts);
        h = Fnv(h, &l.radius, sizeof l.radius);
        const int extra[2] = {l.bidirectional ? 1 : 0, l.area};
        h = Fnv(h, extra, sizeof extra);
    }
    return h;
}

// ---- voxelisation ----

// The triangles ready for Recast: flat vertex array, Recast areas by slope, xz bounds per triangle.
struct RasterInput {
    std::vector<NavSolidBox> solids;
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    std::vector<float> triBounds;  // minx, minz, maxx, maxz per triangle
};

// Does the work that is the same for all tiles once, ahead of the threads: slope test, area
// conversion and the bounds by which RasterizeTile picks its triangles. The result is only read
// afterwards.
RasterInput PrepareRaster(const NavGeometry& geo, const NavBuildSettings& s) {
    RasterInput in;
    in.solids = geo.solids;
    in.verts.reserve(geo.vertices.size() * 3);
    for (const Vec3& v : geo.vertices) {
        in.verts.push_back(v.x);
        in.verts.push_back(v.y);
        in.verts.push_back(v.z);
    }
    in.tris = geo.indices;
    // A normal's y is the cosine of the slope. At 45 degrees the limit is about 0.707, so a 30
    // degree ramp (0.866) is walkable, and faces pointing down are not.
    const float walkableY = std::cos(s.maxSlope * 3.14159265f / 180.0f);
    const int n = geo.triangleCount();
    in.areas.resize(static_cast<std::size_t>(n));
    in.triBounds.resize(static_cast<std::size_t>(n) * 4);
    for (int t = 0; t < n; ++t) {
        const Vec3& a = geo.vertices[static_cast<std::size_t>(geo.indices[t * 3])];
        const Vec3& b = geo.vertices[static_cast<std::size_t>(geo.indices[t * 3 + 1])];
        const Vec3& c = geo.vertices[static_cast<std::size_t>(geo.indices[t * 3 + 2])];
        const Vec3 nrm = Vec3::Cross(b - a, c - a);
        const float len = nrm.Length();
        // The length check keeps degenerate triangles from dividing by zero.
        const bool walkable = len > 1e-12f && nrm.y / len > walkableY;
        const int area = geo.areas[static_cast<std::size_t>(t)];
        // Steep or NotWalkable triangles are kept with the null area, so they still block.
        in.areas[static_cast<std::size_t>(t)] =
            (walkable && area != NavArea::kNotWalkable) ? ToRecastArea(area) : RC_NULL_AREA;
        float* tb = &in.triBounds[static_cast<std::size_t>(t) * 4];
        tb[0] = std::min({a.x, b.x, c.x});
        tb[1] = std::min({a.z, b.z, c.z});
        tb[2] = std::max({a.x, b.x, c.x});
        tb[3] = std::max({a.z, b.z, c.z});
    }
    return in;
}

// Faces alone leave a box hollow: the floor it stands on would be walkable inside it, an island no one
// can reach that still catches the nearest-point queries of whoever stands beside the box. Every column
// of cells whose centre lies in a box is filled from its bottom to its top; the top keeps the area its
// face gave it, as spans that end together merge their areas.
bool FillSolids(rcContext& ctx, const std::vector<NavSolidBox>& solids, const rcConfig& cfg, rcHeightfield& hf) {
    const float ich = 1.0f / cfg.ch;
    for (const NavSolidBox& s : solids) {
        // The box does not reach this tile, border included.
        if (s.minX > cfg.bmax[0] || s.maxX < cfg.bmin[0] || s.minZ > cfg.bmax[2] || s.maxZ < cfg.bmin[2]) continue;
        // Cells covered by the world footprint, cut to the tile's grid. For a rotated box this
        // rectangle is too large, and ColumnAt sorts out the cells outside.
        const int x0 = std::max(0, static_cast<int>(std::floor((s.minX - cfg.bmin[0]) / cfg.cs)));
        const int x1 = std::min(cfg.width - 1, static_cast<int>(std::floor((s.maxX - cfg.bmin[0]) / cfg.cs)));
        const int z0 = std::max(0, static_cast<int>(std::floor((s.minZ - cfg.bmin[2]) / cfg.cs)));
        const int z1 = std::min(cfg.height - 1, static_cast<int>(std::floor((s.maxZ - cfg.bmin[2]) / cfg.cs)));
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                const auto col = s.ColumnAt(cfg.bmin[0] + (static_cast<float>(x) + 0.5f) * cfg.cs,
                                            cfg.bmin[2] + (static_cast<float>(z) + 0.5f) * cfg.cs);
                if (!col) continue;
                const float lo = col->first - cfg.bmin[1], hi = col->second - cfg.bmin[1];
                if (hi < 0.0f || lo > cfg.bmax[1] - cfg.bmin[1]) continue;
                const int smin =
                    std::clamp(static_cast<int>(std::floor(std::max(lo, 0.0f) * ich)), 0, RC_SPAN_MAX_HEIGHT);
                // The top is rounded up as for the faces, and at least one cell is filled so that
                // the span is not empty.
                const int smax = std::clamp(static_cast<int>(std::ceil(hi * ich)), smin + 1, RC_SPAN_MAX_HEIGHT);
                if (!rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                               RC_NULL_AREA, cfg.walkableClimb))
                    return false;
            }
        }
    }
    return true;
}

// The border holds the agent radius in cells plus three more: 0.5 over 0.25 gives 2 + 3 = 5.
// Erosion needs the ground beyond the tile edge, or the edge itself would be eroded like a wall.
int BorderCells(const NavBuildSettings& s) { return static_cast<int>(std::ceil(s.agentRadius / s.cellSize)) + 3; }

// Voxelises one tile (with its border) into tile-cache layers. Returns the number of layers made.
int RasterizeTile(const RasterInput& in, const CachedBuild& g, int tx, int ty, dtTileCacheCompressor& comp,
                  std::vector<LayerBlob>& out) {
    const NavBuildSettings& s = g.settings;
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Rounding leans to the careful side: height and radius go up, climb goes down. With the
    // defaults that is 40 cells of headroom, a climb of 8 and a radius of 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.tileSize = s.tileSize;
    cfg.borderSize = BorderCells(s);
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    // The grid starts one border before the tile. With the default settings and an origin of 0,
    // tile 2 begins at 24, its grid at 22.75, and 58 cells later it ends at 37.25.
    cfg.bmin[0] = g.orig[0] + static_cast<float>(tx) * g.tileWorld - static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[1] = g.yMin;
    cfg.bmin[2] = g.orig[2] + static_cast<float>(ty) * g.tileWorld - static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmax[0] = cfg.bmin[0] + static_cast<float>(cfg.width) * cfg.cs;
    cfg.bmax[1] = g.yMax;
    cfg.bmax[2] = cfg.bmin[2] + static_cast<float>(cfg.height) * cfg.cs;

    std::vector<int> tris;
    std::vector<unsigned char> areas;
    const int n = static_cast<int>(in.areas.size());
    for (int t = 0; t < n; ++t) {
        const float* tb = &in.triBounds[static_cast<std::size_t>(t) * 4];
        // Triangles that merely touch the grid are kept. Recast clips them while rasterising.
        if (tb[0] > cfg.bmax[0] || tb[2] < cfg.bmin[0] || tb[1] > cfg.bmax[2] || tb[3] < cfg.bmin[2]) continue;
        tris.insert(tris.end(), in.tris.begin() + t * 3, in.tris.begin() + t * 3 + 3);
        areas.push_back(in.areas[static_cast<std::size_t>(t)]);
    }
    // No geometry here means no layers, and the mesh has no tile at this place.
    if (areas.empty()) return 0;

    rcContext ctx(false);
    // Frees the Recast objects on each way out of the function, the early failures included.
    struct Frees {
        rcHeightfield* hf = nullptr;
        rcCompactHeightfield* chf = nullptr;
        rcHeightfieldLayerSet* lset = nullptr;
        ~Frees() {
            rcFreeHeightField(hf);
            rcFreeCompactHeightfield(chf);
            rcFreeHeightfieldLayerSet(lset);
        }
    } f;
    f.hf = rcAllocHeightfield();
    if (!f.hf || !rcCreateHeightfield(&ctx, *f.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return 0;
    const int nverts = static_cast<int>(in.verts.size() / 3);
    if (!rcRasterizeTriangles(&ctx, in.verts.data(), nverts, tris.data(), areas.data(), static_cast<int>(areas.size()),
                              *f.hf, cfg.walkableClimb))
        return 0;
    // Runs after the faces, so a box top can keep its face's area when the spans merge, and before
    // the filters, which need to see the filled volume as occupied.
    if (!FillSolids(ctx, in.solids, cfg, *f.hf)) return 0;
    // The order matters: this step makes low obstacles walkable again, and the next two take away
    // ledges and places without headroom. Run last, it would undo part of their work.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *f.hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *f.hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *f.hf);
    f.chf = rcAllocCompactHeightfield();
    if (!f.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *f.hf, *f.chf)) return 0;
    // Shrinks the walkable area by the agent radius, so that an agent's centre can follow the mesh
    // edge without its body entering a wall.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *f.chf)) return 0;
    f.lset = rcAllocHeightfieldLayerSet();
    // Splits overlapping floors into separate height layers and leaves out the border, so
    // neighbouring tiles meet exactly.
    if (!f.lset || !rcBuildHeightfieldLayers(&ctx, *f.chf, cfg.borderSize, cfg.walkableHeight, *f.lset)) return 0;

    int made = 0;
    for (int i = 0; i < std::min(f.lset->nlayers, 255); ++i) {
        const rcHeightfieldLayer& layer = f.lset->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = ty;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        // A layer that fails is skipped and the others of the tile are kept.
        if (dtStatusFailed(dtBuildTileCacheLayer(&comp, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
            continue;
        LayerBlob blob;
        blob.tx = tx;
        blob.ty = ty;
        // Copied into the blob because data was allocated by Detour and has to go back through
        // dtFree.
        blob.data.assign(data, data + size);
        dtFree(data);
        out.push_back(std::move(blob));
        ++made;
    }
    return made;
}

// Voxelises tiles `tiles` (x, z) of `g`, one list of layers a tile in `out`, in the order given. Each tile
// stands alone, so they are shared out between this thread and the workers free to take some: a level's
// whole build is a fair part of its start. The layers are the same whoever made them.
void RasterizeTiles(const RasterInput& in, const CachedBuild& g, const std::vector<std::pair<int, int>>& tiles,
                    std::vector<std::vector<LayerBlob>>& out) {
    // Held by shared_ptr in each job, so that a late worker still finds next and count even when
    // the caller has returned.
    struct Shared {
        const RasterInput* in;
        const CachedBuild* g;
        const std::vector<std::pair<int, int>>* tiles;
        std::vector<std::vector<LayerBlob>>* out;
        std::size_t count = 0;
        std::atomic<std::size_t> next{0};
        std::mutex m;
        std::condition_variable cv;
        std::size_t finished = 0;
        // Takes tiles until none is left. A worker that comes to it after the last tile was taken touches
        // nothing but what it shares: the build, and what the pointers point at, may be over by then.
        void Work() {
            CopyCompressor comp;
            // fetch_add gives each index to one thread, so each entry of out has a single writer
            // and needs no lock.
            for (std::size_t i; (i = next.fetch_add(1)) < count;) {
                RasterizeTile(*in, *g, (*tiles)[i].first, (*tiles)[i].second, comp, (*out)[i]);
                // The lock covers the counter, so the waiting thread cannot miss the last
                // increment between its test and its sleep.
                const std::lock_guard lock(m);
                if (++finished == count) cv.notify_all();
            }
        }
    };
    // Sized before any worker starts, because resizing would move the entries the threads write
    // to.
    out.assign(tiles.size(), {});
    if (tiles.empty()) return;
    auto shared = std::make_shared<Shared>();
    shared->in = &in;
    shared->g = &g;
    shared->tiles = &tiles;
    shared->out = &out;
    shared->count = tiles.size();
    // This thread works too, so one helper fewer than tiles is enough: a single tile starts none,
    // and ten tiles with four workers start four.
    const int helpers = std::min(Workers::count(), static_cast<int>(tiles.size()) - 1);
    for (int k = 0; k < helpers; ++k) Workers::Run([shared] { shared->Work(); });
    shared->Work();
    std::unique_lock lock(shared->m);
    // The references in Shared point at the caller's objects, so returning before the last tile is
    // finished would leave workers with dangling pointers.
    shared->cv.wait(lock, [&] { return shared->finished == shared->count; });
}

// Smallest power of two not below v: 5 becomes 8 and 8 stays 8. Taking one off first is what keeps
// exact powers unchanged.
unsigned int NextPow2(unsigned int v) {
    v--;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return v + 1;
}
// Whole part of the binary logarithm: 512 gives 9. It gives 0 for both 0 and 1.
unsigned int Log2(unsigned int v) {
    unsigned int r = 0;
    while (v >>= 1) ++r;
    return r;
}

}  // namespace

namespace {

// Frees the users before the mesh they point to. It leaves the indices and refs kept in agents and
// obstacles alone, so DetachAll clears those first.
void FreeLive() {
    State& s = S();
    s.crowd.reset();
    s.crowdCapacity = 0;
    s.query.reset();
    s.cache.reset();
    s.mesh.reset();
    s.removals.clear();
}

// Makes Detour objects from a build's layers. The layers stay in the cache entry.
bool MakeLive(const CachedBuild& b) {
    State& s = S();
    const unsigned int gridTiles = static_cast<unsigned int>(std::max(1, b.tilesX * b.tilesZ));
    // Leaves room for four layers per grid tile, or twice the layers there are, because later
    // rebuilds can add layers. A 10 x 10 grid asks for 400 and gets 512.
    const unsigned int maxTiles =
        NextPow2(std::max(gridTiles * kLayersPerTile, static_cast<unsigned int>(b.layers.size()) * 2u));
    // Tile and polygon numbers share 22 bits of a 32-bit ref, as Detour wants at least 10 for its
    // salt. For 512 tiles that is 9 bits, leaving 13, or 8192 polygons a tile. At the cap of 14
    // bits there are 16384 tiles with 256 polygons each.
    const unsigned int tileBits = std::min(14u, Log2(maxTiles));
    const unsigned int polyBits = 22u - tileBits;

    dtTileCacheParams tcp{};
    dtVcopy(tcp.orig, b.orig);
    tcp.cs = b.settings.cellSize;
    tcp.ch = b.settings.cellHeight;
    tcp.width = b.settings.tileSize;
    tcp.height = b.settings.tileSize;
    // These three are in world units here, unlike the cell counts in rcConfig.
    tcp.walkableHeight = b.settings.agentHeight;
    tcp.walkableRadius = b.settings.agentRadius;
    tcp.walkableClimb = b.settings.maxClimb;
    tcp.maxSimplificationError = b.settings.maxEdgeError;
    tcp.maxTiles = static_cast<int>(1u << tileBits);
    tcp.maxObstacles = kMaxObstacles;

    // Must be set before buildNavMeshTilesAt below, which calls the process for each tile.
    s.process.links = &s.linkArrays;
    CachePtr cache(dtAllocTileCache());
    if (!cache || dtStatusFailed(cache->init(&tcp, &s.alloc, &s.compressor, &s.process))) return false;

    dtNavMeshParams mp{};
    dtVcopy(mp.orig, b.orig);
    mp.tileWidth = b.tileWorld;
    mp.tileHeight = b.tileWorld;
    mp.maxTiles = static_cast<int>(1u << tileBits);
    mp.maxPolys = static_cast<int>(1u << polyBits);
    MeshPtr mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&mp))) return false;

    for (const LayerBlob& l : b.layers) {
        // The cache takes ownership of this memory, so it gets a copy from Detour's allocator and
        // the blob stays usable for the next load.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(l.data.size()), DT_ALLOC_PERM));
        if (!data) return false;
        std::memcpy(data, l.data.data(), l.data.size());
        if (dtStatusFailed(
                cache->addTile(data, static_cast<int>(l.data.size()), DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            // Ownership passes on success alone, so a refused tile is freed here.
            dtFree(data);
            Log::Warning("Nav: a mesh tile did not fit; part of the level has no navigation");
        }
    }
    for (int ty = 0; ty < b.tilesZ; ++ty)
        for (int tx = 0; tx < b.tilesX; ++tx) cache->buildNavMeshTilesAt(tx, ty, mesh.get());

    QueryPtr query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) return false;

    s.cache = std::move(cache);
    s.mesh = std::move(mesh);
    s.query = std::move(query);
    // Copies the grid without its layers. ApplyDirtyTiles needs just the origin, sizes and
    // heights.
    s.grid.settings = b.settings;
    dtVcopy(s.grid.orig, b.orig);
    s.grid.tileWorld = b.tileWorld;
    s.grid.tilesX = b.tilesX;
    s.grid.tilesZ = b.tilesZ;
    s.grid.yMin = b.yMin;
    s.grid.yMax = b.yMax;
    return true;
}

// Voxelises every tile of `geo` into a fresh build.
void RasterizeAll(const NavGeometry& geo, const NavBuildSettings& settings, CachedBuild& b) {
    b.settings = settings;
    const Bounds bb = geo.bounds();
    const Vec3 mn = bb.min(), mx = bb.max();
    b.tileWorld = static_cast<float>(settings.tileSize) * settings.cellSize;
    b.orig[0] = mn.x;
    b.orig[1] = mn.y;
    b.orig[2] = mn.z;
    // At least one tile, even for geometry without extent. A floor 25 units long with 12-unit
    // tiles takes 3.
    b.tilesX = std::max(1, static_cast<int>(std::ceil((mx.x - mn.x) / b.tileWorld)));
    b.tilesZ = std::max(1, static_cast<int>(std::ceil((mx.z - mn.z) / b.tileWorld)));
    // With cells of 0.05 and the lowest point at 0 this is -1.025. A surface at 0 then lies 20.5
    // cells up, rounds to 21, which is 0.025 too high, and MeshProcess takes exactly that back.
    b.yMin = mn.y - 1.0f - 0.5f * settings.cellHeight;
    b.yMax = mx.y + settings.agentHeight + 1.0f;
    const RasterInput in = PrepareRaster(geo, settings);
    b.layers.clear();
    std::vector<std::pair<int, int>> tiles;
    for (int ty = 0; ty < b.tilesZ; ++ty)
        for (int tx = 0; tx < b.tilesX; ++tx) tiles.emplace_back(tx, ty);
    std::vector<std::vector<LayerBlob>> layers;
    RasterizeTiles(in, b, tiles, layers);
    // Joined in tile order, whichever thread made them, so the same input gives the same list.
    for (auto& l : layers)
        b.layers.insert(b.layers.end(), std::make_move_iterator(l.begin()), std::make_move_iterator(l.end()));
    S().stats.tilesRasterized += static_cast<int>(tiles.size());
}

// Compares the pointer before touching the scene, since the stored one may refer to a destroyed
// object. The name catches another scene that got the same address.
bool SceneStillLoaded(const Scene* scene, const std::string& name) {
    for (Scene* sc : World::Scenes())
        if (sc == scene && sc->name() == name) return true;
    return false;
}

}  // namespace

// ---- NavRuntime ----

dtNavMesh* NavRuntime::mesh() { return S().mesh.get(); }
dtNavMeshQuery* NavRuntime::query() { return S().query.get(); }
dtCrowd* NavRuntime::crowd() { return S().crowd.get(); }

// Flags have 16 bits for 32 areas: areas 0 to 14 have their own bit, and 15 to 31 share the last
// one.
std::uint16_t NavRuntime::AreaFlag(int area) { return static_cast<std::uint16_t>(1u << std::clamp(area, 0, 15)); }

// Returns a reference to shared storage. A later call with a mask rewrites the same filter, so a
// result should be used up before the next one is asked for.
const dtQueryFilter& NavRuntime::Filter(std::uint32_t areaMask) {
    State& s = S();
    if (areaMask == NavArea::kAllAreas) return s.filterAll;
    static dtQueryFilter masked;
    std::uint16_t flags = static_cast<std::uint16_t>(areaMask & 0x7fffu);
    // Matches AreaFlag: any area from 15 up sets the shared bit, so a mask of area 20 alone also
    // admits area 17.
    if (areaMask & 0xffff8000u) flags |= 0x8000u;
    // Comes before the include flags, which it resets to everything.
    s.ApplyCosts(masked);
    masked.setIncludeFlags(flags);
    return masked;
}

// Finds the nearest mesh point in a box reaching ext to each side of p. On failure ref is 0 and
// out is left as it was.
bool NavRuntime::Snap(const Vec3& p, const Vec3& ext, const dtQueryFilter& filter, std::uint32_t& ref, Vec3& out) {
    dtNavMeshQuery* q = S().query.get();
    ref = 0;
    if (!q) return false;
    const float c[3] = {p.x, p.y, p.z};
    const float e[3] = {ext.x, ext.y, ext.z};
    float pt[3];
    dtPolyRef r = 0;
    // Detour reports success with ref 0 when the box holds no polygon, hence the second test.
    if (dtStatusFailed(q->findNearestPoly(c, e, &filter, &r, pt)) || !r) return false;
    ref = r;
    out = {pt[0], pt[1], pt[2]};
    return true;
}

void NavRuntime::EnsureHooked() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;  // hooks outlive test resets, so one registration serves the whole run
    World::AddHook(Phase::Navigation, [] { Nav::Step(Time::Delta()); });
}

namespace {
// Translates an agent's settings into Detour's, with lower limits against zero or negative values.
// It is used when an agent is added, moved to a new crowd or changed.
dtCrowdAgentParams ParamsOf(const NavAgent* a) {
    dtCrowdAgentParams p{};
    const float r = std::max(a->effectiveRadius(), 0.001f);
    p.radius = r;
    p.height = std::max(a->height(), 0.01f);
    p.maxAcceleration = std::max(a->acceleration(), 0.0f);
    p.maxSpeed = std::max(a->speed(), 0.0f);
    p.pathOptimizationRange = std::max(r * 30.0f, 1.0f);
    p.queryFilterType = 0;
    p.userData = const_cast<NavAgent*>(a);
    const int prio = std::clamp(a->avoidancePriority(), 0, 99);
    // Less important agents keep more room around them, so the important ones get through.
    p.separationWeight = 0.5f + 3.0f * static_cast<float>(prio) / 99.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (a->obstacleAvoidance() == ObstacleAvoidance::None) {
        p.collisionQueryRange = 0.001f;  // sees no neighbours, so it neither steers round nor pushes
        p.obstacleAvoidanceType = 0;
    } else {
        p.collisionQueryRange = std::max(r * 12.0f, 1.0f);
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        // Low to High are 1 to 4 in the enum and use the parameter slots 0 to 3 that InitCrowd
        // fills.
        p.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(a->obstacleAvoidance()) - 1);
    }
    return p;
}

// The larger horizontal factor, without sign, so a mirrored or uneven scale such as (-2, 1, 1)
// gives 2.
float HorizontalScale(const Transform* t) {
    const Vec3 s = t->lossyScale();
    return std::max(std::fabs(s.x), std::fabs(s.z));
}
}  // namespace

// Creates the crowd, or replaces it with one of another capacity, as a dtCrowd cannot grow. On
// failure there is no crowd and the agents are left without a slot.
void NavRuntime::InitCrowd(int capacity) {
    State& s = S();
    // Agents in the old crowd move over with their positions and targets.
    struct Moved {
        NavAgent* agent;
        Vec3 pos;
    };
    std::vector<Moved> moved;
    for (NavAgent* a : s.agents)
        if (a->crowdIndex_ >= 0 && s.crowd) {
            const dtCrowdAgent* ag = s.crowd->getAgent(a->crowdIndex_);
            // Positions are copied out before the reset below destroys the old crowd.
            moved.push_back({a, {ag->npos[0], ag->npos[1], ag->npos[2]}});
            a->crowdIndex_ = -1;
        }
    s.crowd.reset(dtAllocCrowd());
    s.crowdCapacity = 0;
    if (!s.crowd || !s.mesh || !s.crowd->init(capacity, kCrowdMaxRadius, s.mesh.get())) {
        s.crowd.reset();
        return;
    }
    s.crowdCapacity = capacity;
    // Avoidance qualities Low, Medium, Good, High.
    static constexpr unsigned char kDivs[4] = {5, 5, 7, 7}, kRings[4] = {2, 2, 2, 3}, kDepth[4] = {1, 2, 3, 3};
    for (int i = 0; i < 4; ++i) {
        // Starts from the values in slot 0, which the first round overwrites. Later rounds are not
        // affected, because the changed fields are set again each time.
        dtObstacleAvoidanceParams p = *s.crowd->getObstacleAvoidanceParams(0);
        p.velBias = 0.5f;
        p.adaptiveDivs = kDivs[i];
        p.adaptiveRings = kRings[i];
        p.adaptiveDepth = kDepth[i];
        s.crowd->setObstacleAvoidanceParams(i, &p);
    }
    // A new crowd has its own filter, so area costs set earlier must be applied to it again.
    s.ApplyCosts(*s.crowd->getEditableFilter(0));
    for (const Moved& m : moved) {
        const dtCrowdAgentParams p = ParamsOf(m.agent);
        const float pos[3] = {m.pos.x, m.pos.y, m.pos.z};
        m.agent->crowdIndex_ = s.crowd->addAgent(pos, &p);
        // The new crowd knows nothing of earlier targets, so each agent asks for its own again.
        if (m.agent->crowdIndex_ >= 0) RequestTarget(m.agent);
    }
}

// Forgets all slots and refs and then frees the live objects. The agents and obstacles stay
// listed, so AttachAll can bring them into the next mesh.
void NavRuntime::DetachAll() {
    State& s = S();
    for (NavAgent* a : s.agents) a->crowdIndex_ = -1;
    for (NavObstacle* o : s.obstacles) o->ref_ = 0;
    FreeLive();
}

void NavRuntime::AttachAll() {
    State& s = S();
    // At least 128 slots, otherwise the next power of two above the agent count: 200 agents get
    // 256.
    InitCrowd(std::max(kInitialCrowd, static_cast<int>(NextPow2(static_cast<unsigned int>(s.agents.size() + 1)))));
    // Walks a copy, so the loop does not depend on the list staying unchanged while agents are
    // placed and their Transforms written.
    const std::vector<NavAgent*> waiting = s.agents;
    for (NavAgent* a : waiting)
        if (a->crowdIndex_ < 0) PlaceAgent(a, a->transform()->position());
    SyncObstacles();
}

// Without a crowd the agent is just listed, and AttachAll places it once a mesh exists. Listing
// twice is prevented, since the agent would otherwise be stepped twice.
void NavRuntime::AgentEnabled(NavAgent* a) {
    State& s = S();
    EnsureHooked();
    if (std::find(s.agents.begin(), s.agents.end(), a) == s.agents.end()) s.agents.push_back(a);
    if (s.crowd) PlaceAgent(a, a->transform()->position());
}

void NavRuntime::AgentDisabled(NavAgent* a) {
    State& s = S();
    RemoveFromCrowd(a);
    std::erase(s.agents, a);
}

// Puts the agent on the mesh near the position, for a first placement or a new one. It looks for
// the point first, so a failed search leaves the agent in its present slot.
bool NavRuntime::PlaceAgent(NavAgent* a, const Vec3& position) {
    State& s = S();
    if (!s.crowd || !s.query) return false;
    const float range = std::max(2.0f * a->effectiveRadius(), 1.0f);
    const auto hit = Nav::SamplePosition(position, range);
    if (!hit) return false;
    // Gives up the old slot before taking another, so the agent does not occupy two.
    RemoveFromCrowd(a);
    dtCrowdAgentParams p = ParamsOf(a);
    const float pos[3] = {hit->position.x, hit->position.y, hit->position.z};
    int idx = s.crowd->addAgent(pos, &p);
    if (idx < 0) {
        // The crowd is full, so it is doubled. This agent's index is already -1, which keeps
        // InitCrowd from moving it across as well.
        InitCrowd(s.crowdCapacity * 2);
        if (!s.crowd) return false;
        idx = s.crowd->addAgent(pos, &p);
    }
    if (idx < 0) return false;
    a->crowdIndex_ = idx;
    // Remembered so that StepAgents can tell when the scale, and with it the radius, has changed.
    a->appliedScale_ = HorizontalScale(a->transform());
    a->transform()->SetPosition(hit->position);
    RequestTarget(a);
    return true;
}

void NavRuntime::RemoveFromCrowd(NavAgent* a) {
    State& s = S();
    if (a->crowdIndex_ >= 0 && s.crowd) s.crowd->removeAgent(a->crowdIndex_);
    a->crowdIndex_ = -1;
}

void NavRuntime::PushAgentParams(NavAgent* a) {
    State& s = S();
    if (a->crowdIndex_ < 0 || !s.crowd) return;
    const dtCrowdAgentParams p = ParamsOf(a);
    s.crowd->updateAgentParameters(a->crowdIndex_, &p);
}

// Brings the crowd's target in line with the agent's state and can be repeated at any time.
// Arrived or without a destination means no target, stopped means a requested velocity of zero,
// and otherwise the destination is requested.
void NavRuntime::RequestTarget(NavAgent* a) {
    State& s = S();
    if (a->crowdIndex_ < 0 || !s.crowd) return;
    if (!a->hasDestination_ || a->arrived_) {
        s.crowd->resetMoveTarget(a->crowdIndex_);
        return;
    }
    // The destination stays stored in the agent, so calling this again after stopped_ is cleared
    // resumes the way there.
    if (a->stopped_) {
        const float zero[3] = {0, 0, 0};
        s.crowd->requestMoveVelocity(a->crowdIndex_, zero);
        return;
    }
    std::uint32_t ref = 0;
    Vec3 pt;
    // The near box is tried before the far one, so a destination on the mesh is not drawn
    // elsewhere. If both fail, the crowd keeps its present target.
    if (!Snap(a->destination_, kPathSnap, s.filterAll, ref, pt) &&
        !Snap(a->destination_, kFarSnap, s.filterAll, ref, pt))
        return;
    const float pos[3] = {pt.x, pt.y, pt.z};
    s.crowd->requestMoveTarget(a->crowdIndex_, ref, pos);
}

// Carving waits for SyncObstacles, so fields set right after enabling still count.
void NavRuntime::ObstacleEnabled(NavObstacle* o) {
    State& s = S();
    EnsureHooked();
    if (std::find(s.obstacles.begin(), s.obstacles.end(), o) == s.obstacles.end()) s.obstacles.push_back(o);
}

void NavRuntime::ObstacleDisabled(NavObstacle* o) {
    State& s = S();
    // The ref is kept in the queue because the obstacle may be gone by the next pass. Clearing
    // ref_ lets it carve anew if it is enabled again before then.
    if (o->ref_ && s.cache) s.removals.push_back(o->ref_);
    o->ref_ = 0;
    std::erase(s.obstacles, o);
}

namespace {
// Runs the tile cache until every obstacle request is applied to the mesh (bounded).
void FlushCache() {
    State& s = S();
    if (!s.cache || !s.mesh) return;
    bool upToDate = false;
    for (int i = 0; i < 100000 && !upToDate; ++i) {
        if (dtStatusFailed(s.cache->update(0.0f, s.mesh.get(), &upToDate)) && upToDate) break;
    }
}

// World-space axis-aligned box of an obstacle (a rotated box carves the box around it).
void ObstacleBox(const NavObstacle* o, Vec3& mn, Vec3& mx) {
    const Transform* t = o->transform();
    const Mat4 m = t->localToWorldMatrix();
    if (o->shape == NavObstacle::Shape::Cylinder) {
        const Vec3 c = m.MultiplyPoint3x4(o->center);
        const Vec3 sc = t->lossyScale();
        // A size of (2, 3) under a scale of (1.5, 2, 1) gives a radius of 1.5 and a half height of
        // 3.
        const float r = 0.5f * std::fabs(o->size.x) * std::max(std::fabs(sc.x), std::fabs(sc.z));
        const float h = 0.5f * std::fabs(o->size.y * sc.y);
        mn = {c.x - r, c.y - h, c.z - r};
        mx = {c.x + r, c.y + h, c.z + r};
        return;
    }
    const Vec3 h = o->size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const Vec3 p = m.MultiplyPoint3x4({o->center.x + ((i & 1) ? h.x : -h.x), o->center.y + ((i & 2) ? h.y : -h.y),
                                           o->center.z + ((i & 4) ? h.z : -h.z)});
        // The first corner starts both limits, so the incoming values of mn and mx do not matter.
        mn = i ? Vec3::Min(mn, p) : p;
        mx = i ? Vec3::Max(mx, p) : p;
    }
}

bool RemoveObstacle(dtObstacleRef ref) {
    State& s = S();
    dtStatus st = s.cache->removeObstacle(ref);
    // The cache's request queue is full. Flushing works it off, and the second attempt finds room.
    if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) {
        FlushCache();
        st = s.cache->removeObstacle(ref);
    }
    return dtStatusSucceed(st);
}
}  // namespace

// Compares each listed obstacle with what it last carved, then queues removals and additions and
// applies them together. It runs in each pass, and costs little when nothing has moved.
void NavRuntime::SyncObstacles() {
    State& s = S();
    if (!s.cache) {
        // Without a cache the queued refs have lost their meaning.
        s.removals.clear();
        return;
    }
    for (dtObstacleRef r : s.removals) RemoveObstacle(r);
    s.removals.clear();
    for (NavObstacle* o : s.obstacles) {
        if (!o->isActiveAndEnabled()) continue;
        Vec3 mn, mx;
        ObstacleBox(o, mn, mx);
        const Vec3 mid = (mn + mx) * 0.5f, size = mx - mn;
        if (o->ref_) {
            // Measured from the place last carved, not from the last pass, so slow movement adds
            // up. At 0.04 a pass and a threshold of 0.1 the third pass carves again.
            const bool moved = Vec3::Distance(mid, o->carvedAt_) > o->moveThreshold ||
                               Vec3::Distance(size, o->carvedSize_) > 1e-3f || o->carvedShape_ != o->shape;
            if (!o->carve || moved) {
                RemoveObstacle(o->ref_);
                o->ref_ = 0;
            }
        }
        // An obstacle whose ref was just cleared falls through here and is added at its new place
        // in the same pass.
        if (!o->carve || o->ref_) continue;
        dtObstacleRef ref = 0;
        auto add = [&] {
            if (o->shape == NavObstacle::Shape::Cylinder) {
                // Detour places a cylinder by the centre of its base, so the height is that of the
                // bottom.
                const float base[3] = {mid.x, mn.y, mid.z};
                return s.cache->addObstacle(base, 0.5f * size.x, size.y, &ref);
            }
            const float bmin[3] = {mn.x, mn.y, mn.z}, bmax[3] = {mx.x, mx.y, mx.z};
            return s.cache->addBoxObstacle(bmin, bmax, &ref);
        };
        dtStatus st = add();
        if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) {
            FlushCache();
            st = add();
        }
        // The obstacle keeps ref_ at 0, so it is tried again in the next pass.
        if (dtStatusFailed(st)) {
            Log::Warning("Nav: too many carving obstacles; " + o->gameObject()->name() + " does not carve");
            continue;
        }
        o->ref_ = ref;
        o->carvedAt_ = mid;
        o->carvedSize_ = size;
        o->carvedShape_ = o->shape;
    }
    FlushCache();
}

// Needed after tiles were replaced: the cache records which tiles an obstacle touches when it is
// added, and the new tiles are not among them. Without this the rebuilt tiles would have no holes.
void NavRuntime::RecarveAll() {
    State& s = S();
    for (NavObstacle* o : s.obstacles)
        if (o->ref_) {
            RemoveObstacle(o->ref_);
            o->ref_ = 0;
        }
    SyncObstacles();
}

// Pushes scale changes, advances the crowd, then writes the results to the Transforms. With dt at
// 0 the crowd stands still, but positions are still written.
void NavRuntime::StepAgents(float dt) {
    State& s = S();
    if (!s.crowd) return;
    for (NavAgent* a : s.agents) {
        if (a->crowdIndex_ < 0) continue;
        const float scale = HorizontalScale(a->transform());
        // The effective radius depends on the scale, so the parameters are sent again when it
        // changes by more than a rounding error.
        if (std::fabs(scale - a->appliedScale_) > 1e-4f) {
            a->appliedScale_ = scale;
            PushAgentParams(a);
        }
    }
    if (dt > 0.0f) s.crowd->update(dt, nullptr);
    const std::vector<NavAgent*> agents = s.agents;  // hooks below may not change the list, but be safe
    for (NavAgent* a : agents) {
        if (a->crowdIndex_ < 0) continue;
        const dtCrowdAgent* ag = s.crowd->getAgent(a->crowdIndex_);
        if (!ag || !ag->active) continue;
        // The target must be valid first, as the remaining distance means little while the path is
        // still being worked out.
        if (a->hasDestination_ && !a->arrived_ && a->stoppingDistance_ > 0.0f &&
            ag->targetState == DT_CROWDAGENT_TARGET_VALID && a->remainingDistance() <= a->stoppingDistance_) {
            a->arrived_ = true;
            // Drops the target so that the agent brakes. arrived_ keeps RequestTarget from setting
            // it again.
            s.crowd->resetMoveTarget(a->crowdIndex_);
        }
        Transform* t = a->transform();
        const Vec3 pos{ag->npos[0], ag->npos[1], ag->npos[2]};
        // Skips the write when nothing moved, so a standing agent does not mark its Transform as
        // changed.
        if (!(t->position() == pos)) t->SetPosition(pos);
        if (a->angularSpeed_ > 0.0f && dt > 0.0f) {
            const Vec3 flat{ag->vel[0], 0.0f, ag->vel[2]};
            // Below 0.01 units a second the direction is mostly noise, and turning to it would
            // make a standing agent twitch.
            if (flat.SqrLength() > 1e-4f) {
                const Quat want = Quat::LookRotation(flat.Normalized());
                // At 120 degrees a second and a dt of 0.05 the turn is at most 6 degrees.
                t->SetRotation(Quat::RotateTowards(t->rotation(), want, a->angularSpeed_ * dt));
            }
        }
    }
}

// ---- Nav ----

namespace {
// `store` keeps the result as the scene's cached build; whole builds forced by run-time sources do not,
// so the next load of the scene still finds the build of its own content.
bool Build(const Scene* scene, bool useCache, bool store = true) {
    State& s = S();
    NavRuntime::EnsureHooked();
    NavGeometry geo;
    std::vector<LinkData> links;
    const NavBuildSettings settings = SettingsOf(scene);
    Collect(scene, geo, links);
    // This build reads all sources as they are now, which covers the changes still waiting.
    s.dirty.clear();
    s.changedSources.clear();
    // Set before anything can fail, so that a source enabled later in this scene is accepted by
    // NotifyGeometryChanged and leads to a new attempt.
    s.scene = scene;
    s.sceneName = scene ? scene->name() : std::string();
    s.linkArrays.Fill(links);
    s.links = links;
    if (geo.empty()) return false;
    {
        const Bounds bb = geo.bounds();
        // Counted in doubles, so a huge or endless floor is caught before the int conversions in
        // RasterizeAll. With 12-unit tiles, 1000 x 1000 units is 84 x 84 = 7056 tiles and passes,
        // while 1200 x 1200 gives 10000 and is refused.
        const double tileWorld = double(settings.tileSize) * double(settings.cellSize);
        const double across = std::ceil(double(bb.max().x - bb.min().x) / tileWorld);
        const double deep = std::ceil(double(bb.max().z - bb.min().z) / tileWorld);
        const double tiles = std::max(1.0, across) * std::max(1.0, deep);
        if (!std::isfinite(tiles) || tiles > kMaxTiles) {
            FreeLive();
            Log::Error("Nav: the navigation floor of " + s.sceneName + " spans " +
                       std::to_string(bb.max().x - bb.min().x) + " x " + std::to_string(bb.max().z - bb.min().z) +
                       " units, " + (std::isfinite(tiles) ? std::to_string(static_cast<long long>(tiles)) : "endless") +
                       " tiles of " + std::to_string(tileWorld) +
                       " (NavMeshSurface cellSize x tileSize), more than the " +
                       std::to_string(static_cast<int>(kMaxTiles)) + " a scene may have; no navigation mesh is built");
            return false;
        }
    }
    const std::uint64_t hash = HashOf(settings, geo, links);
    auto it = s.built.find(s.sceneName);
    // The name finds the entry and the hash decides whether it still fits, so an edited scene is
    // voxelised again.
    const bool hit = useCache && it != s.built.end() && it->second.hash == hash;
    CachedBuild fresh;
    if (!hit) {
        RasterizeAll(geo, settings, fresh);
        fresh.hash = hash;
        // After the move fresh is empty, so the data must be read through it from here on.
        if (store) it = s.built.insert_or_assign(s.sceneName, std::move(fresh)).first;
    }
    // A hit or a stored build lives in the map, and otherwise fresh is used. MakeLive copies the
    // layers, so fresh may go away afterwards.
    if (!MakeLive(hit || store ? it->second : fresh)) {
        FreeLive();
        Log::Error("Nav: could not make the navigation mesh of " + s.sceneName);
        return false;
    }
    ++s.stats.builds;
    if (hit) ++s.stats.cacheHits;
    return true;
}

// Tiles under the changed bounds are voxelised again from the scene's current sources; a change outside
// the mesh's grid, or a mesh that never got built, takes a whole build instead.
bool ApplyDirtyTiles() {
    State& s = S();
    // Refers to the live grid itself, so the height changes written to s.grid below are seen
    // through g as well.
    const CachedBuild& g = s.grid;
    NavGeometry geo;
    std::vector<LinkData> links;
    Collect(s.scene, geo, links);
    if (geo.empty()) return false;
    const float border = static_cast<float>(BorderCells(g.settings)) * g.settings.cellSize;
    const float gridMaxX = g.orig[0] + static_cast<float>(g.tilesX) * g.tileWorld;
    const float gridMaxZ = g.orig[2] + static_cast<float>(g.tilesZ) * g.tileWorld;
    const Bounds gb = geo.bounds();
    // Just x and z are checked, since heights can grow below. The small tolerance keeps rounding
    // from forcing a whole build.
    if (gb.min().x < g.orig[0] - 1e-3f || gb.min().z < g.orig[2] - 1e-3f || gb.max().x > gridMaxX + 1e-3f ||
        gb.max().z > gridMaxZ + 1e-3f)
        return false;
    // Links that appeared, went or changed dirty the tiles at both their ends.
    auto same = [](const LinkData& a, const LinkData& b) {
        return std::memcmp(a.verts, b.verts, sizeof a.verts) == 0 && a.radius == b.radius &&
               a.bidirectional == b.bidirectional && a.area == b.area;
    };
    auto dirtyLinks = [&](const std::vector<LinkData>& from, const std::vector<LinkData>& in) {
        for (const LinkData& l : from) {
            if (std::any_of(in.begin(), in.end(), [&](const LinkData& o) { return same(l, o); })) continue;
            Bounds b({l.verts[0], l.verts[1], l.verts[2]}, {0, 0, 0});
            b.Encapsulate(Vec3{l.verts[3], l.verts[4], l.verts[5]});
            b.Expand(2.0f * l.radius);
            s.dirty.push_back(b);
        }
    };
    // Run both ways: new or changed links are missing from the old list, removed or changed ones
    // from the new list.
    dirtyLinks(links, s.links);
    dirtyLinks(s.links, links);
    std::vector<char> mark(static_cast<std::size_t>(g.tilesX * g.tilesZ), 0);
    for (const Bounds& b : s.dirty) {
        // The bounds are widened by the border, because a tile also reads the ground around it.
        // With 12-unit tiles and a border of 1.25, a change at x 11..11.5 marks tile 0 and tile 1.
        const int x0 = std::max(0, static_cast<int>(std::floor((b.min().x - border - g.orig[0]) / g.tileWorld)));
        const int x1 =
            std::min(g.tilesX - 1, static_cast<int>(std::floor((b.max().x + border - g.orig[0]) / g.tileWorld)));
        const int z0 = std::max(0, static_cast<int>(std::floor((b.min().z - border - g.orig[2]) / g.tileWorld)));
        const int z1 =
            std::min(g.tilesZ - 1, static_cast<int>(std::floor((b.max().z + border - g.orig[2]) / g.tileWorld)));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) mark[static_cast<std::size_t>(z * g.tilesX + x)] = 1;
    }
    // Must precede the tile building below, which reads the links through MeshProcess.
    s.linkArrays.Fill(links);
    s.links = links;
    CachedBuild local = g;
    // Lower floors extend the grid by whole cells, keeping its half-cell offset.
    const float ch = g.settings.cellHeight;
    // With a floor of -1.025, cells of 0.05 and new geometry down to -0.3, the grid must reach
    // -1.3. That is 5.5 cells, so it goes down 6, to -1.325.
    if (gb.min().y - 1.0f < g.yMin) local.yMin = g.yMin - std::ceil((g.yMin - (gb.min().y - 1.0f)) / ch) * ch;
    local.yMax = std::max(g.yMax, gb.max().y + g.settings.agentHeight + 1.0f);
    s.grid.yMin = local.yMin;
    s.grid.yMax = local.yMax;
    const RasterInput in = PrepareRaster(geo, g.settings);
    std::vector<std::pair<int, int>> tiles;
    for (int z = 0; z < g.tilesZ; ++z)
        for (int x = 0; x < g.tilesX; ++x)
            if (mark[static_cast<std::size_t>(z * g.tilesX + x)]) tiles.emplace_back(x, z);
    std::vector<std::vector<LayerBlob>> rasterized;
    RasterizeTiles(in, local, tiles, rasterized);
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        const auto [x, z] = tiles[t];
        const std::vector<LayerBlob>& layers = rasterized[t];
        ++s.stats.tilesRasterized;
        dtCompressedTileRef old[64];
        // All layers at this place are taken out of both cache and mesh. The new build may have
        // fewer of them, and an old upper floor would otherwise remain.
        const int nOld = s.cache->getTilesAt(x, z, old, 64);
        for (int i = 0; i < nOld; ++i) s.cache->removeTile(old[i], nullptr, nullptr);
        const dtMeshTile* live[64];
        const int nLive = s.mesh->getTilesAt(x, z, live, 64);
        std::vector<dtTileRef> liveRefs;
        // The refs are collected before the first removal, because removing changes the tiles
        // these pointers lead to.
        for (int i = 0; i < nLive; ++i) liveRefs.push_back(s.mesh->getTileRef(live[i]));
        for (dtTileRef r : liveRefs) s.mesh->removeTile(r, nullptr, nullptr);
        for (const LayerBlob& l : layers) {
            auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(l.data.size()), DT_ALLOC_PERM));
            std::memcpy(data, l.data.data(), l.data.size());
            if (dtStatusFailed(
                    s.cache->addTile(data, static_cast<int>(l.data.size()), DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                dtFree(data);
                return false;
            }
        }
        s.cache->buildNavMeshTilesAt(x, z, s.mesh.get());
    }
    ++s.stats.tileRebuilds;
    return true;
}
}  // namespace

// Replaces the live mesh with the scene's, from the cache when the content is unchanged. If it
// fails there is no mesh, and agents and obstacles stay detached but listed.
bool Nav::BuildForScene(Scene* scene) {
    if (!scene) {
        Log::Warning("Nav: BuildForScene without a scene");
        return false;
    }
    NavRuntime::DetachAll();
    const bool ok = Build(scene, true);
    if (ok) NavRuntime::AttachAll();
    return ok;
}

// Voxelises again even if the content is unchanged, and stores the result as the scene's cached
// build. Without a mesh so far it takes the active scene.
bool Nav::Rebuild() {
    State& s = S();
    const Scene* scene = s.scene ? s.scene : World::ActiveScene();
    if (!scene) return false;
    NavRuntime::DetachAll();
    const bool ok = Build(scene, false);
    if (ok) NavRuntime::AttachAll();
    return ok;
}

// Drops the cached build and leaves the live mesh alone.
void Nav::Invalidate(std::string_view sceneName) { S().built.erase(std::string(sceneName)); }
void Nav::InvalidateAll() { S().built.clear(); }

// Takes the live mesh down and forgets its scene. Cached builds, costs and listed agents remain,
// so a later build of the same scene is quick.
void Nav::ClearMesh() {
    State& s = S();
    NavRuntime::DetachAll();
    s.scene = nullptr;
    s.sceneName.clear();
    s.dirty.clear();
    s.changedSources.clear();
    s.links.clear();
    s.linkArrays.Fill({});
}

bool Nav::HasMesh() { return S().mesh != nullptr; }
NavBuildStats Nav::stats() { return S().stats; }
const NavBuildSettings& Nav::settings() { return S().grid.settings; }

void Nav::NotifyGeometryChanged(const Scene* scene, const Bounds& worldBounds) {
    State& s = S();
    // Changes in scenes other than the one with the mesh are dropped, because their own build will
    // read them. Accepted ones wait for the next Step, so many changes in a frame cost one
    // rebuild.
    if (!scene || scene != s.scene || World::IsUnloading()) return;
    s.dirty.push_back(worldBounds);
}

void Nav::NotifySourceChanged(Component* source) {
    State& s = S();
    if (!source || !source->gameObject() || source->gameObject()->scene() != s.scene || World::IsUnloading()) return;
    // Held as a Ref, because the source may be destroyed before the next pass reads it.
    s.changedSources.emplace_back(source);
}

// One navigation pass. Tiles come before obstacles, which carve into them, and both come before
// the agents, so that agents move on the current mesh.
void Nav::Step(float dt) {
    State& s = S();
    if (s.scene && !SceneStillLoaded(s.scene, s.sceneName)) ClearMesh();
    for (const Ref<Component>& r : s.changedSources)
        if (Component* c = r.Get(); c && c->isActiveAndEnabled())
            if (auto* src = dynamic_cast<NavGeometrySource*>(c)) {
                NavGeometry g;
                src->AppendNavGeometry(g);
                // Adds the bounds as they are now, which covers shapes set after the source was
                // enabled.
                if (!g.empty()) s.dirty.push_back(g.bounds());
            }
    s.changedSources.clear();
    if (!s.dirty.empty() && s.scene) {
        bool ok = false;
        if (s.mesh) {
            ok = ApplyDirtyTiles();
            // The recarving flushes the cache, so the new tiles have their holes before agents
            // move.
            if (ok) NavRuntime::RecarveAll();
        }
        if (!ok) {
            // A whole build: the change reaches outside the grid, or there was no mesh yet.
            NavRuntime::DetachAll();
            if (Build(s.scene, false, false)) NavRuntime::AttachAll();
        }
        // Cleared after a failed build too, so the same change is not tried again in each pass.
        s.dirty.clear();
    }
    NavRuntime::SyncObstacles();
    NavRuntime::StepAgents(dt);
}

std::optional<NavSample> Nav::SamplePosition(const Vec3& position, float maxDistance, std::uint32_t areaMask) {
    State& s = S();
    // Written this way round so that NaN is refused along with zero and negative distances.
    if (!s.query || !(maxDistance > 0.0f)) return std::nullopt;
    std::uint32_t ref = 0;
    Vec3 pt;
    if (!NavRuntime::Snap(position, {maxDistance, maxDistance, maxDistance}, NavRuntime::Filter(areaMask), ref, pt))
        return std::nullopt;
    const float d = Vec3::Distance(pt, position);
    // The search box reaches further at its corners than maxDistance. With 1, a point 0.9 away
    // along both x and z is in the box but about 1.27 off, and is refused.
    if (d > maxDistance) return std::nullopt;
    unsigned char area = 0;
    s.mesh->getPolyArea(ref, &area);
    return NavSample{pt, d, std::max(0, area - 1)};
}

// Walks a straight line over the mesh surface. The result starts out as blocked at the source, so
// each early return reports that no movement is possible.
NavTrace Nav::Raycast(const Vec3& source, const Vec3& target, std::uint32_t areaMask) {
    State& s = S();
    NavTrace trace;
    trace.blocked = true;
    trace.position = source;
    if (!s.query) return trace;
    const dtQueryFilter& filter = NavRuntime::Filter(areaMask);
    std::uint32_t startRef = 0;
    Vec3 start;
    if (!NavRuntime::Snap(source, kPathSnap, filter, startRef, start)) return trace;
    trace.position = start;
    dtPolyRef path[kMaxPathPolys];
    dtRaycastHit hit{};
    hit.path = path;
    hit.maxPath = kMaxPathPolys;
    const float a[3] = {start.x, start.y, start.z}, b[3] = {target.x, target.y, target.z};
    if (dtStatusFailed(s.query->raycast(startRef, a, b, &filter, 0, &hit))) return trace;
    // The polygon in which the ray ended, needed for the height below.
    const dtPolyRef last = hit.pathCount > 0 ? hit.path[hit.pathCount - 1] : startRef;
    Vec3 end = target;
    // FLT_MAX is Detour's sign that the ray reached the target without meeting a wall.
    if (hit.t == FLT_MAX) {
        trace.blocked = false;
    } else {
        // t is the fraction of the way: with 10 units to go and t at 0.3 the hit is 3 units from
        // the start.
        end = start + (target - start) * hit.t;
        Vec3 n{hit.hitNormal[0], 0.0f, hit.hitNormal[2]};
        const Vec3 dir{target.x - start.x, 0.0f, target.z - start.z};
        if (Vec3::Dot(n, dir) > 0.0f) n = -n;  // always facing back towards the source
        trace.normal = n.Normalized();
    }
    float h = 0.0f;
    const float e[3] = {end.x, end.y, end.z};
    // The ray ignores height, so the end is put onto the surface here. If that fails, it keeps the
    // height along the straight line.
    if (dtStatusSucceed(s.query->getPolyHeight(last, e, &h))) end.y = h;
    trace.position = end;
    trace.distance = Vec3::Distance(start, end);
    return trace;
}

// Returns false when there is no mesh or the start is off it, with the path left empty. In other
// cases it returns true and the status tells whether the end was reached.
bool Nav::CalculatePath(const Vec3& start, const Vec3& end, std::uint32_t areaMask, NavPath& path) {
    State& s = S();
    path.Clear();
    if (!s.query) return false;
    const dtQueryFilter& filter = NavRuntime::Filter(areaMask);
    std::uint32_t startRef = 0, endRef = 0;
    Vec3 sp, ep;
    if (!NavRuntime::Snap(start, kPathSnap, filter, startRef, sp)) return false;
    bool partial = false;
    if (!NavRuntime::Snap(end, kPathSnap, filter, endRef, ep)) {
        // A far snap already makes the path partial, even when the way to the snapped point is
        // complete.
        partial = true;
        if (!NavRuntime::Snap(end, kFarSnap, filter, endRef, ep)) {
            path.status = NavPathStatus::Partial;
            // No mesh near the end: the path is just the start, so following it means staying put.
            path.corners.push_back(sp);
            return true;
        }
    }
    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    const float a[3] = {sp.x, sp.y, sp.z};
    float b[3] = {ep.x, ep.y, ep.z};
    const dtStatus st = s.query->findPath(startRef, endRef, a, b, &filter, polys, &npolys, kMaxPathPolys);
    if (dtStatusFailed(st) || npolys == 0) {
        path.status = NavPathStatus::Partial;
        path.corners.push_back(sp);
        return true;
    }
    // When the search stops short of the end polygon, the path leads to the point of its last
    // polygon nearest the end. The corners are then computed to b, which is why b can be changed.
    if (dtStatusDetail(st, DT_PARTIAL_RESULT) || polys[npolys - 1] != endRef) {
        partial = true;
        float closest[3];
        if (dtStatusSucceed(s.query->closestPointOnPoly(polys[npolys - 1], b, closest, nullptr))) dtVcopy(b, closest);
    }
    float straight[kMaxCorners * 3];
    int n = 0;
    s.query->findStraightPath(a, b, polys, npolys, straight, nullptr, nullptr, &n, kMaxCorners, 0);
    path.corners.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) path.corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return true;
}

void Nav::SetAreaCost(int area, float cost) {
    State& s = S();
    // Detour's search estimate counts a cost of 1 per unit, and a cheaper area would break it. The
    // test is written so that NaN fails too.
    if (area < 0 || area >= NavArea::kCount || !(cost >= 1.0f)) {
        Log::Warning("Nav: area costs are 1 or more, for areas 0..31");
        return;
    }
    s.areaCost[area] = cost;
    s.ApplyCosts(s.filterAll);
    // The crowd has its own copy of the filter, so it must be told separately for agents to follow
    // the new cost.
    if (s.crowd) s.ApplyCosts(*s.crowd->getEditableFilter(0));
}

// Out-of-range areas answer with the default cost of 1.
float Nav::GetAreaCost(int area) {
    if (area < 0 || area >= NavArea::kCount) return 1.0f;
    return S().areaCost[area];
}

// Writes pairs of points, one pair a line. Unused tile slots have no header and are skipped.
void Nav::DebugMeshLines(std::vector<Vec3>& lines) {
    lines.clear();
    const dtNavMesh* mesh = S().mesh.get();
    if (!mesh) return;
    for (int t = 0; t < mesh->getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh->getTile(t);
        if (!tile || !tile->header) continue;
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& p = tile->polys[i];
            // A link is stored as a polygon with two vertices, so it makes one line.
            if (p.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) {
                const float* va = &tile->verts[p.verts[0] * 3];
                const float* vb = &tile->verts[p.verts[1] * 3];
                lines.push_back({va[0], va[1], va[2]});
                lines.push_back({vb[0], vb[1], vb[2]});
                continue;
            }
            // neis holds the neighbour's index plus one, with 0 for an open edge. Polygon 5 with a
            // 3 there borders polygon 2, which has drawn that edge already. Edges on a tile border
            // are drawn from both tiles.
            for (int j = 0; j < p.vertCount; ++j) {
                // Shared inner edges are drawn once, from the polygon with the lower index.
                if (p.neis[j] && !(p.neis[j] & DT_EXT_LINK) && p.neis[j] - 1 < i) continue;
                const float* va = &tile->verts[p.verts[j] * 3];
                const float* vb = &tile->verts[p.verts[(j + 1) % p.vertCount] * 3];
                lines.push_back({va[0], va[1], va[2]});
                lines.push_back({vb[0], vb[1], vb[2]});
            }
        }
    }
}

void Nav::DebugPathLines(const NavPath& path, std::vector<Vec3>& lines) {
    lines.clear();
    // A path with n corners gives n - 1 pairs. With one corner or none there are no lines.
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        lines.push_back(path.corners[i - 1]);
        lines.push_back(path.corners[i]);
    }
}

namespace {
// Registers the reset of all navigation state. hooked is left set, because the hook itself stays
// registered.
const bool kResetRegistered = [] {
    Statics::Register([] {
        State& s = S();
        // Goes first, while the lists are still filled, so that agents and obstacles have their
        // indices and refs cleared.
        Nav::ClearMesh();
        s.built.clear();
        s.agents.clear();
        s.obstacles.clear();
        s.stats = {};
        s.ResetCosts();
    });
    return true;
}();
}  // namespace

}  // namespace eng
