// The game camera's tilted projection and snapped view, the sheared view, the shader-wide values and the
// audio listener; the minigame camera's sheared projection; the mirror camera and the projection freezer.
#include <gtest/gtest.h>

#include "engine/core/math/Quat.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/CameraTestRig.h"
#include "game/camera/CameraProjectionMatrix.h"
#include "game/camera/MinigameCamera.h"
#include "game/camera/MirrorCamera.h"
#include "support/EngineFixture.h"

namespace {

using eng::Mat4;
using eng::Vec3;
using test::ExpectVec3;

// Compares all sixteen elements with an absolute tolerance, so small entries need a tighter value
// than the default: the projection tests pass 1e-6 because the depth scale is only about 0.01. A
// failure prints the element as row then column, such as m12.
void ExpectMat(const Mat4& a, const Mat4& b, float tol = 1e-4f) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(a(r, c), b(r, c), tol) << "m" << r << c;
}

class CameraProjection : public test::EngineFixture {
protected:
    test::CameraRig rig;
};

TEST_F(CameraProjection, OrthoNineTiltsFortyFiveDegreesAndMakesDepthAndHeightCountLikeX) {
    rig.Build();
    Step();
    // The untilted base is an orthographic matrix of half-height 9 at 16:9: 1/9 vertically and
    // 1/(9 * 16/9) = 0.0625 horizontally. The two depth entries match planes at 0.3 and 200:
    // -2/199.7 and -200.3/199.7.
    Mat4 expected = Mat4::zero();
    expected(0, 0) = 0.0625f;
    expected(1, 1) = 0.1111111f;
    expected(2, 2) = -0.01001502f;
    expected(2, 3) = -1.003005f;
    expected(3, 3) = 1.0f;
    ExpectMat(rig.gc->cameraProjection(), expected, 1e-6f);
    // A 45 degree tilt shortens both height and depth by cos 45, about 0.7071. Scaling the
    // vertical entry by the square root of 2 cancels that, so one unit up gives 0.1111 * 360 = 40
    // pixels, the same as 0.0625 * 640 along x.
    expected(1, 1) = 0.1111111f * 1.4142135f;
    ExpectMat(rig.gameCam->projectionMatrix(), expected, 1e-6f);
    const eng::Quat q = rig.gameCam->transform()->localRotation();
    const eng::Quat tilt = eng::Quat::Euler(45, 0, 0);
    // The absolute value is needed because q and -q are the same rotation; a dot product of 1 or
    // -1 means the two agree.
    EXPECT_NEAR(std::abs(q.x * tilt.x + q.y * tilt.y + q.z * tilt.z + q.w * tilt.w), 1.0f, 1e-5f);
    ExpectVec3(rig.gameCam->transform()->localPosition(), {0, 100, -100});

    // One unit of x, of height and of depth each move a point 40 pixels on a 1280 x 720 screen.
    const Vec3 o = rig.gameCam->WorldToScreenPoint({0, 4, 0});
    ExpectVec3(o, {640, 360, o.z}, 1e-2f);
    ExpectVec3(rig.gameCam->WorldToScreenPoint({1, 4, 0}) - o, {40, 0, 0}, 1e-2f);
    const Vec3 up = rig.gameCam->WorldToScreenPoint({0, 5, 0}) - o;
    const Vec3 deep = rig.gameCam->WorldToScreenPoint({0, 4, 1}) - o;
    EXPECT_NEAR(up.x, 0, 1e-2f);
    EXPECT_NEAR(up.y, 40, 1e-2f);
    EXPECT_NEAR(deep.y, 40, 1e-2f);
    EXPECT_GT(deep.z, 0.0f) << "further away";

    // Shader-wide values follow the camera and the zoom.
    const eng::Vec4 ssp = eng::Shader::GetGlobalVector("_CameraSSP");
    EXPECT_NEAR(ssp.x, 0.0f, 1e-5f);
    // The height here is the world one, 104: the local 100 plus the 4 of the point the camera is
    // centred on.
    EXPECT_NEAR(ssp.y, 104.0f / 20.0f, 1e-5f);
    EXPECT_EQ(ssp.z, 0.0f);
    rig.gc->orthoSize = 12.0f;
    Step();
    EXPECT_FLOAT_EQ(eng::Shader::GetGlobalFloat("_CameraOrthoSize"), 12.0f);
    EXPECT_FLOAT_EQ(eng::Shader::GetGlobalFloat("_CameraOrthoSizeFactor"), 12.0f / 9.0f);
    // At 16:9 the horizontal entry is (9/16) / size, so zooming from 9 to 12 takes it from 0.0625
    // to 0.046875.
    EXPECT_NEAR(rig.gameCam->projectionMatrix()(0, 0), 0.5625f / 12.0f, 1e-6f);
}

