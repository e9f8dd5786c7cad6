// Scene queries against small fixtures of known geometry: hits and misses, masks, the trigger rule, the
// start-inside rule, ordering of the all-hit casts, and transform writes seen by the next query.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestUtil.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace test {
namespace {

using eng::Collider;
using eng::Physics;
using eng::QueryTriggers;
using eng::Vec3;
using eng::Layers::Ground;

// Along +z from the origin: an IgnoreRaycast box at z=1, a trigger at z=3, a plain box at z=5 and a
// Ground box at z=8 (made first, so creation order differs from distance order). Unit cubes.
class QueryTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        ground = Box("G", {0, 0, 8}, {1, 1, 1}, Ground);
        ignored = Box("I", {0, 0, 1}, {1, 1, 1}, eng::Layers::IgnoreRaycast);
        trigger = Box("T", {0, 0, 3}, {1, 1, 1}, 0, true);
        plain = Box("A", {0, 0, 5});
    }
    Collider *ground, *ignored, *trigger, *plain;
};

TEST_F(QueryTest, RaycastTable) {
    struct Case {
        const char* what;
        Vec3 origin, dir;
        float maxDist;
        std::uint32_t mask;
        QueryTriggers triggers;
        const char* expect;  // nullptr: miss
        float distance;
    };
    const std::uint32_t all = eng::Layers::kAll;
    const Case cases[] = {
        {"default mask skips IgnoreRaycast, hits the trigger",
         {0, 0, 0},
         {0, 0, 1},
         100,
         eng::Layers::kDefaultQuery,
         QueryTriggers::Collide,
         "T",
         2.5f},
        {"all layers hit IgnoreRaycast too", {0, 0, 0}, {0, 0, 1}, 100, all, QueryTriggers::Collide, "I", 0.5f},
        {"triggers ignored", {0, 0, 0}, {0, 0, 1}, 100, eng::Layers::kDefaultQuery, QueryTriggers::Ignore, "A", 4.5f},
        {"mask selects one layer", {0, 0, 0}, {0, 0, 1}, 100, 1u << Ground, QueryTriggers::Collide, "G", 7.5f},
        {"too short", {0, 0, 0}, {0, 0, 1}, 2.0f, eng::Layers::kDefaultQuery, QueryTriggers::Collide, nullptr, 0},
        {"starting inside A does not hit A", {0, 0, 5}, {0, 0, 1}, 100, all, QueryTriggers::Collide, "G", 2.5f},
        {"starting inside the trigger", {0, 0, 3.2f}, {0, 0, 1}, 100, all, QueryTriggers::Collide, "A", 1.3f},
        {"from behind", {0, 0, 10}, {0, 0, -1}, 100, all, QueryTriggers::Collide, "G", 1.5f},
        {"unnormalised direction", {0, 0, 10}, {0, 0, -7}, 100, all, QueryTriggers::Collide, "G", 1.5f},
        {"sideways miss", {0, 0, 0}, {1, 0, 0}, 100, all, QueryTriggers::Collide, nullptr, 0},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, all, QueryTriggers::Collide, nullptr, 0},
    };
    for (const Case& c : cases) {
        auto hit = Physics::Raycast(c.origin, c.dir, c.maxDist, c.mask, c.triggers);
        if (!c.expect) {
            EXPECT_FALSE(hit) << c.what;
            continue;
        }
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit->collider->name(), c.expect) << c.what;
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.what;
        EXPECT_NEAR(hit->point.z, c.origin.z + c.dir.Normalized().z * c.distance, 1e-3f) << c.what;
        EXPECT_NEAR(hit->normal.z, -c.dir.Normalized().z, 1e-3f) << c.what;
        EXPECT_EQ(hit->rigidbody, nullptr) << c.what;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(QueryTest, RaycastAllSortsByDistanceOneHitPerCollider) {
    std::vector<eng::RaycastHit> hits{eng::RaycastHit{}};  // stale content must go
    Physics::RaycastAll(hits, {0, 0, -1}, {0, 0, 1}, 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, trigger);
    EXPECT_EQ(hits[1].collider, plain);
    EXPECT_EQ(hits[2].collider, ground);
    EXPECT_NEAR(hits[0].distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hits[2].distance, 8.5f, 1e-3f);
    Physics::RaycastAll(hits, {0, 0, -1}, {0, 0, 1}, 100, eng::Layers::kDefaultQuery, QueryTriggers::Ignore);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, plain);
    Physics::RaycastAll(hits, {5, 0, 0}, {0, 0, 1}, 100);
    EXPECT_TRUE(hits.empty());
}

