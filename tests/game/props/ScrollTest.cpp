// Scrolling backgrounds driven frame by frame: the camera-driven parallax against the handler's travel,
// the endless recycler's depth speeds and recycling distances, and the repeating tile with its ramps.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneLoader.h"
#include "game/CameraTestRig.h"
#include "game/props/scroll/ScrollRecycler.h"
#include "game/props/scroll/Scroller.h"
#include "game/props/scroll/TileScroller.h"
#include "support/EngineFixture.h"

namespace {

class Scroll : public test::EngineFixture {
protected:
    eng::Transform* Obj(const char* name, eng::Vec3 at, eng::Transform* parent = nullptr) {
        eng::Transform* t = eng::GameObject::Create(name, parent)->transform();
        if (parent) t->SetLocalPosition(at);
        else t->SetPosition(at);
        return t;
    }
    // A camera whose handler stays where the test puts it.
    void FreeCamera(float x) {
        rig.Build({x, 4, 0});
        rig.manager->disable = true;
        Step(1);
        rig.handler->SetPosition({x, 4, 0});
    }
    test::CameraRig rig;
};

TEST_F(Scroll, ParallaxLayersSpanTheirShareOfTheMarkersAsTheCameraTravels) {
    FreeCamera(-20);
    auto* s = eng::GameObject::Create("Scroller")->AddComponent<zot::Scroller>();
    s->start = Obj("Start", {0, 0, 0});
    s->end = Obj("End", {100, 0, 0});
    // Full span; half span shifted by 2; a layer that never moves; and the scroller's own shift of 1
    // with a global multiplier of 0.8 on top.
    s->mul = 0.8f;
    s->offsetX = 1.0f;
    s->layers.push_back({Obj("Near", {7, 3, 40}), 1.0f, 0.0f, {}});
    s->layers.push_back({Obj("Mid", {7, 5, 60}), 0.5f, 2.0f, {}});
    s->layers.push_back({Obj("Far", {7, 9, 80}), 0.0f, 0.0f, {}});
    EXPECT_FLOAT_EQ(s->midX(), 51.0f);

    // Camera x -> expected x of each layer: mid 51, half spans 40, 20 and 0.
    struct Case {
        float cameraX, near, mid, far;
    } cases[] = {
        {-20, 11, 33, 51},  // left of the start marker: every layer at its start
        {0, 11, 33, 51},    //
        {25, 31, 43, 51},   // a quarter of the way
        {100, 91, 73, 51},  // at the end marker
        {130, 91, 73, 51},  // past it: held at the end
    };
    for (const Case& c : cases) {
        rig.handler->SetPosition({c.cameraX, 4, 0});
        Step(1);
        SCOPED_TRACE(c.cameraX);
        EXPECT_NEAR(s->layers[0].transform->position().x, c.near, 1e-3f);
        EXPECT_NEAR(s->layers[1].transform->position().x, c.mid, 1e-3f);
        EXPECT_NEAR(s->layers[2].transform->position().x, c.far, 1e-3f);
    }
    // Height and depth stay where they were at start.
    test::ExpectVec3(s->layers[1].transform->position(), {73, 5, 60});
}

TEST_F(Scroll, ParallaxWithoutMarkersOrCameraRestsAtTheStart) {
    auto* s = eng::GameObject::Create("Scroller")->AddComponent<zot::Scroller>();
    s->layers.push_back({Obj("Layer", {5, 2, 10}), 1.0f, 3.0f, {}});
    Step(2);
    EXPECT_EQ(s->spanX(), 0.0f);
    EXPECT_EQ(s->cameraValue(), 0.0f);
    test::ExpectVec3(s->layers[0].transform->position(), {3, 2, 10});
    EXPECT_TRUE(errors.empty());
}

TEST_F(Scroll, RecyclerDriftsFasterWithDepthAndLiftsDeepLayers) {
    auto* r = eng::GameObject::Create("Recycler")->AddComponent<zot::ScrollRecycler>();
    r->speed = 1.0f;
    r->parallaxFactor = 2.0f;
    r->yOffset = 0.1f;
    eng::Transform* nearL = Obj("Near", {0, 1, 0});
    eng::Transform* midL = Obj("Mid", {0, 1, 10});
    eng::Transform* farL = Obj("Far", {0, 1, 20});
    eng::Transform* fg = Obj("Foreground", {0, 0, -5});
    r->layers = {farL, nearL, midL};
    r->foreground = fg;
    Step(1, 0.0f);
    ASSERT_EQ(r->records().size(), 4u);
    EXPECT_EQ(r->records().back().extraPad, 50);
    EXPECT_EQ(r->nearestDepth(), 0.0f);
    EXPECT_EQ(r->farthestDepth(), 20.0f);

    Step(4, 0.25f);
    EXPECT_NEAR(nearL->position().x, 1.0f, 1e-4f);  // speed only
    EXPECT_NEAR(midL->position().x, 2.0f, 1e-4f);   // + half the parallax
    EXPECT_NEAR(farL->position().x, 3.0f, 1e-4f);   // + all of it
    EXPECT_NEAR(fg->position().x, 0.5f, 1e-4f);     // in front of the nearest: slower than the speed
    // A layer at local depth 0 keeps its height; the others are lifted by (z + 14) x yOffset.
    EXPECT_FLOAT_EQ(nearL->position().y, 1.0f);
    EXPECT_NEAR(midL->position().y, 1.0f + 2.4f, 1e-4f);
    EXPECT_NEAR(fg->position().y, 0.9f, 1e-4f);
}

TEST_F(Scroll, RecyclerMovesPiecesBehindTheLeftBorderAheadByOneCameraWidthAndMargins) {
    FreeCamera(0);
    const float left = rig.manager->GetCameraBorderMinX();
    auto* r = eng::GameObject::Create("Recycler")->AddComponent<zot::ScrollRecycler>();
    r->speed = 0.0f;
    r->parallaxFactor = 0.0f;
    eng::Transform* layer = Obj("Layer", {0, 0, 10});
    eng::Transform* fg = Obj("Foreground", {0, 0, 0});
    // Pieces 10 wide: the threshold is margin 30 + half width 5 (+ pad 50 on the foreground).
    auto piece = [&](const char* name, eng::Transform* parent, float x) {
        eng::Transform* t = Obj(name, {x, 0, 0}, parent);
        t->gameObject()->AddComponent<eng::MeshRenderer>()->SetLocalBounds(eng::Bounds({0, 0, 0}, {10, 1, 1}));
        return t;
    };
    eng::Transform* kept = piece("Kept", layer, left - 34.9f);
    eng::Transform* moved = piece("Moved", layer, left - 35.1f);
    eng::Transform* fgKept = piece("FgKept", fg, left - 84.9f);
    eng::Transform* fgMoved = piece("FgMoved", fg, left - 85.1f);
    r->layers = {layer};
    r->foreground = fg;
    Step(1);
    ASSERT_FLOAT_EQ(rig.manager->GetCameraBorderMinX(), left);
    EXPECT_NEAR(kept->position().x, left - 34.9f, 1e-3f);
    EXPECT_NEAR(moved->position().x, left - 35.1f + 97.0f, 1e-3f);  // 5 + 32 + 60
    EXPECT_NEAR(fgKept->position().x, left - 84.9f, 1e-3f);
    EXPECT_NEAR(fgMoved->position().x, left - 85.1f + 147.0f, 1e-3f);  // + the pad
    EXPECT_FLOAT_EQ(moved->position().z, 10.0f);
}

TEST_F(Scroll, ScrollersComeFromContent) {
    const eng::Json doc = eng::Json::parse(R"({
      "name": "Background",
      "components": [
        {"class": "Scroller", "fields": {"start": "Start", "end": "End", "mul": 0.5, "offsetX": 2,
                                         "layers": [{"transform": "Hills", "mul": 0.25, "offsetX": 1}]}},
        {"class": "ScrollRecycler", "fields": {"layers": ["Hills"], "foreground": "Bushes", "speed": 2,
                                               "parallaxFactor": 3, "yOffset": 0.5, "extraMargin": 12}},
        {"class": "TileScroller", "fields": {"speed": -2, "tileWidth": 4, "testNewSpeed": 3, "testDuration": 2}}],
      "children": [{"name": "Start"}, {"name": "End", "transform": {"position": [40, 0, 0]}},
                   {"name": "Hills"}, {"name": "Bushes"}]})");
    eng::GameObject* go = eng::Instantiate(eng::Template("test/Background", doc));
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(errors.empty() && warnings.empty());
    auto* s = go->GetComponent<zot::Scroller>();
    ASSERT_TRUE(s && s->start && s->end && s->layers.size() == 1u);
    EXPECT_FLOAT_EQ(s->endX(), 40.0f);
    EXPECT_FLOAT_EQ(s->mul, 0.5f);
    EXPECT_EQ(s->layers[0].transform.Get(), go->transform()->Find("Hills"));
    EXPECT_FLOAT_EQ(s->layers[0].mul, 0.25f);
    EXPECT_FLOAT_EQ(s->layers[0].offsetX, 1.0f);
    auto* r = go->GetComponent<zot::ScrollRecycler>();
    ASSERT_TRUE(r && r->layers.size() == 1u && r->foreground);
    EXPECT_EQ(r->extraMargin, 12);
    EXPECT_FLOAT_EQ(r->yOffset, 0.5f);
    auto* t = go->GetComponent<zot::TileScroller>();
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->tileWidth, 4.0f);
    EXPECT_FLOAT_EQ(t->testDuration, 2.0f);
}