TEST_F(CameraProjection, SnappedViewUsesTheTenthGridForThisFrameOnly) {
    rig.Build();
    Step();
    eng::Transform* cam = rig.gameCam->transform();
    // View space looks down negative z, so the expected view is the inverse of the camera's
    // placement with z negated afterwards.
    const Mat4 flip = Mat4::Scale({1, 1, -1});
    // Values chosen to tell rounding down from rounding to nearest or toward zero: 10.07 becomes
    // 10.0, 3.99 becomes 3.9 and -5.01 becomes -5.1.
    cam->SetPosition({10.07f, 3.99f, -5.01f});
    rig.gc->UpdateWorldMatrixWithSnap();
    ExpectMat(rig.gameCam->worldToCameraMatrix(),
              flip * Mat4::TRS({10.0f, 3.9f, -5.1f}, cam->rotation(), Vec3::one()).inverse());
    ExpectVec3(cam->localPosition(), {0, 100, -100});  // the stored position is the default one again

    // The position must be set again, since the snapped update has already put the default back.
    cam->SetPosition({10.07f, 3.99f, -5.01f});
    rig.gc->UpdateWorldMatrixWithoutSnap();
    ExpectMat(rig.gameCam->worldToCameraMatrix(),
              flip * Mat4::TRS({10.07f, 3.99f, -5.01f}, cam->rotation(), Vec3::one()).inverse());
    ExpectVec3(cam->localPosition(), {0, 100, -100});
}

TEST_F(CameraProjection, ShearedViewIsAppliedJustBeforeDrawingInLevelsThatAskForIt) {
    for (bool withLevel : {true, false}) {
        SCOPED_TRACE(withLevel ? "level" : "no level manager");
        // Each pass starts from an empty world and a fresh rig, so nothing from the pass with a
        // level reaches the one without.
        eng::World::ResetForTests();
        rig = {};
        rig.Build({2, 4, 1}, {-1, 0, 0}, {1, 0, 0}, withLevel);
        rig.manager->shearView = true;
        Step();
        // Taken after the step but before the pre-cull call, so it is the unsheared baseline. With
        // a level three elements are replaced; without one the view must come through unchanged
        // even though shearView is set.
        Mat4 view = rig.gameCam->worldToCameraMatrix();
        rig.gc->OnPreCull(*rig.gameCam);
        if (withLevel) {
            view(0, 0) = 2.0f;
            view(1, 1) = 2.0f;
            view(0, 2) = -1.0f;
        }
        ExpectMat(rig.gameCam->worldToCameraMatrix(), view);
        ExpectVec3(rig.gc->lastPosition(), rig.gameCam->transform()->position());
    }
}

TEST_F(CameraProjection, AudioListenerSitsBetweenTheHeroesAndFacesAheadWhenTheyAreOffScreen) {
    rig.Build({0, 4, 0}, {-1, 0, 0}, {1, 0, 2});
    eng::Transform* listener = eng::GameObject::Create("AudioListener", rig.gameCam->transform())->transform();
    rig.gc->audioListenerTransform = listener;
    Step();
    // The heroes' midpoint is (0, 0, 1); the listener goes 2 above it and 5 back, giving (0, 2,
    // -4).
    ExpectVec3(listener->position(), {0, 2, -4});
    ExpectVec3(rig.gc->lastAudioListenerPosition(), {0, 2, -4});

    rig.manager->SetFree();
    rig.quab->SetPosition({100, 1, 0});
    rig.orvanel->SetPosition({102, 3, 2});
    Step();
    // The midpoint is now (101, 2, 1). Height and depth still follow the heroes, but x stays with
    // the camera instead of going to 101.
    ExpectVec3(listener->position(), {rig.gameCam->transform()->position().x, 2 + 2, 1 - 5});
    EXPECT_NEAR(std::abs(listener->rotation().w), 1.0f, 1e-6f);

    // Without both heroes it is only placed against the camera: the negation of its local position.
    rig.manager->heroes.clear();
    Step();
    ExpectVec3(listener->localPosition(), {0, -100, 100});
}

