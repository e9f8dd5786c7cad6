// Camera maths: world, viewport and screen mappings through computed and custom
// matrices, rays, frustums; the moments around each camera's drawing.
#include <gtest/gtest.h>

#include "engine/core/math/Quat.h"
#include "engine/render/Renderer.h"
#include "support/RenderFixture.h"

namespace {

using eng::Vec3;

// Screen and world points here are good to a thousandth.
void ExpectVec(const Vec3& a, const Vec3& b, float tol = 1e-3f) { test::ExpectVec3(a, b, tol); }

class CameraTest : public test::RenderFixture {};

TEST_F(CameraTest, OrthographicMapsOneUnitToOnePixelWithBottomLeftOrigin) {
    eng::Camera* cam = MakeCamera();
    ExpectVec(cam->WorldToScreenPoint({10, 5, 3}), {42, 29, 13});
    ExpectVec(cam->WorldToViewportPoint({-32, -24, 0}), {0, 0, 10});
    ExpectVec(cam->ScreenToWorldPoint({42, 29, 13}), {10, 5, 3});
    ExpectVec(cam->ViewportToWorldPoint({1, 1, 10}), {32, 24, 0});
    ExpectVec(cam->ScreenToViewportPoint({32, 12, 0}), {0.5f, 0.25f, 0});
    EXPECT_EQ(cam->pixelWidth(), W);
    EXPECT_FLOAT_EQ(cam->aspect(), float(W) / H);
    // A negative near plane still gives rays pointing into the scene from the
    // near plane.
    cam->SetNearClipPlane(-40);
    eng::Ray r = cam->ScreenPointToRay({42, 29, 0});
    ExpectVec(r.direction, {0, 0, 1});
    ExpectVec(r.origin, {10, 5, -50});
}

TEST_F(CameraTest, RoundTripsThroughRotatedPerspectiveAndViewportRects) {
    eng::Camera* cam = MakeCamera();
    struct Setup {
        bool ortho;
        Vec3 euler;
        eng::Rect rect;
    };
    const Setup setups[] = {{true, {0, 0, 0}, {0, 0, 1, 1}},
                            {true, {20, 35, 10}, {0.25f, 0.1f, 0.5f, 0.8f}},
                            {false, {0, 0, 0}, {0, 0, 1, 1}},
                            {false, {-15, 60, 5}, {0.5f, 0, 0.5f, 1}}};
    const Vec3 points[] = {{0, 0, 5}, {3, -2, 12}, {-7, 4, 30}};
    for (const Setup& s : setups) {
        cam->SetOrthographic(s.ortho);
        cam->transform()->SetEulerAngles(s.euler);
        cam->SetRect(s.rect);
        for (Vec3 local : points) {
            Vec3 world = cam->transform()->TransformPoint(local);
            Vec3 screen = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f) << "z is the depth in front of the camera";
            ExpectVec(cam->ScreenToWorldPoint(screen), world, 2e-3f);
            // The screen ray passes through the point.
            eng::Ray ray = cam->ScreenPointToRay(screen);
            Vec3 toPoint = world - ray.origin;
            ExpectVec(toPoint.Normalized(), ray.direction, 1e-3f);
        }
    }
}

TEST_F(CameraTest, CustomMatricesAreUsedExactly) {
    eng::Camera* cam = MakeCamera();
    cam->transform()->SetPosition({0, 0, 0});
    // A projection written the other way round (z pointing back, as some tools
    // write them): 9 units half-height at 16:9, near 0.3, far 200.
    eng::Mat4 p(0.0625f, 0, 0, 0, 0, 0.1111111f, 0, 0, 0, 0, -0.01001502f, -1.003005f, 0, 0, 0, 1);
    cam->SetProjectionMatrix(p);
    ExpectVec(cam->WorldToViewportPoint({8, 4.5f, 5}), {0.75f, 0.75f, 5});
    // Its view flips z too; depth must still read positive in front of the
    // camera.
    eng::Mat4 flipZ = eng::Mat4::Scale({1, 1, -1});
    cam->SetWorldToCameraMatrix(flipZ);
    EXPECT_NEAR(cam->DepthOf({0, 0, 5}), 5, 1e-4f);
    ExpectVec(cam->ScreenToWorldPoint(cam->WorldToScreenPoint({2, 1, 7})), {2, 1, 7});
    // The y-stretched view of a tilted ground camera: y × √2.
    cam->SetWorldToCameraMatrix(eng::Mat4::Scale({1, 1.41421356f, 1}));
    EXPECT_NEAR(cam->WorldToViewportPoint({0, 4.5f / 1.41421356f, 1}).y, 0.75f, 1e-4f);
    cam->ResetWorldToCameraMatrix();
    cam->ResetProjectionMatrix();
    EXPECT_FALSE(cam->hasCustomProjection());
    ExpectVec(cam->WorldToScreenPoint({0, 0, 1}), {32, 24, 1});
}

