// The camera manager's zooms (with the game clock's multiplier and the picture switch), shakes, fades,
// and its viewport questions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Texture.h"
#include "game/CameraTestRig.h"
#include "game/core/Game.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec3;
using test::ExpectVec3;
using zot::CameraManager;
using zot::Game;

// Checks the camera manager's timed effects by counting frames of 1/60 s on a small rig, and its
// viewport answers against numbers worked out by hand. The effects fixture gives the two zoom
// presets different textures and materials and records each zoom event, so a test can tell which
// picture is shown and which zooms really started. Expected positions come from the view matrix,
// since grid snapping shows there and not in the transform. The second fixture keeps a still
// camera with a known view for the clamping, border and shear cases.
class CameraEffects : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rig.Build();
        for (int i = 0; i < 2; ++i) {
            // 64 x 36 for the close preset and 96 x 54 for the wide one.
            textures[i] = eng::RenderTexture::Create(64 + 32 * i, 36 + 18 * i, 16);
            mats[i] = eng::Material::Create("Zot/ScreenQuad");
            rig.manager->zoomStates[static_cast<std::size_t>(i)].texture = textures[i];
            rig.manager->zoomStates[static_cast<std::size_t>(i)].mat = mats[i];
        }
        rig.manager->OnZoomState.Add([this](const CameraManager::ZoomState& z, float d) {
            zooms.push_back({z.orthoSize, d});
        });
        Step();
    }
    // Frames until the game camera's size reaches `size` (at most 600).
    int FramesUntilSize(float size) {
        int n = 0;
        // The exact comparison works because a finished zoom leaves precisely the target size. If
        // it is not reached, the result is 600 and the caller's expectation fails.
        while (rig.gc->orthoSize != size && n < 600) {
            Step();
            ++n;
        }
        return n;
    }
    // Where the view matrix puts the camera this frame.
    Vec3 ViewPosition() const {
        // The inverse of the view matrix gives the position the picture is drawn from, including
        // shake and snapping.
        eng::Mat4 camToWorld = rig.gameCam->worldToCameraMatrix().inverse();
        return camToWorld.GetPosition();
    }

    test::CameraRig rig;
    std::shared_ptr<eng::RenderTexture> textures[2];
    eng::MaterialPtr mats[2];
    std::vector<std::pair<float, float>> zooms;
};

TEST_F(CameraEffects, ZoomsSetTheClockMultiplierAndSwitchThePictureAtTheStatedMoment) {
    EXPECT_FLOAT_EQ(Game::timeMul, Game::BASE_TIME_MUL);
    // Already at the close size: nothing starts, the multiplier is left alone.
    rig.manager->ZoomIn(2.0f, true);
    EXPECT_FLOAT_EQ(Game::timeMul, Game::BASE_TIME_MUL);
    EXPECT_EQ(rig.manager->currentZoomState(), nullptr);
    EXPECT_TRUE(zooms.empty());

    // Out: the wide picture at once, 0.5 s at speed 2.
    rig.manager->ZoomOut(2.0f, true);
    EXPECT_FLOAT_EQ(Game::timeMul, 1.566f);
    EXPECT_EQ(rig.manager->currentZoomState(), &rig.manager->zoomStates[1]) << "set when the zoom starts";
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_FLOAT_EQ(zooms[0].first, 12.0f);
    EXPECT_FLOAT_EQ(zooms[0].second, 0.5f);
    EXPECT_EQ(rig.gameCam->targetTexture(), textures[1]);
    EXPECT_EQ(rig.quad->sharedMaterial(), mats[1]);
    Step(10);
    EXPECT_GT(rig.gc->orthoSize, 9.0f);
    EXPECT_LT(rig.gc->orthoSize, 12.0f);
    EXPECT_NEAR(FramesUntilSize(12.0f) + 10, 30, 1) << "0.5 s of 1/60 s frames";

    // In: the wide picture stays until the size is back at 9, and the clock takes the close value.
    rig.manager->ZoomIn(2.0f, false);
    EXPECT_FLOAT_EQ(Game::timeMul, 1.3666f);
    // Half of the 30 frames: the size is already shrinking while the wide picture is still shown.
    Step(15);
    EXPECT_LT(rig.gc->orthoSize, 12.0f);
    EXPECT_EQ(rig.gameCam->targetTexture(), textures[1]);
    EXPECT_EQ(rig.quad->sharedMaterial(), mats[1]);
    FramesUntilSize(9.0f);
    EXPECT_EQ(rig.gameCam->targetTexture(), textures[0]);
    EXPECT_EQ(rig.quad->sharedMaterial(), mats[0]);

    // Checked zooms that are already there leave the multiplier as it is; unchecked ones restart.
    Game::timeMul = 1.0f;
    rig.manager->ZoomIn(2.0f, true);
    EXPECT_FLOAT_EQ(Game::timeMul, 1.0f);
    rig.manager->ZoomIn(2.0f, false);
    EXPECT_FLOAT_EQ(Game::timeMul, 1.3666f);
    // Three events so far: one zoom out and two unchecked zooms in. The two checked zooms that
    // were already at their size raised none.
    EXPECT_EQ(zooms.size(), 3u);

    // A new zoom replaces the running one.
    rig.manager->ZoomOut(1.0f, false);
    // A third of the way through a 1 s zoom out. The zoom in then takes 0.25 s, and 60 more frames
    // go past the point where the first zoom would have ended, so a size of 12 would betray that
    // it was still running.
    Step(20);
    rig.manager->ZoomIn(4.0f, false);
    Step(60);
    EXPECT_FLOAT_EQ(rig.gc->orthoSize, 9.0f);
    EXPECT_EQ(rig.gameCam->targetTexture(), textures[0]);
    // Bad speeds finish at once instead of never.
    rig.manager->ZoomOut(0.0f, false);
    Step();
    EXPECT_FLOAT_EQ(rig.gc->orthoSize, 12.0f);
}