TEST_F(CameraProjection, MinigameCameraShearsItsOwnProjection) {
    eng::GameObject* go = eng::GameObject::Create("MinigameCamera");
    go->transform()->SetLocalPosition({0, 0, -50});
    auto* cam = go->AddComponent<eng::Camera>();
    // Saved before the minigame component is added, so the depth entries can be compared with the
    // camera's own.
    const Mat4 own = cam->projectionMatrix();
    auto* mc = go->AddComponent<zot::MinigameCamera>();
    mc->orthoSize = 4.5f;
    eng::Transform* listener = eng::GameObject::Create("AudioListener", go->transform())->transform();
    mc->audioListenerTransform = listener;
    Step();
    const Mat4 p = cam->projectionMatrix();
    EXPECT_NEAR(p(1, 1), 0.2222222f, 1e-6f);
    // Depth runs along negative z in view space, so this negative entry raises a point by its
    // distance, with the same weight as height (1/4.5).
    EXPECT_NEAR(p(1, 2), -0.2222222f, 1e-6f);
    EXPECT_NEAR(p(0, 0), 0.2222222f / (640.0f / 360.0f), 1e-6f);
    EXPECT_FLOAT_EQ(p(2, 2), own(2, 2)) << "its own depth range is kept";
    EXPECT_FLOAT_EQ(p(2, 3), own(2, 3));
    // The height is set to match the 50 units of distance: with the shear, the origin lies 50
    // below and 50 ahead, which cancel to the middle of the picture.
    ExpectVec3(go->transform()->localPosition(), {0, 50, -50});
    ExpectVec3(listener->localPosition(), {0, -50, 50});
    EXPECT_NEAR(mc->cameraSSP().y, 50.0f / 20.0f, 1e-5f);

    go->transform()->SetPosition({3.07f, 50, -50});
    mc->UpdateWorldMatrixWithSnap();
    ExpectMat(cam->worldToCameraMatrix(),
              Mat4::Scale({1, 1, -1}) * Mat4::TRS({3.0f, 50, -50}, go->transform()->rotation(), Vec3::one()).inverse());
    // The snapped update restores (0, 100, -100), not the (0, 50, -50) that the step had set.
    ExpectVec3(go->transform()->localPosition(), {0, 100, -100});
}

TEST_F(CameraProjection, MirrorPublishesItsPictureAndTheFreezerHoldsAProjection) {
    auto rt = eng::RenderTexture::Create(32, 32);
    eng::GameObject* mirror = eng::GameObject::Create("Mirror");
    mirror->AddComponent<eng::Camera>()->SetTargetTexture(rt);
    mirror->AddComponent<zot::MirrorCamera>();

    eng::GameObject* a = eng::GameObject::Create("Frozen");
    auto* camA = a->AddComponent<eng::Camera>();
    const Mat4 own = camA->projectionMatrix();
    a->AddComponent<zot::CameraProjectionMatrix>();

    eng::GameObject* b = eng::GameObject::Create("Static");
    auto* camB = b->AddComponent<eng::Camera>();
    auto* freezeB = b->AddComponent<zot::CameraProjectionMatrix>();
    // With this flag the camera is held to the matrix in op, not to the projection it started
    // with.
    freezeB->forceStaticValues = true;
    freezeB->op = Mat4::Scale({0.5f, 0.25f, 1});
    Step();
    EXPECT_EQ(eng::Shader::GetGlobalTexture("_MirrorRT"), rt);
    // Changed between two steps, after the freezer has run once; the next step must put the
    // camera's original projection back.
    camA->SetProjectionMatrix(Mat4::Scale({3, 3, 3}));
    Step();
    ExpectMat(camA->projectionMatrix(), own);
    ExpectMat(camB->projectionMatrix(), Mat4::Scale({0.5f, 0.25f, 1}));
}

}  // namespace
