// Navigation on a small fixture level: an L-shaped floor, an island beyond a gap, a raised platform
// reached by a ramp. Sampling, traces, paths, agents, obstacles, run-time sources, caching and reset.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavObstacle.h"
#include "engine/platform/Json.h"
#include "engine/scene/SceneLoader.h"
#include "support/EngineFixture.h"

namespace {

using eng::Nav;
using eng::NavPath;
using eng::NavPathStatus;
using eng::Vec3;

// Mesh edges sit one agent radius (0.5) inside the geometry; voxels make them a little ragged.
constexpr float kEdgeTol = 0.3f;

eng::NavMeshSource* AddBox(const char* name, Vec3 center, Vec3 size, int area = eng::NavArea::kWalkable) {
    auto* go = eng::GameObject::Create(name);
    go->transform()->SetPosition(center);
    auto* src = go->AddComponent<eng::NavMeshSource>();
    src->size = size;
    src->area = area;
    return src;
}

// Floor tops are at y = 0.
//   floor A: x 0..20, z 0..6        floor B: x 0..6, z 6..20 (the L)
//   island:  x 23..30, z 0..6       (3 units beyond floor A's end)
//   platform top y = 2: x 10..16, z 12..18, reached by a ramp from floor B (x 6..10, z 13..17)
class NavLevel : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = eng::World::CreateScene("NavFixture");
        eng::World::SetActiveScene(scene);
        BuildLevel();
        ASSERT_TRUE(Nav::BuildForScene(scene));
    }

    void BuildLevel() {
        AddBox("FloorA", {10, -0.25f, 3}, {20, 0.5f, 6});
        AddBox("FloorB", {3, -0.25f, 13}, {6, 0.5f, 14});
        AddBox("Island", {26.5f, -0.25f, 3}, {7, 0.5f, 6});
        AddBox("Platform", {13, 1, 15}, {6, 2, 6});
        auto* ramp = eng::GameObject::Create("Ramp")->AddComponent<eng::NavMeshSource>();
        ramp->SetMesh({{6, 0, 13}, {10, 2, 13}, {10, 2, 17}, {6, 0, 17}}, {0, 3, 2, 0, 2, 1});
    }

    NavPath Path(Vec3 a, Vec3 b, std::uint32_t mask = eng::NavArea::kAllAreas) {
        NavPath p;
        Nav::CalculatePath(a, b, mask, p);
        return p;
    }

    eng::NavAgent* AddAgent(const char* name, Vec3 at, float radius = 0.5f) {
        auto* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* agent = go->AddComponent<eng::NavAgent>();
        agent->SetRadius(radius);
        agent->SetSpeed(4.0f);
        agent->SetAcceleration(20.0f);
        agent->SetAngularSpeed(0.0f);
        return agent;
    }

    eng::Scene* scene = nullptr;
};

TEST_F(NavLevel, SamplePositionFindsTheNearestPointOnlyWithinTheDistance) {
    struct Case {
        Vec3 at;
        float maxDistance;
        bool found;
        float expectDistance;  // when found
        float expectY;
    } cases[] = {
        {{3, 0, 3}, 0.1f, true, 0.0f, 0.0f},  // on the floor
        {{3, 1, 3}, 2.0f, true, 1.0f, 0.0f},  // above it
        {{3, 1, 3}, 0.5f, false, 0, 0},       // above it, not close enough
        {{21.5f, 0, 3}, 1.0f, false, 0, 0},   // in the gap, 2 from either edge
        {{21.5f, 0, 3}, 3.0f, true, 2.0f, 0.0f}, {{13, 2.5f, 15}, 1.0f, true, 0.5f, 2.0f},  // on the platform
        {{40, 0, 40}, 5.0f, false, 0, 0},                                                   // far away
    };
    for (const Case& c : cases) {
        const auto hit = Nav::SamplePosition(c.at, c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.found) << c.at.x << "," << c.at.y << "," << c.at.z << " within " << c.maxDistance;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, c.expectDistance, kEdgeTol);
        EXPECT_NEAR(hit->position.y, c.expectY, 0.15f);
        EXPECT_LE(hit->distance, c.maxDistance);
    }
}

