// Rect and Bounds edge rules (which edges count as inside) and box ray hits.
#include <gtest/gtest.h>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Rect.h"

namespace {

using eng::Bounds;
using eng::Plane;
using eng::Ray;
using eng::Rect;
using eng::Vec2;
using eng::Vec3;

// The left and top-of-range rules differ on purpose: a point on the minimum edges is inside, one
// on the maximum edges is not, so neighbouring rects never both claim a point.
TEST(Rect, ContainsIsHalfOpenAndOverlapsIsStrict) {
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_TRUE(r.Contains({9.99f, 4.99f}));
    EXPECT_FALSE(r.Contains({10, 2}));
    EXPECT_FALSE(r.Contains({2, 5}));
    EXPECT_TRUE(r.center() == Vec2(5, 2.5f));
    EXPECT_TRUE(r.max() == Vec2(10, 5));

    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // shared edge only
    // Starts at (10, 5) with negative sizes and so covers the same area as r. It holds a point
    // only when the extra flag allows inverted rects.
    Rect inverted(10, 5, -10, -5);
    EXPECT_FALSE(inverted.Contains({5, 2}));
    EXPECT_TRUE(inverted.Contains({5, 2}, true));
    EXPECT_TRUE(r.Overlaps(inverted, true));

    Rect m = Rect::MinMaxRect(1, 2, 4, 8);
    EXPECT_EQ(m.width, 3.0f);
    // Moves one edge and keeps the other: the width grows from 3 to 4. The point (2, 5) is then at
    // 2/4 and (5 - 2)/6, both 0.5.
    m.SetXMin(0);
    EXPECT_EQ(m.xMax(), 4.0f);
    EXPECT_TRUE(m.PointToNormalized({2, 5}) == Vec2(0.5f, 0.5f));
}

TEST(Bounds, EncapsulateContainsIntersectsClosest) {
    // The second argument is the full size, so 2 reaches 1 to each side.
    Bounds b(Vec3::zero(), Vec3{2, 2, 2});
    EXPECT_TRUE(b.min() == Vec3(-1, -1, -1));
    EXPECT_TRUE(b.Contains(Vec3{1, 1, 1}));  // faces are inside
    EXPECT_FALSE(b.Contains(Vec3{1.01f, 0, 0}));
    // Only x grows, to -1..3, which shifts the centre to 1.
    b.Encapsulate(Vec3{3, 0, 0});
    EXPECT_TRUE(b.max() == Vec3(3, 1, 1));
    EXPECT_TRUE(b.center == Vec3(1, 0, 0));
    b.Encapsulate(Bounds(Vec3{0, 5, 0}, Vec3{1, 1, 1}));
    EXPECT_TRUE(b.max() == Vec3(3, 5.5f, 1));

    Bounds a(Vec3::zero(), Vec3{2, 2, 2});
    EXPECT_TRUE(a.Intersects(Bounds(Vec3{2, 0, 0}, Vec3{2, 2, 2})));  // touching
    EXPECT_FALSE(a.Intersects(Bounds(Vec3{2.1f, 0, 0}, Vec3{2, 2, 2})));
    // Each axis is clamped by itself: 5 to 1, 0.5 stays, -3 to -1.
    EXPECT_TRUE(a.ClosestPoint(Vec3{5, 0.5f, -3}) == Vec3(1, 0.5f, -1));
    EXPECT_TRUE(a.ClosestPoint(Vec3{0.2f, 0.3f, 0}) == Vec3(0.2f, 0.3f, 0));
    EXPECT_NEAR(a.SqrDistance(Vec3{3, 0, 0}), 4.0f, 1e-5f);
    // Expand adds to the full size, 2 + 2 = 4, and not to each side.
    a.Expand(2);
    EXPECT_TRUE(a.size() == Vec3(4, 4, 4));
}

TEST(Bounds, RayHitsGiveEntryDistance) {
    Bounds b(Vec3{0, 0, 10}, Vec3{2, 2, 2});
    float d = -1;
    EXPECT_TRUE(b.IntersectRay(Ray(Vec3::zero(), Vec3::forward()), d));
    EXPECT_NEAR(d, 9.0f, 1e-5f);
    EXPECT_FALSE(b.IntersectRay(Ray(Vec3::zero(), Vec3::back()), d));      // behind
    EXPECT_FALSE(b.IntersectRay(Ray(Vec3{0, 2, 0}, Vec3::forward()), d));  // parallel, outside the slab
    EXPECT_TRUE(b.IntersectRay(Ray(Vec3{0, 0, 10}, Vec3::up()), d));       // from inside
    // A ray starting inside reports 0, not a negative entry behind it.
    EXPECT_EQ(d, 0.0f);
    EXPECT_TRUE(b.IntersectRay(Ray(Vec3{-5, 0, 5}, Vec3{1, 0, 1}), d));  // diagonal enters a corner
    // The ray reaches x = -1 and z = 9 after 4 units on each axis, so the distance is sqrt(16 +
    // 16), a true length although (1, 0, 1) is not a unit vector.
    EXPECT_NEAR(d, std::sqrt(32.0f), 1e-4f);
}

// The plane lies at y = 2, so the ray from y = 5 downwards meets it after 3. Rays leading away or
// running parallel give no hit.
TEST(Plane, RaycastAndSides) {
    Plane ground(Vec3::up(), Vec3{0, 2, 0});
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(Ray(Vec3{0, 5, 0}, Vec3::down()), enter));
    EXPECT_NEAR(enter, 3.0f, 1e-5f);
    EXPECT_FALSE(ground.Raycast(Ray(Vec3{0, 5, 0}, Vec3::up()), enter));
    EXPECT_FALSE(ground.Raycast(Ray(Vec3{0, 5, 0}, Vec3::right()), enter));
    EXPECT_TRUE(ground.GetSide(Vec3{0, 3, 0}));
    EXPECT_TRUE(ground.ClosestPointOnPlane(Vec3{4, 9, 1}) == Vec3(4, 2, 1));
}

}  // namespace