TEST_F(QueryTest, SphereCastsIgnoreOrReportStartOverlaps) {
    auto hit = Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100, eng::Layers::kDefaultQuery, QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, plain);
    EXPECT_NEAR(hit->distance, 4.0f, 0.02f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 0.02f);
    EXPECT_NEAR(hit->point.z, 4.5f, 0.02f);

    // Overlapping A at the start: the single cast goes on to G, the all-hit cast reports A first at 0.
    hit = Physics::SphereCast({0, 0, 4.8f}, 0.5f, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ground);
    EXPECT_NEAR(hit->distance, 2.2f, 0.02f);

    std::vector<eng::RaycastHit> hits;
    Physics::SphereCastAll(hits, {0, 0, 4.8f}, 0.5f, {0, 0, 1}, 100);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, plain);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, Vec3{});
    EXPECT_EQ(hits[0].normal, (Vec3{0, 0, -1}));
    EXPECT_EQ(hits[1].collider, ground);

    // A sphere passing beside everything misses; with a larger radius it grazes the boxes.
    EXPECT_FALSE(Physics::SphereCast({1.2f, 0, 0}, 0.5f, {0, 0, 1}, 100));
    EXPECT_TRUE(Physics::SphereCast({1.2f, 0, 0}, 0.8f, {0, 0, 1}, 100));
}

TEST_F(QueryTest, BoxCastFirstHitAndStartOverlap) {
    auto hit = Physics::BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, eng::Quat::identity(), 100,
                                eng::Layers::kDefaultQuery, QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, plain);
    EXPECT_NEAR(hit->distance, 4.0f, 0.02f);
    // Turned 45 degrees about z the box reaches further sideways: from x = 1.2 it still meets A.
    EXPECT_FALSE(Physics::BoxCast({1.1f, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, eng::Quat::identity(), 100));
    EXPECT_TRUE(Physics::BoxCast({1.1f, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, eng::Quat::Euler(0, 0, 45), 100));
    hit = Physics::BoxCast({0, 0, 5}, {0.2f, 0.2f, 0.2f}, {0, 0, 1}, eng::Quat::identity(), 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ground);
}

TEST_F(PhysicsFixture, OverlapsInCreationOrderWithMaskAndTriggerRule) {
    Collider* right = Box("R", {2, 0, 0});
    Collider* left = Box("L", {-2, 0, 0});
    Collider* trig = Sphere("S", {0, 2, 0}, 0.5f, true);
    Collider* far = Box("F", {10, 0, 0});
    (void)far;
    // A second collider on R's object: it appears as its own entry.
    auto* extra = right->gameObject()->AddComponent<eng::SphereCollider>();
    extra->SetRadius(0.7f);  // reaches x = 1.3

    std::vector<Collider*> out{far};
    Physics::OverlapSphere(out, {0, 0, 0}, 1.6f);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], right);
    EXPECT_EQ(out[1], left);
    EXPECT_EQ(out[2], trig);
    EXPECT_EQ(out[3], extra);

    Physics::OverlapSphere(out, {0, 0, 0}, 1.6f, eng::Layers::kDefaultQuery, QueryTriggers::Ignore);
    EXPECT_EQ(out.size(), 3u);
    left->gameObject()->SetLayer(eng::Layers::Ground);
    Physics::OverlapSphere(out, {0, 0, 0}, 1.6f, 1u << eng::Layers::Ground);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], left);
    Physics::OverlapSphere(out, {0, 0, 0}, 1.2f);
    EXPECT_TRUE(out.empty());

    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 1.6f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 1.2f));
    EXPECT_FALSE(Physics::CheckSphere({0, 2, 0}, 0.2f, eng::Layers::kDefaultQuery, QueryTriggers::Ignore));

    // A thin box along x reaches both side boxes, turned 90 degrees about y it reaches neither.
    Physics::OverlapBox(out, {0, 0, 0}, {1.6f, 0.1f, 0.1f});
    EXPECT_EQ(out.size(), 3u);  // R, L and R's sphere
    Physics::OverlapBox(out, {0, 0, 0}, {1.6f, 0.1f, 0.1f}, eng::Quat::Euler(0, 90, 0));
    EXPECT_TRUE(out.empty());
}