TEST_F(NavLevel, RaycastStopsAtTheEdgeWithTheEdgeNormal) {
    // Along floor A towards the gap: stops at its eroded end, normal back along -x.
    auto t = Nav::Raycast({3, 0, 3}, {40, 0, 3});
    EXPECT_TRUE(t.blocked);
    EXPECT_NEAR(t.position.x, 19.5f, kEdgeTol);
    EXPECT_NEAR(t.position.z, 3.0f, 1e-3f);
    EXPECT_NEAR(t.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(t.normal.z, 0.0f, 1e-3f);
    EXPECT_NEAR(t.distance, 16.5f, kEdgeTol);

    // Up the L's leg: stops at z = 19.5, normal -z.
    t = Nav::Raycast({3, 0, 3}, {3, 0, 30});
    EXPECT_TRUE(t.blocked);
    EXPECT_NEAR(t.position.z, 19.5f, kEdgeTol);
    EXPECT_NEAR(t.normal.z, -1.0f, 1e-3f);

    // Unblocked: ends at the target.
    t = Nav::Raycast({3, 0, 3}, {15, 0, 3});
    EXPECT_FALSE(t.blocked);
    test::ExpectVec3(t.position, {15, 0, 3}, 0.03f);
    EXPECT_NEAR(t.distance, 12.0f, 1e-3f);

    // A source off the mesh is blocked where it stands.
    t = Nav::Raycast({21.5f, 0, 3}, {3, 0, 3});
    EXPECT_TRUE(t.blocked);
    EXPECT_FLOAT_EQ(t.distance, 0.0f);
}

TEST_F(NavLevel, PathStatusAndCorners) {
    // Straight along the L's leg: just the two ends.
    NavPath p = Path({3, 0, 3}, {3, 0, 18});
    EXPECT_EQ(p.status, NavPathStatus::Complete);
    ASSERT_EQ(p.cornerCount(), 2);
    test::ExpectVec3(p.corners.back(), {3, 0, 18}, 0.03f);

    // Round the inner corner of the L.
    p = Path({15, 0, 3}, {3, 0, 18});
    EXPECT_EQ(p.status, NavPathStatus::Complete);
    ASSERT_EQ(p.cornerCount(), 3);
    EXPECT_NEAR(p.corners[1].x, 5.5f, kEdgeTol);
    EXPECT_NEAR(p.corners[1].z, 5.5f, kEdgeTol);

    // Up the ramp onto the platform.
    p = Path({3, 0, 15}, {13, 2, 15});
    EXPECT_EQ(p.status, NavPathStatus::Complete);
    ASSERT_GE(p.cornerCount(), 2);
    EXPECT_NEAR(p.corners.back().y, 2.0f, 0.15f);

    // To the island beyond the gap: partial, ending at floor A's end.
    p = Path({3, 0, 3}, {26, 0, 3});
    EXPECT_EQ(p.status, NavPathStatus::Partial);
    ASSERT_GE(p.cornerCount(), 2);
    EXPECT_NEAR(p.corners.back().x, 19.5f, kEdgeTol);

    // From off the mesh: invalid, no corners.
    EXPECT_FALSE(Nav::CalculatePath({21.5f, 0, 3}, {3, 0, 3}, p));
    EXPECT_EQ(p.status, NavPathStatus::Invalid);
    EXPECT_EQ(p.cornerCount(), 0);
    // Start snapping is small: 1 unit above the floor is too far (vertical extent 2 is fine, 3 is not).
    EXPECT_TRUE(Nav::CalculatePath({3, 1.5f, 3}, {5, 0, 3}, p));
    EXPECT_FALSE(Nav::CalculatePath({3, 3.0f, 3}, {5, 0, 3}, p));
}

TEST_F(NavLevel, AreaMaskLeavesOutExcludedAreas) {
    // A bridge of area 3 over the gap, added at run time: rebuilt in the next navigation pass.
    AddBox("Bridge", {21.5f, -0.25f, 3}, {5, 0.5f, 2}, 3);
    EXPECT_EQ(Path({3, 0, 3}, {26, 0, 3}).status, NavPathStatus::Partial);  // not yet rebuilt
    Step(1);
    EXPECT_EQ(Path({3, 0, 3}, {26, 0, 3}).status, NavPathStatus::Complete);
    EXPECT_GE(Nav::stats().tileRebuilds, 1);
    EXPECT_EQ(Path({3, 0, 3}, {26, 0, 3}, ~(1u << 3)).status, NavPathStatus::Partial);
    const auto onBridge = Nav::SamplePosition({21.5f, 0, 3}, 0.5f);
    ASSERT_TRUE(onBridge);
    EXPECT_EQ(onBridge->area, 3);
    EXPECT_FALSE(Nav::SamplePosition({21.5f, 0, 3}, 0.5f, 1u << 0));
}

TEST_F(NavLevel, RunTimeSourceComesAndGoes) {
    auto* bridge = AddBox("Bridge", {21.5f, -0.25f, 3}, {5, 0.5f, 2});
    Step(1);
    EXPECT_EQ(Path({3, 0, 3}, {26, 0, 3}).status, NavPathStatus::Complete);
    eng::Destroy(bridge->gameObject());
    Step(2);  // destroyed at the end of the first frame, rebuilt in the second
    EXPECT_EQ(Path({3, 0, 3}, {26, 0, 3}).status, NavPathStatus::Partial);

    // A source beyond the mesh's grid takes a whole build, and still works.
    const int builds = Nav::stats().builds;
    AddBox("FarFloor", {40, -0.25f, 3}, {10, 0.5f, 6});
    Step(1);
    EXPECT_EQ(Nav::stats().builds, builds + 1);
    EXPECT_TRUE(Nav::SamplePosition({40, 0, 3}, 0.5f));
    EXPECT_EQ(Path({3, 0, 3}, {26, 0, 3}).status, NavPathStatus::Partial);

    // Run-time additions never replace the scene's cached build.
    eng::Destroy(eng::World::FindByName("FarFloor"));
    Step(1);
    const int hits = Nav::stats().cacheHits;
    ASSERT_TRUE(Nav::BuildForScene(scene));
    EXPECT_EQ(Nav::stats().cacheHits, hits + 1);
}

TEST_F(NavLevel, MeshIsCachedPerSceneUntilItsGeometryChanges) {
    const auto first = Nav::stats();
    EXPECT_EQ(first.cacheHits, 0);
    ASSERT_TRUE(Nav::BuildForScene(scene));
    EXPECT_EQ(Nav::stats().cacheHits, 1);
    EXPECT_EQ(Nav::stats().tilesRasterized, first.tilesRasterized);  // nothing voxelised again

    // Same name, new scene with the same content (a second load): still cached.
    eng::World::UnloadScene(scene);
    scene = eng::World::CreateScene("NavFixture");
    eng::World::SetActiveScene(scene);
    BuildLevel();
    ASSERT_TRUE(Nav::BuildForScene(scene));
    EXPECT_EQ(Nav::stats().cacheHits, 2);
    EXPECT_EQ(Nav::stats().tilesRasterized, first.tilesRasterized);

    // Changed content, explicit invalidation and Rebuild all voxelise again.
    AddBox("Extra", {3, -0.25f, 3}, {1, 0.5f, 1});
    ASSERT_TRUE(Nav::BuildForScene(scene));
    EXPECT_EQ(Nav::stats().cacheHits, 2);
    const int rasterized = Nav::stats().tilesRasterized;
    EXPECT_GT(rasterized, first.tilesRasterized);
    Nav::Invalidate("NavFixture");
    ASSERT_TRUE(Nav::BuildForScene(scene));
    EXPECT_EQ(Nav::stats().cacheHits, 2);
    ASSERT_TRUE(Nav::Rebuild());
    EXPECT_EQ(Nav::stats().cacheHits, 2);
    EXPECT_GT(Nav::stats().tilesRasterized, rasterized);
    EXPECT_EQ(Path({15, 0, 3}, {3, 0, 18}).status, NavPathStatus::Complete);
}

TEST_F(NavLevel, UnloadingTheSceneDropsItsMesh) {
    eng::World::UnloadScene(scene);
    scene = nullptr;
    Step(1);
    EXPECT_FALSE(Nav::HasMesh());
    EXPECT_FALSE(Nav::SamplePosition({3, 0, 3}, 1.0f));
}

TEST_F(NavLevel, ObstacleBlocksThenReleasesTheCorridor) {
    auto* wall = eng::GameObject::Create("Wall");
    wall->transform()->SetPosition({10, 0.5f, 3});
    auto* obstacle = wall->AddComponent<eng::NavObstacle>();
    obstacle->size = {1, 3, 8};
    EXPECT_EQ(Path({3, 0, 3}, {15, 0, 3}).status, NavPathStatus::Complete);  // carved in the next pass
    Step(1);
    EXPECT_TRUE(obstacle->isCarving());
    NavPath p = Path({3, 0, 3}, {15, 0, 3});
    EXPECT_EQ(p.status, NavPathStatus::Partial);
    EXPECT_LT(p.corners.back().x, 10.0f);

    obstacle->SetEnabled(false);
    Step(1);
    EXPECT_EQ(Path({3, 0, 3}, {15, 0, 3}).status, NavPathStatus::Complete);

    // Moving a carving obstacle carves at the new place; a cylinder works the same way.
    obstacle->SetEnabled(true);
    obstacle->shape = eng::NavObstacle::Shape::Cylinder;
    obstacle->size = {8, 3, 8};
    wall->transform()->SetPosition({3, 0.5f, 14});  // across floor B
    Step(1);
    EXPECT_EQ(Path({3, 0, 3}, {15, 0, 3}).status, NavPathStatus::Complete);
    EXPECT_EQ(Path({3, 0, 3}, {3, 0, 19}).status, NavPathStatus::Partial);
}

TEST_F(NavLevel, AgentReachesItsDestinationAroundAnotherAgent) {
    // With avoidance the walker brushes past the agent standing in its way; without, it walks through.
    struct Case {
        eng::ObstacleAvoidance avoidance;
        bool keepsApart;
    } cases[] = {{eng::ObstacleAvoidance::High, true},
                 {eng::ObstacleAvoidance::Low, true},
                 {eng::ObstacleAvoidance::None, false}};
    for (const Case& c : cases) {
        auto* blocker = AddAgent("Blocker", {10, 0, 3}, 0.6f);
        auto* walker = AddAgent("Walker", {3, 0, 3});
        blocker->SetObstacleAvoidance(c.avoidance);
        walker->SetObstacleAvoidance(c.avoidance);
        ASSERT_TRUE(blocker->isOnNavMesh());
        ASSERT_TRUE(walker->SetDestination({17, 0, 3}));
        float closest = 1e9f;
        int frames = 0;
        for (; frames < 600; ++frames) {
            Step(1);
            closest =
                std::min(closest, Vec3::Distance(walker->transform()->position(), blocker->transform()->position()));
            if (Vec3::Distance(walker->transform()->position(), {17, 0, 3}) < 0.2f) break;
        }
        const int quality = static_cast<int>(c.avoidance);
        EXPECT_LT(frames, 600) << quality;
        if (c.keepsApart) EXPECT_GT(closest, 0.8f) << quality;  // radii 0.5 + 0.6: never ran through each other
        else EXPECT_LT(closest, 0.3f) << quality;
        EXPECT_NEAR(walker->remainingDistance(), 0.0f, 0.25f);
        eng::DestroyImmediate(blocker->gameObject());
        eng::DestroyImmediate(walker->gameObject());
        Step(1);
    }
}

TEST_F(NavLevel, AgentFollowsAPathRoundTheCornerAndStopsShort) {
    auto* agent = AddAgent("Agent", {15, 0, 3});
    agent->SetStoppingDistance(1.0f);
    ASSERT_TRUE(agent->SetDestination({3, 0, 18}));
    Step(2);
    std::vector<Vec3> corners;
    agent->DebugCorners(corners);
    ASSERT_GE(corners.size(), 3u);  // itself, the L's inner corner, ...
    EXPECT_NEAR(corners[1].x, 5.5f, kEdgeTol);
    Step(600);
    const Vec3 at = agent->transform()->position();
    const float left = Vec3::Distance(at, {3, 0, 18});
    EXPECT_GT(left, 0.5f);
    EXPECT_LT(left, 1.5f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->SetDestination({60, 0, 60}));  // nowhere near the mesh
}

TEST_F(NavLevel, EnabledAgentOwnsThePositionDisabledOneNever) {
    // Enabling snaps the object onto the mesh.
    auto* agent = AddAgent("Agent", {3, 0.7f, 3});
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.15f);

    // A direct write is undone by the next navigation pass ...
    agent->transform()->SetPosition({5, 0, 3});
    Step(1);
    EXPECT_NEAR(agent->transform()->position().x, 3.0f, 0.05f);
    // ... unless it goes through Warp or the next position.
    EXPECT_TRUE(agent->Warp({5, 0.3f, 3}));
    Step(1);
    EXPECT_NEAR(agent->transform()->position().x, 5.0f, 0.05f);
    agent->SetNextPosition({8, 0, 3});
    EXPECT_NEAR(agent->transform()->position().x, 8.0f, 0.05f);
    Step(1);
    EXPECT_NEAR(agent->nextPosition().x, 8.0f, 0.05f);
    // Next position stays on the mesh: pushed at the gap it stops at the edge.
    agent->SetNextPosition({22, 0, 3});
    EXPECT_NEAR(agent->transform()->position().x, 19.5f, kEdgeTol);

    // Disabled: direct moves stick, even off the mesh.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    agent->transform()->SetPosition({21.5f, 5, 3});
    Step(3);
    EXPECT_TRUE(agent->transform()->position() == Vec3(21.5f, 5, 3));

    // Enabling away from the mesh fails quietly: off the mesh, object untouched, warps far away fail.
    agent->SetEnabled(true);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->transform()->position() == Vec3(21.5f, 5, 3));
    EXPECT_FALSE(agent->Warp({21.5f, 0, 3}));
    EXPECT_FALSE(agent->SetDestination({3, 0, 3}));
    EXPECT_TRUE(agent->transform()->position() == Vec3(21.5f, 5, 3));
    // Warp within 2x radius (at least 1) of the mesh succeeds.
    EXPECT_TRUE(agent->Warp({20.3f, 0, 3}));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform()->position().x, 19.5f, kEdgeTol);
}