TEST_F(Scroll, TileSlidesUpToOneWidthThenJumpsBack) {
    eng::Transform* t = Obj("Water", {3, 1, 2});
    auto* tile = t->gameObject()->AddComponent<zot::TileScroller>();
    tile->speed = -2.0f;
    tile->tileWidth = 4.0f;
    Step(1, 0.0f);
    Step(4, 0.25f);
    EXPECT_NEAR(t->localPosition().x, 1.0f, 1e-5f);
    Step(4, 0.25f);  // exactly one width after 2 s: not beyond it yet
    EXPECT_NEAR(t->localPosition().x, -1.0f, 1e-5f);
    Step(1, 0.25f);
    test::ExpectVec3(t->localPosition(), {3, 1, 2});
}

TEST_F(Scroll, TileSpeedRampsLinearlyAndAZeroDurationStops) {
    auto* tile = eng::GameObject::Create("Tile")->AddComponent<zot::TileScroller>();
    tile->speed = 3.0f;
    tile->tileWidth = 100.0f;
    Step(1, 0.0f);
    tile->ChangeSpeed(-1.0f, 2.0f);
    Step(4, 0.25f);
    EXPECT_NEAR(tile->speed, 1.0f, 1e-5f);
    EXPECT_TRUE(tile->changingSpeed());
    Step(5, 0.25f);
    EXPECT_FLOAT_EQ(tile->speed, -1.0f);
    EXPECT_FALSE(tile->changingSpeed());

    tile->ChangeSpeed(3.0f, 0.0f);
    EXPECT_EQ(tile->speed, 0.0f);
    const float x = tile->transform()->localPosition().x;
    Step(3, 0.25f);
    EXPECT_EQ(tile->transform()->localPosition().x, x);

    // The debug trigger runs one ramp with its test values and clears itself.
    tile->testChangeSpeed1 = true;
    tile->testNewSpeed = 5.0f;
    tile->testDuration = 1.0f;
    Step(1, 0.25f);
    EXPECT_FALSE(tile->testChangeSpeed1);
    EXPECT_TRUE(tile->changingSpeed());
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(tile->speed, 5.0f);
}

}  // namespace