TEST_F(PhysicsFixture, WritesAndChangesAreSeenByTheNextQuery) {
    eng::BoxCollider* box = Box("B", {0, 0, 5});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->transform()->SetPosition({0, 3, 5});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->SetSize({1, 7, 1});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->SetCenter({0, 10, 0});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->SetCenter({0, -3, 0});
    box->transform()->SetLocalScale({2, 1, 2});  // z extent 2 → front face at 4
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
    eng::Bounds b = box->bounds();
    EXPECT_NEAR(b.min().z, 4.0f, 1e-3f);
    EXPECT_NEAR(b.max().x, 1.0f, 1e-3f);
    EXPECT_NEAR(b.center.y, 0.0f, 1e-3f);  // (0,3,5) + centre (0,-3,0)

    // A parent's move carries the collider with it.
    eng::GameObject* parent = eng::GameObject::Create("P");
    box->transform()->SetParent(parent->transform());
    parent->transform()->SetPosition({0, 50, 0});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::Raycast({0, 50, 0}, {0, 0, 1}));

    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 50, 0}, {0, 0, 1}));
    EXPECT_EQ(box->bounds().extents, Vec3{});
    box->SetEnabled(true);
    parent->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 50, 0}, {0, 0, 1}));
    parent->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 50, 0}, {0, 0, 1}));
}