TEST_F(NavLevel, AgentsWaitForTheMeshAndSurviveRebuilds) {
    Nav::ClearMesh();
    auto* agent = AddAgent("Agent", {3, 0.2f, 3});
    EXPECT_FALSE(agent->isOnNavMesh());
    ASSERT_TRUE(Nav::BuildForScene(scene));
    EXPECT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({15, 0, 3}));
    ASSERT_TRUE(Nav::Rebuild());
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->hasPath());
    Step(300);
    EXPECT_LT(Vec3::Distance(agent->transform()->position(), {15, 0, 3}), 0.3f);
}

TEST_F(NavLevel, AgentRadiusFollowsScaleAndRunTimeChanges) {
    // The warp range is 2x the effective radius (at least 1); the gap's middle is 2 from the mesh.
    auto* agent = AddAgent("Agent", {3, 0, 3});
    EXPECT_FALSE(agent->Warp({21.5f, 0, 3}));
    agent->transform()->SetLocalScale({4, 1, 4});
    EXPECT_FLOAT_EQ(agent->effectiveRadius(), 2.0f);
    EXPECT_TRUE(agent->Warp({21.5f, 0, 3}));
    agent->SetRadius(0.01f);
    EXPECT_FLOAT_EQ(agent->effectiveRadius(), 0.04f);
    EXPECT_FALSE(agent->Warp({21.5f, 0, 3}));
    Step(1);
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavLevel, LinkJoinsTheIslandAndShowsBothEndsAsCorners) {
    auto* go = eng::GameObject::Create("Jump");
    auto* link = go->AddComponent<eng::NavMeshLink>();
    link->start = {19, 0, 3};
    link->end = {24, 0, 3};
    Step(1);
    const NavPath p = Path({3, 0, 3}, {27, 0, 3});

    EXPECT_EQ(p.status, NavPathStatus::Complete);
    ASSERT_EQ(p.cornerCount(), 4);
    EXPECT_NEAR(p.corners[1].x, 19.0f, kEdgeTol);
    EXPECT_NEAR(p.corners[2].x, 24.0f, kEdgeTol);
}

