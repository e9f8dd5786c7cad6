// The level's ray probes against a small set of boxes: ground below, roof above (starting 0.4 up), ground
// ahead along a planar direction, the jumpable element above and the ground object.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterFixture.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/RayCastManager.h"

namespace {

using eng::Vec3;

class RaycastLevel : public test::CharacterLevel {
protected:
    // A box collider centred at `center` with `size`, on `layer`.
    eng::GameObject* Box(const char* name, Vec3 center, Vec3 size, int layer, bool trigger = false) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(center);
        go->SetLayer(layer);
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return go;
    }
    int Ground() const { return zot::ZotCONSTS::Get().LAYER_GROUND; }

    zot::RayCastManager* rays() { return zot::LevelManager::instance()->rayCastManager(); }
};

TEST_F(RaycastLevel, TheLevelManagerKeepsOneProbe) {
    zot::RayCastManager* first = rays();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(rays(), first);
}

TEST_F(RaycastLevel, GroundBelowOnlyOnGroundLayers) {
    // Floor top at y = 0 over x -5..5; a non-ground box above part of it; a ledge top at y = 3 far away.
    eng::GameObject* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, Ground());
    Box("Prop", {3, 1, 0}, {1, 1, 1}, zot::ZotCONSTS::Get().LAYER_DEFAULT);
    Box("Ledge", {40, 2.5f, 0}, {2, 1, 2}, Ground());

    struct Case {
        Vec3 from;
        Vec3 want;
        bool hit;
    };
    const Case cases[] = {
        {{0, 5, 0}, {0, 0, 0}, true},         // straight onto the floor
        {{3, 5, 0}, {3, 0, 0}, true},         // the prop is not ground: seen through
        {{40, 50, 0}, {40, 3, 0}, true},      // 47 down onto the ledge
        {{40, 120, 0}, {40, 120, 0}, false},  // the ledge is 117 down: beyond the 100-unit probe
        {{20, 5, 0}, {20, 5, 0}, false},      // over a hole: the point itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.x);
        test::ExpectVec3(rays()->GetGroundPointFromPosition(c.from), c.want, 1e-3f);
        EXPECT_EQ(rays()->lastHit(), c.hit);
        EXPECT_EQ(rays()->lastHitInfo().collider != nullptr, c.hit);
    }
    EXPECT_EQ(rays()->GetGroundObjectFromPosition({0, 0, 0}), floor);  // from 0.4 up: the floor it stands on
    EXPECT_EQ(rays()->GetGroundObjectFromPosition({20, 0, 0}), nullptr);
}

TEST_F(RaycastLevel, RoofStartsFourTenthsUp) {
    // A thin slab 0.2..0.3 above the point (below the ray's start) and a ceiling from 2 up.
    Box("Slab", {0, 0.25f, 0}, {4, 0.1f, 4}, Ground());
    Box("Ceiling", {0, 2.5f, 0}, {4, 1, 4}, Ground());
    test::ExpectVec3(rays()->GetRoofPointFromPosition({0, 0, 0}), {0, 2, 0}, 1e-3f);
    // Under open sky: the point itself.
    test::ExpectVec3(rays()->GetRoofPointFromPosition({10, 0, 0}), {10, 0, 0}, 1e-3f);
    EXPECT_FALSE(rays()->lastHit());
}

TEST_F(RaycastLevel, GroundAheadAlongAPlanarDirection) {
    Box("Wall", {2.5f, 0, 0}, {1, 4, 4}, Ground());  // faces x = 2
    struct Case {
        eng::Vec2 dir;
        Vec3 want;
    };
    const Case cases[] = {
        {{3, 0}, {2, 0, 0}},      // long enough: reaches the wall
        {{1.5f, 0}, {0, 0, 0}},   // stops short: the point
        {{-3, 0}, {0, 0, 0}},     // the other way: nothing
        {{0, 0}, {0, 0, 0}},      // no direction
        {{1e-6f, 0}, {0, 0, 0}},  // below the length that counts as a direction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir.x);
        test::ExpectVec3(rays()->GetGroundPointAheadFromPosition({0, 0, 0}, c.dir), c.want, 1e-3f);
    }
    // The zero direction is a miss, not the wall hit of an earlier query.
    rays()->GetGroundPointAheadFromPosition({0, 0, 0}, {3, 0});
    rays()->GetGroundPointAheadFromPosition({0, 0, 0}, {0, 0});
    EXPECT_FALSE(rays()->lastHit());
}

TEST_F(RaycastLevel, GroundProbesPassThroughTriggerVolumes) {
    // Solid floor under x -30..30; on the ground layer too, a trigger zone standing on the floor at x = 10
    // (a sound or logic volume, top at 3) and a trigger lid from 2 to 3 over x = 20.
    eng::GameObject* floor = Box("Floor", {0, -0.5f, 0}, {60, 1, 10}, Ground());
    Box("Zone", {10, 1.5f, 0}, {2, 3, 2}, Ground(), true);
    Box("Lid", {20, 2.5f, 0}, {2, 1, 2}, Ground(), true);

    test::ExpectVec3(rays()->GetGroundPointFromPosition({10, 5, 0}), {10, 0, 0}, 1e-3f);
    EXPECT_EQ(rays()->GetGroundObjectFromPosition({10, 4, 0}), floor);
    test::ExpectVec3(rays()->GetRoofPointFromPosition({20, 0, 0}), {20, 0, 0}, 1e-3f);
    EXPECT_FALSE(rays()->lastHit());
    test::ExpectVec3(rays()->GetGroundPointAheadFromPosition({7, 1, 0}, {5, 0}), {7, 1, 0}, 1e-3f);
    EXPECT_FALSE(rays()->lastHit());
}

TEST_F(RaycastLevel, JumpableElementWithinScreenPixelsAbove) {
    // A jump trigger from 1.5 to 2.5 above the point; 40 screen pixels are 2 world units.
    eng::GameObject* box = Box("Jumpable", {0, 2, 0}, {2, 1, 2}, zot::ZotCONSTS::Get().LAYER_JUMP, true);
    auto* element = box->AddComponent<zot::JumpableElement>();
    Box("GroundLid", {5, 2, 0}, {2, 1, 2}, Ground(), true);  // right layer matters, not just a trigger

    EXPECT_EQ(rays()->GetJumpableElement({0, 0, 0}, 40), element);
    EXPECT_EQ(rays()->GetJumpableElement({0, 0, 0}, 20), nullptr);  // 1 unit: short of it
    EXPECT_EQ(rays()->GetJumpableElement({5, 0, 0}, 100), nullptr);
    EXPECT_EQ(rays()->GetJumpableElement({0, 0, 0}, 0), nullptr);
}

}  // namespace