TEST_F(PhysicsFixture, ColliderRaycastAndShapesAndMeshes) {
    eng::SphereCollider* s = Sphere("S", {0, 0, 5}, 1.0f);
    Box("Other", {0, 0, 2});
    auto hit = s->Raycast(eng::Ray({0, 0, 0}, {0, 0, 1}), 100);
    ASSERT_TRUE(hit);  // the box in front is not considered
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
    EXPECT_FALSE(s->Raycast(eng::Ray({0, 0, 5}, {0, 0, 1}), 100));  // from inside
    EXPECT_FALSE(s->Raycast(eng::Ray({0, 0, 0}, {0, 0, 1}), 3.5f));

    // Capsule standing on y: 3 high, radius 0.5, centre lifted by 1.5 so its foot sits on y = 0.
    eng::GameObject* c = eng::GameObject::Create("C");
    c->transform()->SetPosition({10, 0, 0});
    auto* cap = c->AddComponent<eng::CapsuleCollider>();
    cap->SetHeight(3);
    cap->SetCenter({0, 1.5f, 0});
    auto down = Physics::Raycast({10, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->point.y, 3.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({10, 1, 0}, {0, -1, 0}, 5, eng::Layers::kAll));  // from inside the capsule
    EXPECT_NEAR(cap->bounds().min().y, 0.0f, 1e-3f);

    // Static triangle mesh: a floor quad at y = 0 wound to face up; rays from below pass through.
    eng::GameObject* m = eng::GameObject::Create("M");
    m->transform()->SetPosition({20, 0, 0});
    auto* mesh = m->AddComponent<eng::MeshCollider>();
    mesh->SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, {0, 1, 2, 0, 2, 3});
    auto fromAbove = Physics::Raycast({20, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(fromAbove);
    EXPECT_EQ(fromAbove->collider, mesh);
    EXPECT_NEAR(fromAbove->normal.y, 1.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({20, -5, 0}, {0, 1, 0}));

    // Convex hull of a tetrahedron: rays from inside do not hit it.
    eng::GameObject* h = eng::GameObject::Create("H");
    h->transform()->SetPosition({30, 0, 0});
    auto* hull = h->AddComponent<eng::MeshCollider>();
    hull->SetConvex(true);
    hull->SetMesh({{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, {0, 2, 0}}, {});
    EXPECT_TRUE(Physics::Raycast({30, 5, 0}, {0, -1, 0}));
    EXPECT_FALSE(Physics::Raycast({30, 0.5f, 0}, {0, -1, 0}));

    mesh->SetMesh({{0, 0, 0}}, {0, 1, 2});  // bad indices: refused, logged, nothing hit
    EXPECT_EQ(CountLogged("MeshCollider.SetMesh"), 1);
    EXPECT_FALSE(Physics::Raycast({20, 5, 0}, {0, -1, 0}));
}

TEST_F(PhysicsFixture, LayerTableAndMasks) {
    EXPECT_EQ(Physics::LayerIndex("Default"), 0);
    EXPECT_EQ(Physics::LayerIndex("Blockout"), 3);
    EXPECT_EQ(Physics::LayerIndex("Ground"), 10);
    EXPECT_EQ(Physics::LayerIndex("SpecialCollider"), 17);
    EXPECT_EQ(Physics::LayerIndex("ground"), -1);
    EXPECT_EQ(Physics::LayerName(8), "Character_GOOD");
    EXPECT_EQ(Physics::LayerName(40), "");
    EXPECT_EQ(Physics::Mask("Ground", "Blockout"), (1u << 10) | (1u << 3));
    EXPECT_EQ(Physics::Mask("Nope"), 1u << 31);
    EXPECT_EQ(CountLogged("Nope"), 1);
    Physics::SetLayerName(20, "Custom");
    EXPECT_EQ(Physics::LayerIndex("Custom"), 20);
    Physics::IgnoreLayerCollision(8, 10);
    EXPECT_FALSE(Physics::GetLayerCollision(10, 8));
    EXPECT_TRUE(Physics::GetLayerCollision(8, 9));

    // Bad inputs never crash: one error, neutral result.
    const float nan = std::nanf("");
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {0, 0, 1}));
    std::vector<Collider*> out;
    Physics::OverlapSphere(out, {0, 0, 0}, -1.0f);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(PhysicsFixture, LayerTableFromContent) {
    EXPECT_TRUE(Physics::LoadLayers(R"({"layers": ["Default", "", "IgnoreRaycast", "Walls"],
                                         "ignore": [["Walls", "Walls"], [0, 3]]})"));
    EXPECT_EQ(Physics::LayerIndex("Walls"), 3);
    EXPECT_EQ(Physics::LayerIndex("Ground"), -1);  // the table is replaced, not merged
    EXPECT_FALSE(Physics::GetLayerCollision(3, 3));
    EXPECT_FALSE(Physics::GetLayerCollision(3, 0));
    EXPECT_TRUE(Physics::GetLayerCollision(2, 3));
    // Bad text changes nothing.
    for (const char* bad : {"not json", R"({"layers": 5})", R"({"ignore": [["Walls", "Nowhere"]]})"})
        EXPECT_FALSE(Physics::LoadLayers(bad)) << bad;
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(Physics::LayerIndex("Walls"), 3);
    EXPECT_FALSE(Physics::GetLayerCollision(3, 3));
}

TEST_F(PhysicsFixture, LayerTableResetsBetweenRuns) {
    // The tests before renamed layers and changed the matrix; a fresh run has none of it.
    EXPECT_EQ(Physics::LayerIndex("Custom"), -1);
    EXPECT_EQ(Physics::LayerIndex("Walls"), -1);
    EXPECT_EQ(Physics::LayerIndex("Ground"), 10);
    EXPECT_TRUE(Physics::GetLayerCollision(8, 10));
    EXPECT_EQ(Physics::Gravity(), (Vec3{0, -9.81f, 0}));
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(PhysicsFixture, CollidersMadeByClassNameJoinTheWorld) {
    for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider"}) {
        eng::GameObject* o = eng::GameObject::Create(name);
        o->transform()->SetPosition({0, 0, 5});
        auto made = eng::Registry::Create<eng::Component>(name);
        ASSERT_TRUE(made) << name;
        o->AddComponent(std::move(made));
        auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(hit->gameObject(), o) << name;
        eng::DestroyImmediate(o);
    }
    EXPECT_FALSE(eng::Registry::Create<eng::Component>("Collider"));  // abstract
    EXPECT_TRUE(eng::Registry::Create<eng::Component>("RigidBody"));
    EXPECT_TRUE(eng::Registry::Create<eng::Component>("Wheel"));
}

}  // namespace
}  // namespace test