TEST_F(CameraEffects, PresetsWithoutAPictureKeepTheOneTheLevelStartedWith) {
    // The fixture's rig has pictures in its presets, so the world is emptied and a new rig is
    // built without them.
    eng::World::ResetForTests();
    rig = {};
    rig.Build();
    auto start = eng::RenderTexture::Create(64, 36, 16);
    // Set before the first step, so that the manager finds it as the picture the level starts
    // with.
    rig.gameCam->SetTargetTexture(start);
    Step();
    // Speed 10 means 0.1 s, or 6 frames, so ten steps take the zoom past its end, where a picture
    // could still be switched.
    rig.manager->ZoomOut(10.0f, false);
    Step(10);
    EXPECT_EQ(rig.gameCam->targetTexture(), start);
}

TEST_F(CameraEffects, OverlappingShakesMoveTheCameraSidewaysAndSnapTheViewAfterwards) {
    // 0.05 lies on the 1/20 grid but not on the 1/10 grid, where it snaps down to 0. That makes
    // the two kinds of view easy to tell apart.
    rig.handler->SetPosition({0.05f, 4, 0});
    // A free camera keeps its handler still, so any movement seen below comes from the shakes.
    rig.manager->SetFree();
    Step();
    EXPECT_NEAR(ViewPosition().x, 0.05f, 1e-4f);

    int completed = 0;
    rig.manager->Shake(0.5f, 2.0f, false);
    rig.manager->Shake(0.25f, 1.0f, 0, 0.0f, false, [&] { ++completed; });
    EXPECT_TRUE(rig.manager->isShaking());
    float widest = 0.0f;
    int frames = 0;
    while (rig.manager->isShaking() && frames < 100) {
        Step();
        ++frames;
        const Vec3 v = ViewPosition();
        widest = std::max(widest, std::abs(v.x - 0.05f));
        // The short shake lasts 0.25 s, or 15 frames. From frame 17 the long one is alone, and
        // height and depth must be back at 4 + 100 and -100.
        if (frames > 16) {
            EXPECT_NEAR(v.y, 104.0f, 1e-3f) << "the long shake only moves sideways";
            EXPECT_NEAR(v.z, -100.0f, 1e-3f);
        }
        if (frames == 20) {
            EXPECT_EQ(completed, 1) << "the short shake is over";
            EXPECT_TRUE(rig.manager->isShaking()) << "while the long one still runs";
        }
    }
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_GT(widest, 0.2f);
    EXPECT_EQ(completed, 1);
    // The shake's offset must not stay behind in the camera's local position.
    ExpectVec3(rig.gameCam->transform()->localPosition(), {0, 100, -100});
    // For as long again as it lasted the view is built from the 1/10 grid, then from the true position.
    Step();
    EXPECT_NEAR(ViewPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(ViewPosition().y, 104.0f, 1e-3f);
    // With the step above this makes 36 frames, more than the 30 for which the snapping lasts.
    Step(35);
    EXPECT_NEAR(ViewPosition().x, 0.05f, 1e-4f);

    rig.manager->ForceSnap(true);
    Step();
    EXPECT_NEAR(ViewPosition().x, 0.0f, 1e-4f);
    rig.manager->ForceSnap(false);
    Step();
    EXPECT_NEAR(ViewPosition().x, 0.05f, 1e-4f);
}

TEST_F(CameraEffects, FadesRunOnUnscaledTimeAndFadeBlackLeavesARunningFadeAlone) {
    // Starting from white makes the later check of red meaningful: the fade has to write black,
    // not just alpha.
    rig.fade->SetColor(eng::Color::white());
    eng::Time::SetScale(0.0f);
    rig.manager->FadeOut(0.5f);
    // 0.5 s are 30 frames, with one to spare. At a time scale of 0 a fade on the scaled clock
    // would not have moved at all.
    Step(31);
    EXPECT_FLOAT_EQ(rig.fade->color().a, 1.0f);
    EXPECT_FLOAT_EQ(rig.fade->color().r, 0.0f);
    eng::Time::SetScale(1.0f);

    rig.manager->FadeIn(1.0f);
    Step(15);
    rig.manager->FadeBlack();
    EXPECT_FLOAT_EQ(rig.fade->color().a, 1.0f);
    Step();
    EXPECT_LT(rig.fade->color().a, 1.0f) << "the fade in goes on writing";
    // 15 + 1 + 50 = 66 frames, past the 60 of the 1 s fade, which was not restarted by FadeBlack.
    Step(50);
    EXPECT_FLOAT_EQ(rig.fade->color().a, 0.0f);

    // A new fade replaces the running one.
    rig.manager->FadeOut(1.0f);
    Step(10);
    rig.manager->FadeIn(0.2f);
    // The 0.2 s fade in needs 12 frames. Had the fade out kept running, it would be about halfway
    // to black by now.
    Step(20);
    EXPECT_FLOAT_EQ(rig.fade->color().a, 0.0f);

    // Without a fade image nothing happens.
    eng::DestroyImmediate(rig.fade->gameObject());
    rig.manager->FadeOut(0.5f);
    rig.manager->FadeBlack();
    Step(40);
    EXPECT_EQ(rig.manager->fadeImage(), nullptr);
}

TEST_F(CameraEffects, PostProcessComponentsAreSwitchedByType) {
    auto* bloom = rig.gameCam->gameObject()->AddComponent<eng::BloomEffect>();
    auto* noise = rig.gameCam->gameObject()->AddComponent<eng::NoiseEffect>();
    rig.manager->EnablePostProcessComponent<eng::BloomEffect>(false);
    EXPECT_FALSE(bloom->enabled());
    EXPECT_TRUE(noise->enabled());
    rig.manager->EnablePostProcessComponent<eng::BloomEffect>(true);
    EXPECT_TRUE(bloom->enabled());
}

// Orthographic size 9 is half the height, so at 16:9 half the width is 16.
class CameraViewport : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rig.Build();  // handler at (0, 4, 0): the view is x -16..16, and y + z -5..13 around it
        Step();
    }
    test::CameraRig rig;
};

