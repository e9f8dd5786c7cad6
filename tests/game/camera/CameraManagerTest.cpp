// The camera manager's following: the pixel grid, blends into areas, SetArea(none) against SetFree, the
// screen camera's size and letterbox, camera areas that move, and a level without a camera manager.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Registry.h"
#include "engine/scene/Application.h"
#include "game/CameraTestRig.h"
#include "game/core/platform/MobileAdapters.h"
#include "support/EngineFixture.h"

namespace {

using zot::CameraManager;
using Status = zot::CameraManager::CameraStatus;
using eng::Vec3;
using test::ExpectVec3;

// Steps a small camera rig and compares the handler's position with hand-worked values while the
// manager follows, blends or stands free. Setting an area, or targets with a time, starts a blend
// in FREE_TO_FOLLOW; when its time is up the status turns to FOLLOWING, and SetFree drops both
// area and targets. Positions are clamped into the area first, then snapped down to the pixel
// grid, and the height offset of 4 comes last. Each test builds its own rig, because start
// positions and screen size must be known before the first step.
class CameraFollow : public test::EngineFixture {
protected:
    test::CameraRig rig;
};

TEST_F(CameraFollow, SnapsTheHandlerDownToTheGridOfTheZoom) {
    rig.Build();
    Step();
    struct Row {
        float ortho, x, expectX;
        bool vOffset;
        float expectY;
    };
    // At size 9 the step is 0.05, at the other sizes here 0.1, so 10.06 becomes 10.05 or 10.0.
    // Down means towards minus infinity, not towards zero: -5.01 becomes -5.1.
    const Row rows[] = {
        {9, 10.037f, 10.0f, false, 1.0f}, {9, 10.06f, 10.05f, true, 5.0f}, {12, 10.06f, 10.0f, false, 1.0f},
        {9, -0.01f, -0.05f, false, 1.0f}, {12, -5.01f, -5.1f, true, 5.0f}, {9.5f, 3.15f, 3.1f, false, 1.0f},
        {9, 3.0f, 3.0f, false, 1.0f},
    };
    for (const Row& r : rows) {
        rig.gc->orthoSize = r.ortho;
        eng::Transform* h = rig.manager->SnapCameraHandlerPosition({r.x, 1.037f, 0.5f}, r.vOffset, false);
        ASSERT_EQ(h, rig.handler);
        EXPECT_FLOAT_EQ(rig.H().x, r.expectX) << "ortho " << r.ortho << " x " << r.x;
        EXPECT_FLOAT_EQ(rig.H().y, r.expectY) << "the offset is added after snapping";
    }
    // Snapping a point that is already on the grid leaves it there: the handler is snapped again from
    // its own position at every blend start and shake step and must never creep.
    int moved = 0;
    for (float grid : {20.0f, 10.0f})
        for (int k = -8000; k <= 8000; ++k) {
            // Most of these quotients have no exact float form, so a plain floor of c * grid could
            // land one step too low. The range covers -400 to 400 on the fine grid and -800 to 800
            // on the coarse one.
            const float c = static_cast<float>(k) / grid;
            if (CameraManager::SnapDown(c, grid) != c) ++moved;
        }
    EXPECT_EQ(moved, 0);
}

TEST_F(CameraFollow, ACameraWithNothingToFollowStaysPut) {
    // 3.05 is already on the 1/20 grid, so snapping cannot be what moves the handler.
    rig.Build({3.05f, 4, 1});
    Step(120);
    EXPECT_EQ(rig.manager->status, Status::FOLLOWING);
    ExpectVec3(rig.H(), {3.05f, 4, 1});
}

TEST_F(CameraFollow, BlendIntoAnAreaClampsEveryStepUnlessTheAreaLerpsTo) {
    for (bool lerpTo : {false, true}) {
        SCOPED_TRACE(lerpTo ? "lerpTo" : "clamped steps");
        eng::World::ResetForTests();
        rig = {};
        // The heroes' middle is x = 30. The area made below ends at 10, so the blend runs from -20
        // to 10.
        rig.Build({-20, 4, 0}, {29, 0, 0}, {31, 0, 0});
        Step();
        zot::CameraArea* area = rig.Area({0, 0, -1}, {10, 0, 1}, lerpTo);
        rig.manager->SetArea(area);
        EXPECT_EQ(rig.manager->status, Status::FREE_TO_FOLLOW);
        EXPECT_FLOAT_EQ(rig.manager->linkTime, 2.0f);
        // The start point is the handler's position without the height offset: 4 - 4 = 0.
        ExpectVec3(rig.manager->startPoint, {-20, 0, 0});
        // Out-of-range start values, so that the first frame sets all three.
        float lowest = 1e9f, highest = -1e9f, previous = -1e9f;
        bool monotone = true;
        int frames = 0;
        // The limit of 200 keeps a blend that does not end from hanging the test.
        while (rig.manager->status == Status::FREE_TO_FOLLOW && frames < 200) {
            Step();
            ++frames;
            lowest = std::min(lowest, rig.H().x);
            highest = std::max(highest, rig.H().x);
            monotone = monotone && rig.H().x >= previous;
            previous = rig.H().x;
            EXPECT_FLOAT_EQ(rig.H().y, 4.0f);
        }
        EXPECT_NEAR(frames, 120, 1) << "a 2 s blend";
        EXPECT_TRUE(monotone);
        EXPECT_LE(highest, 10.0f) << "the aim is the area-clamped target either way";
        if (lerpTo) {
            EXPECT_LT(lowest, -19.5f) << "straight from the start point, outside the area at first";
        } else {
            EXPECT_GE(lowest, 0.0f) << "every intermediate position is clamped into the area";
        }
        Step(10);
        EXPECT_EQ(rig.manager->status, Status::FOLLOWING);
        EXPECT_FLOAT_EQ(rig.H().x, 10.0f);
        EXPECT_FALSE(rig.manager->lerpToNewArea) << "the end of the blend clears it";
    }
}

TEST_F(CameraFollow, TheFrameThatEndsABlendLeavesTheHandlerAndBlendTimesAreClamped) {
    rig.Build({0, 4, 0}, {9, 0, 0}, {11, 0, 0});
    Step();
    // Blend times are held between 0.01 and 10 s, so zero and negative requests still give a
    // positive duration.
    for (auto [asked, got] : {std::pair{0.0f, 0.01f}, {30.0f, 10.0f}, {-3.0f, 0.01f}, {1.5f, 1.5f}}) {
        rig.manager->FollowObjects({rig.quab}, asked);
        EXPECT_FLOAT_EQ(rig.manager->linkTime, got);
        EXPECT_EQ(rig.manager->status, Status::FREE_TO_FOLLOW);
    }
    rig.manager->FollowObjects({rig.quab, rig.orvanel}, 0.0f);
    const Vec3 before = rig.H();
    Step();  // 1/60 s is past a 0.01 s blend: it ends here, and this frame moves nothing
    EXPECT_EQ(rig.manager->status, Status::FOLLOWING);
    ExpectVec3(rig.H(), before);
    Step();
    EXPECT_GT(rig.H().x, before.x) << "following from the next frame on";
    // Targets given by hand are used as they are, hence y = 0 here and not the 1.5 of the
    // mid-point markers.
    ExpectVec3(rig.manager->GetMidPoint(), {10, 0, 0});  // the targets themselves, not their mid-points
}

TEST_F(CameraFollow, SetAreaNoneBlendsToTheHeroesAndFollowsThemUnboundedWhileSetFreeStaysPut) {
    rig.Build();
    Step();
    zot::CameraArea* area = rig.Area({-5, 0, -2}, {5, 0, 2}, false, "AREA_A");
    rig.manager->SetArea(area);
    EXPECT_EQ(CountLogged("New Area: AREA_A (CameraArea)"), 1);
    // 240 steps of 0.25 carry the heroes 60 units to the right.
    for (int i = 0; i < 240; ++i) {
        rig.Walk({0.25f, 0, 0});
        Step();
    }
    EXPECT_FLOAT_EQ(rig.H().x, 5.0f) << "held at the area's edge while the heroes walk on to x 60";

    // No area: blend to the heroes over 2 s, then follow them without bounds.
    rig.manager->SetArea(nullptr);
    EXPECT_EQ(rig.manager->GetArea(), nullptr);
    EXPECT_EQ(rig.manager->status, Status::FREE_TO_FOLLOW);
    EXPECT_FLOAT_EQ(rig.manager->linkTime, 2.0f);
    // Clearing the area is logged as well, which makes two lines.
    EXPECT_EQ(CountLogged("New Area:"), 2);
    // The 2 s blend takes 120 frames, so this just passes its end. The next 120 give the following
    // time to close the remaining distance.
    Step(125);
    EXPECT_EQ(rig.manager->status, Status::FOLLOWING);
    Step(120);
    EXPECT_NEAR(rig.H().x, 60.0f, 0.06f);
    EXPECT_NEAR(rig.H().y, 1.5f + 4.0f, 0.06f) << "the mid-point markers, unclamped, plus the offset";

    // SetFree: no area, and the handler stays exactly where it is while the heroes walk away.
    rig.manager->SetArea(area);
    // A quarter of the 2 s blend, so SetFree has to stop a movement that is under way.
    Step(30);
    rig.manager->SetFree();
    EXPECT_EQ(rig.manager->GetArea(), nullptr);
    EXPECT_EQ(rig.manager->status, Status::FREE);
    EXPECT_TRUE(rig.manager->followTargets.empty());
    const Vec3 freeAt = rig.H();
    for (int i = 0; i < 120; ++i) {
        rig.Walk({-0.25f, 0, 0});
        Step();
    }
    // No tolerance: a free camera must not drift by even one grid step.
    ExpectVec3(rig.H(), freeAt, 0.0f);
    // Targets assigned directly keep the status: a free camera stays free.
    rig.manager->followTargets = {rig.quab};
    Step(30);
    ExpectVec3(rig.H(), freeAt, 0.0f);
    // A later SetArea blends from there.
    rig.manager->SetArea(area);
    // The handler less its offset, snapped at 20 steps a unit, the grid of size 9.
    ExpectVec3(rig.manager->startPoint, CameraManager::SnapDown(freeAt - Vec3{0, 4, 0}, 20.0f));
    Step();
    EXPECT_NEAR(rig.H().x, freeAt.x, 0.2f);
}

TEST_F(CameraFollow, CutscenePlacementIsClampedAndSnappedAndMovesNothing) {
    rig.Build({0, 4, 0}, {29, 0, 0}, {31, 0, 0});
    Step();
    rig.manager->SetArea(rig.Area({0, 0, -1}, {10, 0, 1}));
    const Vec3 before = rig.H();
    // x is cut from 12.37 to the area's edge at 10, y to its flat height of 0, and z = 0.033 snaps
    // down to 0. In the next call -0.033 snaps to -0.05.
    ExpectVec3(rig.manager->SetCameraPositionCutscene({12.37f, 3, 0.033f}), {10, 0, 0});
    ExpectVec3(rig.manager->SetCameraPositionCutscene({4.37f, -3, -0.033f}), {4.35f, 0, -0.05f});
    ExpectVec3(rig.H(), before);
    // Unlike the cutscene call, this one does move the handler, and it adds the offset: 3.33
    // becomes 3.3 and y becomes 4.
    EXPECT_EQ(rig.manager->SetCameraPosition({3.33f, 0, 0}), rig.handler);
    ExpectVec3(rig.H(), {3.3f, 4, 0});
    // Straight onto the targets (the heroes' mid-point markers here), clamped by the area.
    rig.manager->ForceCameraOnTargets();
    ExpectVec3(rig.manager->GetMidPoint(), {30, 1.5f, 0});
    ExpectVec3(rig.H(), {10, 4, 0});
}

TEST_F(CameraFollow, ScreenCameraShowsTheWholePictureWidth) {
    rig.Build();
    struct Row {
        float w, h;  // viewport share of the 1280 x 720 target
        float size;
    };
    // The size is 640 divided by the aspect, but at least 360. A share of 0.75 by 1 is 960 x 720,
    // aspect 4:3, giving 480. For 1 by 0.75 the sum would give 270, so 360 stays.
    for (Row r : {Row{1, 1, 360}, Row{0.75f, 1, 480}, Row{1, 0.75f, 360}, Row{0.5f, 1, 720}}) {
        rig.screen->SetRect({0, 0, r.w, r.h});
        Step();
        EXPECT_FLOAT_EQ(rig.screen->orthographicSize(), r.size) << "aspect " << rig.screen->aspect();
    }
    // A disabled manager still sizes the screen camera, and moves nothing.
    rig.manager->disable = true;
    rig.manager->FollowObjects({rig.quab}, 0.5f);
    rig.screen->SetRect({0, 0, 0.75f, 1});
    const Vec3 before = rig.H();
    Step(60);
    EXPECT_FLOAT_EQ(rig.screen->orthographicSize(), 480);
    ExpectVec3(rig.H(), before);
}

// On a screen that is not 16:9 the picture keeps its shape between bars: the manager letterboxes the
// screen camera, and only that one.
TEST_F(CameraFollow, TheScreenCameraIsLetterboxedToSixteenByNine) {
    // Set before the rig is built, so the camera starts on a 4:3 screen. A 16:9 picture 1024 wide
    // is 576 high, and 576 / 768 = 0.75.
    eng::Application::SetScreenSize(1024, 768);
    rig.Build();
    Step(2);
    auto* adapter = rig.screen->gameObject()->GetComponent<zot::MobileAspectRatioAdapter>();
    ASSERT_NE(adapter, nullptr);
    ASSERT_EQ(adapter->cameraToAdapt.size(), 1u);
    EXPECT_EQ(adapter->cameraToAdapt[0].Get(), rig.screen);
    EXPECT_NEAR(rig.screen->rect().height, 0.75f, 1e-4f) << "bars above and below on 4:3";
    EXPECT_FLOAT_EQ(rig.gameCam->rect().height, 1.0f);
}

TEST_F(CameraFollow, DynamicAreasRideAlongAndDiagonalAreasShiftWithTheCameraDepth) {
    rig.Build({0, 4, 3});
    zot::CameraArea* dyn = rig.Area({0, 0, -1}, {10, 0, 1});
    dyn->dynamic = true;
    // Moved before the first step: this place becomes the starting point, and later moves count
    // from it. The corners therefore shift by 1 on the way from 5 to 6, not by 6.
    dyn->transform()->SetPosition({5, 0, 0});
    Step();
    dyn->transform()->SetPosition({6, 0, 0});
    Step();
    ExpectVec3(dyn->topLeftDown, {1, 0, -1});
    ExpectVec3(dyn->bottomRightUp, {11, 0, 1});
    EXPECT_FLOAT_EQ(dyn->minX, 0.0f) << "this frame's bounds were taken before the move";
    Step();
    EXPECT_FLOAT_EQ(dyn->minX, 1.0f);
    EXPECT_FLOAT_EQ(dyn->maxX, 11.0f);

    zot::CameraArea* diag = rig.Area({0, 0, -1}, {10, 0, 1});
    diag->diagonal = true;
    diag->diagonalOffset = 1.0f;
    rig.manager->SetFree();  // keep the handler at depth 3
    Step(5);
    // The handler's depth of 3 less the offset of 1 gives a shift of 2 to the left: 0..10 becomes
    // -2..8. Adding the shift anew each frame would have reached -10 after five steps.
    EXPECT_FLOAT_EQ(diag->minX, -2.0f) << "shifted by handler z - offset, not accumulated";
    EXPECT_FLOAT_EQ(diag->maxX, 8.0f);
    EXPECT_TRUE(diag->IsInside({-2, 0, 0}));
    EXPECT_FALSE(diag->IsInside({-2.01f, 0, 0}));
    EXPECT_TRUE(diag->IsInside({-17, 0, 0}, true)) << "the margin widens x by 16";
    // With the margin x stops at -2 - 16 = -18, while y and z are still held to the area itself.
    ExpectVec3(diag->Clamp({-30, 5, 5}, true), {-18, 0, 1});
    // Here the camera's view sets the limit and not the area: x stops at 16 although the area ends
    // at 8.
    ExpectVec3(diag->ClampInCamera({40, 2, 2}), {16, 2, 2});
}

TEST_F(CameraFollow, ALevelWithoutACameraManagerGetsErrorsAndNeutralAnswers) {
    eng::GameObject::Create("_LEVEL")->AddComponent<zot::LevelManager>();
    auto* area = eng::GameObject::Create("AREA")->AddComponent<zot::CameraArea>();
    // A diagonal area needs the handler's depth, so it asks for the manager in its own update.
    area->diagonal = true;
    Step();
    EXPECT_EQ(CameraManager::instance(), nullptr);
    EXPECT_EQ(CameraManager::existing(), nullptr);
    const std::string missing = "You must add a CameraManager in your scene";
    EXPECT_GE(CountLogged(missing), 2) << "the diagonal area asked once per frame";

    // Every question to the missing manager says so once and gets the neutral answer.
    auto saysOnce = [&](const char* what, const std::function<void()>& ask) {
        // Counting before and after the call checks one question at a time, whatever was logged
        // earlier. Two lines for a single call would fail as well.
        const int before = CountLogged(missing);
        ask();
        EXPECT_EQ(CountLogged(missing), before + 1) << what;
    };
    using S = zot::CameraServices;
    // The neutral answers let callers carry on: points come back unchanged, borders are 0, the
    // handler is null and the size is the usual 9.
    saysOnce("Shake", [] { S::Shake(0.5f, 1.0f); });
    saysOnce("IsInViewPort", [] { EXPECT_FALSE(S::IsInViewPort({0, 0, 0})); });
    saysOnce("ClampInCamera", [] { ExpectVec3(S::ClampInCamera({99, 1, 2}, 0.1f), {99, 1, 2}); });
    saysOnce("ClampInCamera2", [] { ExpectVec3(S::ClampInCamera2({99, 1, 2}), {99, 1, 2}); });
    saysOnce("GetCameraBorderMinX", [] { EXPECT_EQ(S::GetCameraBorderMinX(), 0.0f); });
    saysOnce("GetCameraBorderMaxX", [] { EXPECT_EQ(S::GetCameraBorderMaxX(), 0.0f); });
    saysOnce("ShearMovement", [] { ExpectVec3(S::ShearMovement({0, 0, 1}), {0, 0, 1}); });
    saysOnce("GetMidPoint", [] { ExpectVec3(S::GetMidPoint(), {0, 0, 0}); });
    saysOnce("gameCameraHandler", [] { EXPECT_EQ(S::gameCameraHandler(), nullptr); });
    saysOnce("currentOrthoSize", [] { EXPECT_EQ(S::currentOrthoSize(), 9.0f); });
    saysOnce("the area's Execute", [&] { area->Execute(); });
    // The call counts as successful because the method was found and run, even though there is no
    // manager to hand the area to.
    saysOnce("the area's registered Execute", [&] { EXPECT_TRUE(eng::Registry::Call(*area, "Execute")); });
    saysOnce("the area's ClampInCamera", [&] { ExpectVec3(area->ClampInCamera({40, 1, 1}), {40, 1, 1}); });
}

TEST_F(CameraFollow, ReadsTheChildCameraPositionAfterStartAndPutsItBack) {
    rig.Build();
    // Changed after the build but before the first step. The manager still reads the old place at
    // first and picks up (0, 50, -50) during the 40 frames that follow.
    rig.gc->distanceFromGround = 50;
    Step();
    ExpectVec3(rig.manager->childCameraPos, {0, 100, -100});
    Step(40);  // 0.666 s
    ExpectVec3(rig.manager->childCameraPos, {0, 50, -50});
    // Moves the child camera away, to show that the reset writes the remembered position and not a
    // fixed one.
    rig.gameCam->transform()->SetLocalPosition({1, 2, 3});
    rig.manager->ResetChildCameraPosition();
    ExpectVec3(rig.gameCam->transform()->localPosition(), {0, 50, -50});
}

}  // namespace