TEST_F(NavLevel, DebugLinesArePairs) {
    std::vector<Vec3> lines;
    Nav::DebugMeshLines(lines);
    EXPECT_GT(lines.size(), 8u);
    EXPECT_EQ(lines.size() % 2, 0u);
    const NavPath p = Path({15, 0, 3}, {3, 0, 18});
    Nav::DebugPathLines(p, lines);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[1] == lines[2]);
}

TEST_F(NavLevel, ResetLeavesNoMeshNoAgentsAndNoCache) {
    AddAgent("Agent", {3, 0, 3});
    eng::World::ResetForTests();
    EXPECT_FALSE(Nav::HasMesh());
    EXPECT_EQ(Nav::stats().builds, 0);
    EXPECT_FALSE(Nav::SamplePosition({3, 0, 3}, 1.0f));
    // A fresh scene of the same name builds from scratch.
    scene = eng::World::CreateScene("NavFixture");
    BuildLevel();
    ASSERT_TRUE(Nav::BuildForScene(scene));
    EXPECT_EQ(Nav::stats().cacheHits, 0);
}

TEST_F(NavLevel, AFloorPastTheTileCapIsRefusedInWordsAndLeavesNoMesh) {
    // 10,000 units square at 12 units a tile: about 700,000 tiles, which took gigabytes and minutes.
    eng::World::UnloadScene(scene);
    scene = eng::World::CreateScene("Endless");
    eng::World::SetActiveScene(scene);
    AddBox("Floor", {0, -0.25f, 0}, {10000, 0.5f, 10000});
    EXPECT_FALSE(Nav::BuildForScene(scene));
    EXPECT_FALSE(Nav::HasMesh());
    EXPECT_EQ(CountLogged("Nav: the navigation floor of Endless spans 10000"), 1);
    errors.clear();
}