TEST_F(CameraViewport, PointsOnScreenAndTheBordersAreInWorldUnits) {
    CameraManager* m = rig.manager;
    struct Row {
        Vec3 p;
        float border;
        bool in;
    };
    // The border is a share of the view on each side: 0.1 of 32 units is 3.2, so x counts as
    // inside up to 19.2. For y + z, 0.1 of 18 is 1.8, giving -6.8 to 14.8: 13.5 is inside, 4 - 11
    // = -7 is not.
    const Row rows[] = {
        {{0, 4, 0}, 0, true},          {{15.9f, 4, 0}, 0, true},     {{16.1f, 4, 0}, 0, false},
        {{19.1f, 4, 0}, 0.1f, true},   {{19.3f, 4, 0}, 0.1f, false}, {{-19.1f, 4, 0}, 0.1f, true},
        {{-19.3f, 4, 0}, 0.1f, false}, {{0, 4, 8.9f}, 0, true},      {{0, 4, 9.1f}, 0, false},
        {{0, 13.5f, 0}, 0.1f, true},   {{0, 4, -11}, 0.1f, false},   {{0, 10, 3.9f}, 0, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(m->IsInViewPort(r.p, r.border), r.in) << r.p.x << " " << r.p.y << " " << r.p.z << " b " << r.border;
    struct Element {
        Vec3 at;
        // The pointer form of IsInViewPort works with a type that offers GetPosition, and a null
        // pointer counts as off screen.
        Vec3 GetPosition() const { return at; }
    };
    Element onScreen{{1, 4, 0}}, offScreen{{30, 4, 0}};
    EXPECT_TRUE(m->IsInViewPort(&onScreen));
    EXPECT_FALSE(m->IsInViewPort(&offScreen));
    EXPECT_FALSE(m->IsInViewPort(static_cast<const Element*>(nullptr)));

    EXPECT_NEAR(m->GetCameraBorderMinX(), -16.0f, 1e-3f);
    EXPECT_NEAR(m->GetCameraBorderMaxX(), 16.0f, 1e-3f);
    rig.handler->SetPosition({10, 4, 0});
    rig.manager->SetFree();
    Step();
    EXPECT_NEAR(m->GetCameraBorderMinX(), -6.0f, 1e-3f);
    EXPECT_NEAR(m->GetCameraBorderMaxX(), 26.0f, 1e-3f);
}

TEST_F(CameraViewport, ClampsKeepYAndZAndNudgesMoveByOneUnit) {
    CameraManager* m = rig.manager;
    bool clamped = false;
    ExpectVec3(m->ClampInCamera2({40, 30, 2}), {16, 30, 2}, 1e-3f);
    ExpectVec3(m->ClampInCameraWithCheck({-40, -30, -20}, clamped), {-16, -30, -20}, 1e-3f);
    EXPECT_TRUE(clamped);
    ExpectVec3(m->ClampInCameraWithCheck({3, 4, 1}, clamped), {3, 4, 1}, 1e-3f);
    EXPECT_FALSE(clamped);
    // The flag can be set although the point comes back unchanged: y + z is 13.5, above the top
    // edge at 13, but this clamp corrects x alone.
    ExpectVec3(m->ClampInCameraWithCheck({3, 4, 9.5f}, clamped), {3, 4, 9.5f}, 1e-3f);
    EXPECT_TRUE(clamped) << "at the top edge";

    // A point within the border is moved one unit inwards per axis, not onto the border. Here x is
    // (-14 + 16) / 32 = 0.06 across the view, below 0.1, so it becomes -13, which is still short
    // of the border at -12.8.
    ExpectVec3(m->ClampInCamera({-14, 4, 8.5f}, 0.1f), {-13, 4, 7.5f});
    ExpectVec3(m->ClampInCamera({14, 4, -8.5f}, 0.1f), {13, 4, -7.5f});
    ExpectVec3(m->ClampInCamera({2, 4, 1}, 0.1f), {2, 4, 1});
}

TEST_F(CameraViewport, OwnViewportConversionMatchesTheCameraAndShearMovementSkews) {
    CameraManager* m = rig.manager;
    // Called by hand so that the position used by the manager's own conversion is up to date.
    rig.gc->OnPreCull(*rig.gameCam);
    ExpectVec3(rig.gc->lastPosition(), {0, 104, -100});
    for (Vec3 p : {Vec3{8, 4, 0}, Vec3{-3, 6, 2}, Vec3{15, 0, -4}}) {
        const Vec3 ours = m->WorldToViewportPoint(p);
        const Vec3 engine = rig.gameCam->WorldToViewportPoint(p);
        EXPECT_NEAR(ours.x, engine.x, 1e-4f);
        EXPECT_NEAR(ours.y, engine.y, 1e-4f);
        EXPECT_FLOAT_EQ(ours.z, -1.0f) << "-w of an orthographic projection";
    }
    // (8 + 16) / 32 = 0.75 of the way across the view.
    EXPECT_NEAR(m->WorldToViewportPoint({8, 4, 0}).x, 0.75f, 1e-4f);

    ExpectVec3(m->ShearMovement({0.3f, 1, 3}), {0.3f, 1, 3});
    m->shearView = true;
    struct Row {
        Vec3 in, out;
    };
    // Depth is doubled, and x gains half the depth after it is limited to -1..1. For z = 3 that is
    // 0.5 and not 1.5; for z = -0.5 it is -0.25, so x goes from 1 to 0.75.
    for (Row r : {Row{{0, 0, 1}, {0.5f, 0, 2}}, Row{{0, 0, 3}, {0.5f, 0, 6}}, Row{{1, 2, -0.5f}, {0.75f, 2, -1}},
                  Row{{-1, 0, -4}, {-1.5f, 0, -8}}})
        ExpectVec3(m->ShearMovement(r.in), r.out);
}

}  // namespace