TEST_F(CameraTest, FrustumPlanesTestBoxes) {
    eng::Camera* cam = MakeCamera();
    cam->SetOrthographic(false);
    cam->SetFarClipPlane(100);
    auto planes = eng::CalculateFrustumPlanes(*cam);
    EXPECT_TRUE(eng::TestPlanesAABB(planes, eng::Bounds({0, 0, 10}, {1, 1, 1})));
    EXPECT_TRUE(eng::TestPlanesAABB(planes, eng::Bounds({0, 0, -10.5f}, {2, 2, 2}))) << "straddles the near plane";
    EXPECT_FALSE(eng::TestPlanesAABB(planes, eng::Bounds({0, 0, -20}, {1, 1, 1}))) << "behind";
    EXPECT_FALSE(eng::TestPlanesAABB(planes, eng::Bounds({0, 0, 200}, {1, 1, 1}))) << "past far";
    EXPECT_FALSE(eng::TestPlanesAABB(planes, eng::Bounds({100, 0, 10}, {1, 1, 1}))) << "off to the side";
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(eng::Camera::main(), nullptr);
    eng::Camera* a = MakeCamera();
    eng::Camera* b = MakeCamera();
    b->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(eng::Camera::main(), b);
    a->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(eng::Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(eng::Camera::main(), b);
}

class PreCullWriter final : public eng::Component, public eng::CameraCallbacks {
public:
    void OnPreCull(eng::Camera& cam) override {
        ++calls;
        // Writes here apply to this frame's draw.
        cam.SetWorldToCameraMatrix(eng::Mat4::Translate({-shift, 0, 10}));
    }
    float shift = 0;
    int calls = 0;
};

TEST_F(CameraTest, PreCullWritesApplyToTheSameFrame) {
    eng::Camera* cam = MakeCamera();
    auto atlas = MakeAtlas({SolidBlock(4, 4, eng::Color32(255, 0, 0))});
    MakeSprite(atlas, 0, {20, 0, 0});
    auto* pre = cam->gameObject()->AddComponent<PreCullWriter>();
    pre->shift = 20;
    Step();
    EXPECT_EQ(pre->calls, 1);
    EXPECT_EQ(Px(W / 2, H / 2).r, 255);
}

// Reads the camera's own picture the moment the camera is done with it.
class PostRenderProbe final : public eng::Component, public eng::CameraCallbacks {
public:
    void OnPostRender(eng::Camera& cam) override {
        log->push_back(cam.gameObject()->name() + ":probe");
        std::vector<eng::Color32> px;
        if (cam.targetTexture() && cam.targetTexture()->ReadPixels(px)) seen = px[px.size() / 2];
    }
    std::vector<std::string>* log = nullptr;
    eng::Color32 seen;
};

// Keeps only the blue channel of the picture.
class BlueOnly final : public eng::ImageEffect {
public:
    void ProcessImage(eng::RenderTexture& src, eng::RenderTexture& dst) override {
        auto m = eng::Material::Create("Sprite/Default");
        m->SetColor("_Color", eng::Color(0, 0, 1, 1));
        eng::Blit(&src, &dst, m.get());
    }
};

TEST_F(CameraTest, EachCameraReportsRightAfterItDrewImageEffectsIncluded) {
    std::vector<std::string> log;
    eng::Camera* game = MakeCamera(eng::Color(0, 1, 1, 1), "game");
    game->SetTargetTexture(eng::RenderTexture::Create(8, 8));
    game->SetDepth(-1);
    eng::Camera* screen = MakeCamera(eng::Color(0, 0, 0, 1), "screen");
    auto* probe = game->gameObject()->AddComponent<PostRenderProbe>();
    probe->log = &log;
    game->gameObject()->AddComponent<BlueOnly>();
    auto own = game->onPostRender.Add([&](eng::Camera* c) { log.push_back(c->gameObject()->name() + ":own"); });
    auto all = eng::RenderPipeline::onCameraRendered().Add(
        [&](eng::Camera* c) { log.push_back(c->gameObject()->name() + ":pipeline"); });
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"game:own", "game:probe", "game:pipeline", "screen:pipeline"}));
    EXPECT_EQ(probe->seen.g, 0) << "the picture after its image effect";
    EXPECT_EQ(probe->seen.b, 255);
    // A camera switched off in its own PreCull draws nothing and reports nothing.
    log.clear();
    screen->onPreCull.Add([](eng::Camera* c) { c->SetEnabled(false); });
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"game:own", "game:probe", "game:pipeline"}));
    game->onPostRender.Remove(own);
    eng::RenderPipeline::onCameraRendered().Remove(all);
}

}  // namespace