TEST_F(NavLevel, SceneWithoutGeometryHasNoMeshUntilASourceArrives) {
    eng::World::UnloadScene(scene);
    scene = eng::World::CreateScene("Empty");
    eng::World::SetActiveScene(scene);
    EXPECT_FALSE(Nav::BuildForScene(scene));
    EXPECT_FALSE(Nav::HasMesh());
    NavPath p;
    EXPECT_FALSE(Nav::CalculatePath({0, 0, 0}, {1, 0, 0}, p));
    EXPECT_TRUE(Nav::Raycast({0, 0, 0}, {1, 0, 0}).blocked);
    AddBox("Floor", {0, -0.25f, 0}, {10, 0.5f, 10});
    Step(1);
    EXPECT_TRUE(Nav::HasMesh());
    EXPECT_TRUE(Nav::SamplePosition({0, 0, 0}, 0.5f));
}

// A building standing on the floor is solid: no piece of mesh is left inside it at floor level (an
// island nobody can reach, which caught the nearest-point queries of whoever stood beside it), its roof
// is walkable, and paths go round it. Turned or not, walkable or a blocker.
TEST_F(NavLevel, ABoxStandingOnTheFloorLeavesNoFloorInsideIt) {
    struct Case {
        const char* name;
        float turn;  // degrees about the vertical
        int area;
        bool roofWalkable;
    } cases[] = {
        {"Square", 0.0f, eng::NavArea::kWalkable, true},
        {"Turned", 30.0f, eng::NavArea::kWalkable, true},
        {"Blocker", 0.0f, eng::NavArea::kNotWalkable, false},
    };
    for (const Case& c : cases) {
        eng::World::UnloadScene(scene);
        scene = eng::World::CreateScene(c.name);
        eng::World::SetActiveScene(scene);
        AddBox("Floor", {10, -0.25f, 5}, {20, 0.5f, 10});
        AddBox("Hut", {10, 1.5f, 5}, {5, 3, 5}, c.area)->transform()->SetEulerAngles({0, c.turn, 0});
        ASSERT_TRUE(Nav::BuildForScene(scene)) << c.name;
        EXPECT_FALSE(Nav::SamplePosition({10, 0, 5}, 1.0f)) << c.name << ": floor inside the hut";
        const auto roof = Nav::SamplePosition({10, 3.2f, 5}, 0.5f);
        EXPECT_EQ(roof.has_value(), c.roofWalkable) << c.name;
        if (roof) EXPECT_NEAR(roof->position.y, 3.0f, 0.15f) << c.name;
        const NavPath p = Path({1, 0, 5}, {19, 0, 5});
        EXPECT_EQ(p.status, NavPathStatus::Complete) << c.name;
        for (const Vec3& corner : p.corners) EXPECT_LT(corner.y, 0.5f) << c.name << ": the path climbs the hut";
    }
}

}  // namespace

namespace {

// A scene authored with a surface has its mesh as it wakes, so the game's own start-up already finds
// paths; without the flag the scene is left to its code.
class NavSurface : public test::EngineFixture {};

TEST_F(NavSurface, AuthoredSurfaceBuildsTheMeshWhenTheSceneWakes) {
    for (const bool build : {false, true}) {
        eng::Nav::InvalidateAll();
        eng::Scene* scene = eng::World::CreateScene(build ? "Authored" : "Manual");
        eng::World::SetActiveScene(scene);
        const eng::Json doc = eng::Json::parse(std::string(R"({"objects": [{"name": "Floor", "components": [
            {"class": "NavMeshSource", "fields": {"size": [10, 1, 10]}},
            {"class": "NavMeshSurface", "fields": {"buildOnLoad": )") +
                                               (build ? "true" : "false") + "}}]}]}");
        eng::SceneLoader::LoadInto(scene, doc, "test scene");
        EXPECT_EQ(eng::Nav::HasMesh(), build);
        eng::World::UnloadScene(scene);
    }
}

}  // namespace
