// Pixels of small headless scenes: draw order, flips, tint, material effects,
// sliced sprites, cameras.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Effects.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "support/RenderFixture.h"

namespace {

using eng::Color;
using eng::Color32;
using test::Describe;
using test::Near;

const Color32 kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kWhite(255, 255, 255), kBlack(0, 0, 0);

class DrawTest : public test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        atlas = MakeAtlas({SolidBlock(10, 10, kRed), SolidBlock(10, 10, kGreen), SolidBlock(10, 10, kWhite)});
        MakeCamera();
    }
    eng::CollectionPtr atlas;
};

TEST_F(DrawTest, DrawOrderFollowsLayerDepthZOffsetOrderAndCreation) {
    eng::SortingLayers::SetNames({"Back", "Default", "Front"});
    // Each case: red is made first, green second; the colour seen where they
    // overlap tells who drew last.
    struct Case {
        const char* what;
        float redZ, greenZ;
        int redOrder, greenOrder;
        const char* redLayer;
        const char* greenLayer;
        float greenZOffset;
        Color32 seen;
    };
    const Case cases[] = {
        {"ties break by creation", 0, 0, 0, 0, "Default", "Default", 0, kGreen},
        {"nearer draws last", -1, 1, 0, 0, "Default", "Default", 0, kRed},
        {"order beats creation", 0, 0, 1, 0, "Default", "Default", 0, kRed},
        {"depth beats order", 0, -1, 5, 0, "Default", "Default", 0, kGreen},
        {"layer beats depth", -1, 1, 0, 0, "Back", "Front", 0, kGreen},
        {"a shadow's -0.5 puts it behind its owner", 0, 0, 0, 0, "Default", "Default", -0.5f, kRed},
        {"a positive offset pulls a far sprite forward", -0.5f, 0, 0, 0, "Default", "Default", 1.0f, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* red = MakeSprite(atlas, 0, {0, 0, c.redZ}, "red");
        auto* green = MakeSprite(atlas, 1, {3, 0, c.greenZ}, "green");
        red->SetSortingOrder(c.redOrder);
        green->SetSortingOrder(c.greenOrder);
        red->SetSortingLayerName(c.redLayer);
        green->SetSortingLayerName(c.greenLayer);
        if (c.greenZOffset != 0) {
            green->SetSharedMaterial(eng::Material::Create("Test/Character"));
            green->material()->SetFloat("_ZOffset", c.greenZOffset);
        }
        Step();
        EXPECT_TRUE(Near(At(2, 0), c.seen)) << Describe(At(2, 0));
        eng::DestroyImmediate(red->gameObject());
        eng::DestroyImmediate(green->gameObject());
    }
}

TEST_F(DrawTest, SortGroupSortsItsSubtreeAsOneUnitAtTheRootDepth) {
    // The group root stands far away; its child is near the camera but still
    // draws behind the red sprite, which is between them in depth.
    eng::GameObject* root = eng::GameObject::Create("group");
    root->transform()->SetPosition({0, 0, 5});
    root->AddComponent<eng::SortGroup>();
    auto* green = MakeSprite(atlas, 1, {2, 0, -5}, "green");
    green->transform()->SetParent(root->transform(), true);
    auto* white = MakeSprite(atlas, 2, {-2, 0, -5}, "white");
    white->transform()->SetParent(root->transform(), true);
    white->SetSortingOrder(1);  // inside the group: order still counts
    MakeSprite(atlas, 0, {0, 0, 0}, "red");
    Step();
    EXPECT_TRUE(Near(At(0, 0), kRed)) << Describe(At(0, 0));
    const auto& order = eng::RenderPipeline::lastDrawOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->gameObject()->name(), "green");
    EXPECT_EQ(order[1]->gameObject()->name(), "white");
    EXPECT_EQ(order[2]->gameObject()->name(), "red");
    // Raising the group's order does not lift it over a nearer sprite: depth
    // comes first.
    root->GetComponent<eng::SortGroup>()->SetSortingOrder(10);
    Step();
    EXPECT_EQ(eng::RenderPipeline::lastDrawOrder().back()->gameObject()->name(), "red");
}

TEST_F(DrawTest, FlipsMirrorAroundThePivot) {
    // Left half red, right half blue; top half green on the second block.
    auto c = MakeAtlas({{10, 10, [](int x, int) { return x < 5 ? kRed : kBlue; }},
                        {10, 10, [](int, int y) { return y < 5 ? kGreen : kRed; }}},
                       "flip");
    auto* lr = MakeSprite(c, 0, {-10, 0, 0});
    auto* tb = MakeSprite(c, 1, {10, 0, 0});
    Step();
    EXPECT_TRUE(Near(At(-13, 0), kRed));
    EXPECT_TRUE(Near(At(-7, 0), kBlue));
    EXPECT_TRUE(Near(At(10, 3), kGreen));
    lr->SetFlipX(true);
    tb->SetFlipY(true);
    Step();
    EXPECT_TRUE(Near(At(-13, 0), kBlue)) << Describe(At(-13, 0));
    EXPECT_TRUE(Near(At(-7, 0), kRed));
    EXPECT_TRUE(Near(At(10, 3), kRed));
    EXPECT_TRUE(Near(At(10, -3), kGreen));
    // A negative toolkit scale mirrors too, and two mirrors cancel.
    lr->SetScale({-1, 1, 1});
    Step();
    EXPECT_TRUE(Near(At(-13, 0), kRed));
}

TEST_F(DrawTest, TintMultipliesAndAlphaBlendsOverTheBackground) {
    auto* s = MakeSprite(atlas, 2, {0, 0, 0});
    s->SetColor(Color(1, 0.5f, 0, 1));
    Step();
    EXPECT_TRUE(Near(At(0, 0), Color32(255, 128, 0))) << Describe(At(0, 0));
    s->SetColor(Color(1, 1, 1, 0.5f));
    Step();
    EXPECT_TRUE(Near(At(0, 0), Color32(128, 128, 128))) << Describe(At(0, 0));
    // The material's "_Color" multiplies as well.
    s->SetColor(Color::white());
    s->material()->SetColor("_Color", Color(0, 0, 1, 1));
    Step();
    EXPECT_TRUE(Near(At(0, 0), kBlue));
}

TEST_F(DrawTest, FadeOutAndWhiteFlashOnTheCharacterShader) {
    auto* s = MakeSprite(atlas, 0, {0, 0, 0});
    s->SetSharedMaterial(eng::Material::Create("Test/Character"));
    struct Case {
        float fade, flash;
        Color32 seen;
    };
    const Case cases[] = {
        {0, 0, kRed},  {1, 0, kBlack}, {0.5f, 0, Color32(128, 0, 0)}, {0, 1, kWhite}, {0, 0.5f, Color32(255, 128, 128)},
        {1, 1, kBlack}};
    for (const Case& c : cases) {
        s->material()->SetFloat("_FadeOut", c.fade);
        s->material()->SetFloat("_WhiteFlash", c.flash);
        Step();
        EXPECT_TRUE(Near(At(0, 0), c.seen)) << "fade " << c.fade << " flash " << c.flash << " " << Describe(At(0, 0));
    }
    // The flash follows the silhouette: pixels around the sprite stay background.
    s->material()->SetFloat("_WhiteFlash", 1);
    s->material()->SetFloat("_FadeOut", 0);
    Step();
    EXPECT_TRUE(Near(At(7, 0), kBlack));
    // The default sprite shader declares neither: both are stored and ignored.
    s->SetMaterial(std::make_shared<eng::Material>(*s->material()));
    s->material()->SetShader(eng::Shader::Default());
    s->material()->SetFloat("_FadeOut", 1);
    Step();
    EXPECT_TRUE(Near(At(0, 0), kRed));
}

TEST_F(DrawTest, OutlinesOfNamedProperties) {
    auto* s = MakeSprite(atlas, 0, {0, 0, 0});
    s->SetSharedMaterial(eng::Material::Create("Test/GUIFX"));
    s->material()->SetColor("_BorderColor", Color(0, 1, 0, 1));
    s->material()->SetFloat("_OuterBorder", 1);
    Step();
    // Two pixels of border outside the 10×10 picture (x from -5 to 5), the
    // picture untouched.
    EXPECT_TRUE(Near(At(5.5f, 0), kGreen)) << Describe(At(5.5f, 0));
    EXPECT_TRUE(Near(At(6.5f, 0), kGreen));
    EXPECT_TRUE(Near(At(8, 0), kBlack));
    EXPECT_TRUE(Near(At(0, 0), kRed));
}

// Outlines belong to whoever registers the shader: each pass is drawn behind
// the picture in its order, scaled by the picture's alpha, and may tint the
// picture.
TEST_F(DrawTest, RegisteredOutlinesDrawBehindInTheirOrderAndTint) {
    const eng::OutlinePass wide{[](const eng::Material& m, float) {
        if (m.GetFloat("_Glow") <= 0.0f) return eng::Outline{};
        return eng::Outline{Color(0, 1, 0, 1), 2, Color(0, 0, 1, 1), 0.5f};
    }};
    const eng::OutlinePass narrow{[](const eng::Material& m, float) {
        return eng::Outline{Color(1, 1, 1, m.GetFloat("_Glow")), 1};
    }};
    eng::Shader::Register(eng::ShaderDesc{
        "Test/Outlined", eng::ShaderMode::Sprite, {"_MainTex", "_Color", "_Glow"}, false, {wide, narrow}});
    auto* s = MakeSprite(atlas, 2, {0, 0, 0});
    s->SetSharedMaterial(eng::Material::Create("Test/Outlined"));
    Step();
    EXPECT_TRUE(Near(At(5.5f, 0), kBlack)) << "a clear outline draws nothing";
    EXPECT_TRUE(Near(At(0, 0), kWhite));
    s->material()->SetFloat("_Glow", 1);
    Step();
    EXPECT_TRUE(Near(At(5.5f, 0), kWhite)) << "the later pass lies over the earlier " << Describe(At(5.5f, 0));
    EXPECT_TRUE(Near(At(6.5f, 0), kGreen)) << Describe(At(6.5f, 0));
    EXPECT_TRUE(Near(At(7.5f, 0), kBlack));
    EXPECT_TRUE(Near(At(0, 0), Color32(128, 128, 255))) << "half way to blue " << Describe(At(0, 0));
    // A see-through picture has see-through outlines.
    s->material()->SetColor("_Color", Color(1, 1, 1, 0.5f));
    Step();
    EXPECT_TRUE(Near(At(6.5f, 0), Color32(0, 128, 0))) << Describe(At(6.5f, 0));
}

// Looks and overlays belong to whoever registers the shader too: a look hides,
// tints or brightens the picture; overlays lie over it in their order, along
// its silhouette or a band across it, and only those meant for pictures.
TEST_F(DrawTest, RegisteredLooksAndOverlaysDrawOverThePicture) {
    using eng::Blend;
    using eng::OverlayCanvas;
    using eng::OverlayPass;
    using eng::PictureLook;
    const Color32 darkRed(128, 0, 0);
    struct Case {
        const char* what;
        eng::LookFn look;
        std::vector<OverlayPass> overlays;
        Color32 left, right, beside;  // at x -3 and 3 of the 10-pixel red picture, and past its edge
    };
    auto over = [](Color c, Blend b, OverlayPass::Over where = OverlayPass::Over::Pictures) {
        return OverlayPass{
            [=](const eng::Material&, OverlayCanvas& o) { o.Silhouette(c.WithAlpha(c.a * o.picture.a), b); }, where};
    };
    const Case cases[] = {
        {"plain", {}, {}, kRed, kRed, kBlack},
        {"hidden", [](const eng::Material&, float) { return PictureLook{.hidden = true}; }, {}, kBlack, kBlack, kBlack},
        {"half colour",
         [](const eng::Material&, float) { return PictureLook{.factor = Color(0.5f, 0.5f, 0.5f, 1)}; },
         {},
         darkRed,
         darkRed,
         kBlack},
        {"brightened past its colour",
         [](const eng::Material&, float) {
             return PictureLook{.factor = Color(0.5f, 0.5f, 0.5f, 1), .brighten = 1.0f};
         },
         {},
         kRed,
         kRed,
         kBlack},
        {"later overlays lie over earlier ones",
         {},
         {over(Color(0, 1, 0, 1), Blend::Alpha), over(Color(0, 0, 1, 1), Blend::Add)},
         Color32(0, 255, 255),
         Color32(0, 255, 255),
         kBlack},
        {"a glyphs-only overlay leaves pictures alone",
         {},
         {over(kWhite, Blend::Alpha, OverlayPass::Over::Glyphs)},
         kRed,
         kRed,
         kBlack},
        {"a band over the right half",
         {},
         {OverlayPass{
             [](const eng::Material&, OverlayCanvas& o) { o.Band(0.5f, 1.0f, Color(1, 1, 1, 1), Blend::Alpha); }}},
         kRed,
         kWhite,
         kBlack},
    };
    auto* s = MakeSprite(atlas, 0, {0, 0, 0});
    for (const Case& c : cases) {
        eng::Shader::Register(eng::ShaderDesc{.name = "Test/Looks",
                                              .mode = eng::ShaderMode::Sprite,
                                              .properties = {"_MainTex", "_Color"},
                                              .look = c.look,
                                              .overlays = c.overlays});
        s->SetSharedMaterial(eng::Material::Create("Test/Looks"));
        Step();
        EXPECT_TRUE(Near(At(-3, 0), c.left)) << c.what << " " << Describe(At(-3, 0));
        EXPECT_TRUE(Near(At(3, 0), c.right)) << c.what << " " << Describe(At(3, 0));
        EXPECT_TRUE(Near(At(7, 0), c.beside)) << c.what << " " << Describe(At(7, 0));
    }
}

// A picture grown far past the screen is cut to it before SDL copies it: what
// shows is still its own part of the picture, flipped or turned.
TEST_F(DrawTest, PicturesGrownPastTheScreenShowTheirVisiblePart) {
    // Quadrants of one texel each: red, green over blue, white.
    auto quads =
        MakeAtlas({{2, 2, [](int x, int y) { return y == 0 ? (x == 0 ? kRed : kGreen) : (x == 0 ? kBlue : kWhite); }}});
    struct Case {
        const char* what;
        bool flipX;
        float scaleY, angle;
        Color32 upLeft, upRight, downLeft, downRight;  // seen 10 px diagonally from the picture's centre
    };
    const Case cases[] = {
        {"upright", false, 300, 0, kRed, kGreen, kBlue, kWhite},
        {"mirrored", true, 300, 0, kGreen, kRed, kWhite, kBlue},
        {"upside down", false, -300, 0, kBlue, kWhite, kRed, kGreen},
        {"a quarter turn", false, 300, 90, kGreen, kWhite, kRed, kBlue},
        {"turned a little", false, 300, 10, kRed, kGreen, kBlue, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 600×600 pixels about a point off the 64×48 screen's centre.
        auto* s = MakeSprite(quads, 0, {5, -3, 0});
        s->transform()->SetLocalScale({300, c.scaleY, 1});
        s->transform()->SetLocalEulerAngles({0, 0, c.angle});
        s->SetFlipX(c.flipX);
        Step();
        EXPECT_TRUE(Near(At(-5, 7), c.upLeft)) << Describe(At(-5, 7));
        EXPECT_TRUE(Near(At(15, 7), c.upRight)) << Describe(At(15, 7));
        EXPECT_TRUE(Near(At(-5, -13), c.downLeft)) << Describe(At(-5, -13));
        EXPECT_TRUE(Near(At(15, -13), c.downRight)) << Describe(At(15, -13));
        eng::DestroyImmediate(s->gameObject());
    }
}

TEST_F(DrawTest, ShadowShaderDrawsADarkSilhouette) {
    auto* s = MakeSprite(atlas, 2, {0, 0, 0});
    MakeCamera(Color(1, 1, 1, 1))->gameObject()->SetActive(false);
    auto mat = eng::Material::Create("Test/Shadow");
    s->SetSharedMaterial(mat);
    eng::Camera::AllInDrawOrder().front()->SetBackgroundColor(Color(1, 1, 1, 1));
    Step();
    EXPECT_TRUE(Near(At(0, 0), Color32(128, 128, 128))) << Describe(At(0, 0));
    EXPECT_TRUE(Near(At(8, 0), kWhite));
    s->SetSharedMaterial(nullptr);
    s->SetShadowCastingMode(eng::ShadowCasting::ShadowsOnly);
    Step();
    EXPECT_TRUE(Near(At(0, 0), Color32(128, 128, 128)));
    // The environment shadow keeps the picture, darkened, and fades with its
    // colour's alpha.
    s->SetShadowCastingMode(eng::ShadowCasting::On);
    s->SetSharedMaterial(eng::Material::Create("Test/EnvShadow"));
    Step();
    EXPECT_TRUE(Near(At(0, 0), Color32(77, 77, 77))) << Describe(At(0, 0));
    s->SetColor(Color(1, 1, 1, 0.5f));
    Step();
    EXPECT_TRUE(Near(At(0, 0), Color32(166, 166, 166))) << Describe(At(0, 0));
}

TEST_F(DrawTest, SlicedSpriteKeepsItsCornersAndStretchesTheRest) {
    // 6×6 source: 2-px corners red, edges green, centre blue.
    auto c = MakeAtlas({{6, 6,
                         [](int x, int y) {
                             bool ex = x < 2 || x >= 4, ey = y < 2 || y >= 4;
                             return ex && ey ? kRed : (ex || ey ? kGreen : kBlue);
                         }}},
                       "sliced");
    eng::GameObject* go = eng::GameObject::Create("panel");
    go->transform()->SetPosition({-10, -6, 0});
    auto* s = go->AddComponent<eng::SlicedSprite>();
    s->SetSprite({c, 0});
    s->SetBorders({2, 2, 2, 2});
    s->SetDimensions({20, 12});
    Step();
    // The panel covers world x -10..10, y -6..6.
    for (auto [x, y] : {std::pair{-9.5f, -5.5f}, {9.5f, -5.5f}, {9.5f, 5.5f}, {-9.5f, 5.5f}, {-8.5f, 4.5f}})
        EXPECT_TRUE(Near(At(x, y), kRed)) << x << "," << y << " " << Describe(At(x, y));
    EXPECT_TRUE(Near(At(0, -5.5f), kGreen));
    EXPECT_TRUE(Near(At(-9.5f, 0), kGreen));
    EXPECT_TRUE(Near(At(-7.5f, 0), kBlue));
    EXPECT_TRUE(Near(At(0, 0), kBlue));
    EXPECT_TRUE(Near(At(11, 0), kBlack));
    // Smaller than its borders: the corners shrink together and still meet
    // without overlap.
    s->SetDimensions({2, 2});
    Step();
    EXPECT_TRUE(Near(At(-9.5f, -5.5f), kRed));
    EXPECT_TRUE(Near(At(-7.5f, -5.5f), kBlack));
}

TEST_F(DrawTest, TiledSpriteRepeatsAndCropsTheLastTile) {
    auto c = MakeAtlas({{4, 4, [](int x, int) { return x < 2 ? kRed : kGreen; }}}, "tiles");
    eng::GameObject* go = eng::GameObject::Create("floor");
    go->transform()->SetPosition({0, 0, 0});
    auto* s = go->AddComponent<eng::TiledSprite>();
    s->SetSprite({c, 0});
    s->SetDimensions({10, 4});
    Step();
    for (int tile = 0; tile < 2; ++tile) {
        EXPECT_TRUE(Near(At(tile * 4 + 0.5f, 1), kRed));
        EXPECT_TRUE(Near(At(tile * 4 + 2.5f, 1), kGreen));
    }
    EXPECT_TRUE(Near(At(8.5f, 1), kRed));  // the cropped third tile shows its left half
    EXPECT_TRUE(Near(At(10.5f, 1), kBlack));
}

// A strip of tiles far longer than the screen, its tiles straddling both edges: every column of the screen
// shows its tile's texel, the ones the screen cuts included.
TEST_F(DrawTest, TiledStripPastTheScreenShowsEveryTileOnIt) {
    auto c = MakeAtlas({{4, 4, [](int x, int) { return x < 2 ? kRed : kGreen; }}}, "tiles");
    eng::GameObject* go = eng::GameObject::Create("street");
    go->transform()->SetPosition({-4001, -2, 0});
    auto* s = go->AddComponent<eng::TiledSprite>();
    s->SetSprite({c, 0});
    s->SetDimensions({8002, 4});
    Step();
    for (int x = 0; x < W; ++x) {
        const float wx = float(x - W / 2) + 0.5f;
        const bool red = std::fmod(wx + 4001.0f, 4.0f) < 2.0f;
        EXPECT_TRUE(Near(Px(x, H / 2), red ? kRed : kGreen)) << "column " << x << " " << Describe(Px(x, H / 2));
    }
}

// A field of tiles far larger than the screen both ways, seen square on and by a tilted perspective camera:
// whole blocks of tiles off the screen are passed over, and every pixel of the screen still shows its tile
// (square on, the texel of its own column and row; tilted, a tile of the field and never the background).
TEST_F(DrawTest, TiledFieldPastTheScreenShowsEveryTileOnIt) {
    auto c = MakeAtlas({{4, 4, [](int x, int y) { return (x < 2) != (y < 2) ? kRed : kGreen; }}}, "tiles");
    eng::GameObject* go = eng::GameObject::Create("field");
    go->transform()->SetPosition({-281, -279, 0});
    auto* s = go->AddComponent<eng::TiledSprite>();
    s->SetSprite({c, 0});
    s->SetDimensions({560, 560});
    Step();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float wx = float(x - W / 2) + 0.5f, wy = float(y - H / 2) + 0.5f;
            // Texel rows run down the picture: the tile's bottom row is its texels' last.
            const bool red = (std::fmod(wx + 281.0f, 4.0f) < 2.0f) != (std::fmod(wy + 279.0f, 4.0f) >= 2.0f);
            ASSERT_TRUE(Near(Px(x, y), red ? kRed : kGreen)) << x << "," << y << " " << Describe(Px(x, y));
        }
    eng::Camera* cam = eng::Camera::AllInDrawOrder().front();
    cam->SetOrthographic(false);
    cam->SetFieldOfView(60.0f);
    cam->transform()->SetEulerAngles({40.0f, 10.0f, 0.0f});
    Step();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_FALSE(Near(Px(x, y), kBlack, 40)) << x << "," << y << " shows the background";
}

TEST_F(DrawTest, CameraViewportCullingMaskAndDepthOrder) {
    MakeSprite(atlas, 0, {0, 0, 0})->gameObject()->SetLayer(3);
    eng::Camera* first = eng::Camera::AllInDrawOrder().front();
    first->SetCullingMask(~(1u << 3));
    Step();
    EXPECT_TRUE(Near(At(0, 0), kBlack)) << "layer 3 is masked out";
    first->SetCullingMask(1u << 3);
    Step();
    EXPECT_TRUE(Near(At(0, 0), kRed));

    // A second camera, drawn later (higher depth), owns the right half of the
    // screen only.
    eng::Camera* right = MakeCamera(Color(0, 0, 1, 1), "right");
    right->SetDepth(1);
    right->SetRect({0.5f, 0, 0.5f, 1});
    right->SetCullingMask(0);
    Step();
    EXPECT_TRUE(Near(At(-1, 0), kRed));
    EXPECT_TRUE(Near(Px(W - 1, 0), kBlue));
    EXPECT_TRUE(Near(Px(W / 2 + 1, H / 2), kBlue));
    // Half the width with the same height: the aspect follows the viewport.
    EXPECT_EQ(right->pixelWidth(), W / 2);
    EXPECT_FLOAT_EQ(right->aspect(), float(W / 2) / H);
    // Depth order decides who draws over whom: the blue camera now draws first
    // and is covered.
    right->SetRect({0, 0, 1, 1});
    right->SetDepth(-1);
    first->SetClearFlags(eng::ClearFlags::Nothing);
    Step();
    EXPECT_TRUE(Near(Px(1, 1), kBlue));
    EXPECT_TRUE(Near(At(0, 0), kRed));
}

TEST_F(DrawTest, CameraIntoRenderTextureShownByAnotherSprite) {
    auto rt = eng::RenderTexture::Create(16, 16);
    eng::Camera* main = eng::Camera::AllInDrawOrder().front();
    main->SetCullingMask(1u << 0);
    eng::Camera* offscreen = MakeCamera(Color(0, 1, 0, 1), "offscreen");
    offscreen->SetTargetTexture(rt);
    offscreen->SetDepth(-5);
    offscreen->SetCullingMask(1u << 4);
    // The off-screen picture shown as a 16×16 sprite on the main camera.
    auto shown = eng::SpriteCollection::FromTexture(rt, eng::Rect(0, 0, 16, 16), {0.5f, 0.5f}, 1.0f);
    MakeSprite(shown, 0, {0, 0, 0});
    Step();
    EXPECT_TRUE(Near(At(0, 0), kGreen)) << Describe(At(0, 0));
    EXPECT_TRUE(Near(At(10, 0), kBlack));
    std::vector<Color32> px;
    ASSERT_TRUE(rt->ReadPixels(px));
    EXPECT_TRUE(Near(px[0], kGreen));
}

class Invert final : public eng::ImageEffect {
public:
    int calls = 0;
    void ProcessImage(eng::RenderTexture& src, eng::RenderTexture& dst) override {
        ++calls;
        auto m = eng::Material::Create("Sprite/Default");
        m->SetColor("_Color", Color(0, 1, 1, 1));  // drop the red channel
        eng::Blit(&src, &dst, m.get());
    }
};

TEST_F(DrawTest, ImageEffectsProcessTheCameraPicture) {
    MakeSprite(atlas, 2, {0, 0, 0});
    eng::Camera* cam = eng::Camera::AllInDrawOrder().front();
    auto* fx = cam->gameObject()->AddComponent<Invert>();
    Step();
    EXPECT_EQ(fx->calls, 1);
    EXPECT_TRUE(Near(At(0, 0), Color32(0, 255, 255))) << Describe(At(0, 0));
    eng::EnableEffect<Invert>(cam, false);
    Step();
    EXPECT_EQ(fx->calls, 1);
    EXPECT_TRUE(Near(At(0, 0), kWhite));
}

TEST_F(DrawTest, LinesParticlesAndLightsDraw) {
    eng::GameObject* go = eng::GameObject::Create("line");
    auto* line = go->AddComponent<eng::LineStrip>();
    line->SetPositionCount(2);
    line->SetPosition(0, {-20, 10, 0});
    line->SetPosition(1, {20, 10, 0});
    line->SetWidth(2);
    line->SetColor(Color(1, 1, 0, 1));
    eng::GameObject* ps = eng::GameObject::Create("smoke");
    ps->transform()->SetPosition({0, -10, 0});
    auto* sys = ps->AddComponent<eng::ParticleSystem>();
    sys->main.startSpeed = 0;
    sys->main.startSize = 4;
    sys->emission.rateOverTime = 0;
    sys->Emit(3);
    Step();
    EXPECT_TRUE(Near(At(0, 10), Color32(255, 255, 0))) << Describe(At(0, 10));
    EXPECT_EQ(sys->particleCount(), 3);
    EXPECT_GT(At(0, -10).r, 100);
    Step(70);  // lifetime 1 s
    EXPECT_EQ(sys->particleCount(), 0);

    // A LIT material is brightened by a light in range only.
    eng::Lighting::SetAmbient(Color(0.25f, 0.25f, 0.25f, 1));
    auto* lit = MakeSprite(atlas, 2, {-20, 0, 0});
    lit->SetSharedMaterial(eng::Material::Create("Test/Character"));
    Step();
    EXPECT_TRUE(Near(At(-20, 0), Color32(64, 64, 64))) << Describe(At(-20, 0));
    eng::GameObject* lamp = eng::GameObject::Create("lamp");
    lamp->transform()->SetPosition({-20, 0, 0});
    auto* light = lamp->AddComponent<eng::Light>();
    light->drawGlow = false;
    light->color = Color(1, 0, 0, 1);
    light->range = 100;
    Step();
    EXPECT_GT(At(-20, 0).r, 240);
    EXPECT_LT(At(-20, 0).g, 80);
}

TEST_F(DrawTest, WasVisibleFollowsTheLastRenderedFrame) {
    auto* in = MakeSprite(atlas, 0, {0, 0, 0});
    auto* out = MakeSprite(atlas, 0, {500, 0, 0});
    EXPECT_FALSE(in->WasVisible());
    Step();
    EXPECT_TRUE(in->WasVisible());
    EXPECT_FALSE(out->WasVisible()) << "outside the view, culled";
    in->SetEnabled(false);
    Step();
    EXPECT_FALSE(in->WasVisible());
}

// A run nobody looks at draws nothing, but the cameras still cull: visibility, and the pre-cull that
// game cameras place themselves in, answer as when drawing.
TEST_F(DrawTest, WithDrawingOffTheCamerasCullButPaintNothing) {
    auto* in = MakeSprite(atlas, 0, {0, 0, 0});
    auto* out = MakeSprite(atlas, 0, {500, 0, 0});
    Step();
    ASSERT_TRUE(Near(At(0, 0), kRed));
    const std::int64_t presented = eng::Display::presentedFrames();
    int preCulls = 0;
    eng::Camera::AllInDrawOrder().front()->onPreCull.Add([&](eng::Camera*) { ++preCulls; });
    eng::RenderPipeline::SetDrawing(false);
    in->transform()->SetPosition({-20, 0, 0});
    Step();
    EXPECT_EQ(preCulls, 1);
    EXPECT_TRUE(in->WasVisible());
    EXPECT_FALSE(out->WasVisible()) << "outside the view, culled";
    EXPECT_EQ(eng::Display::presentedFrames(), presented) << "nothing presented";
    EXPECT_TRUE(Near(At(0, 0), kRed)) << "the old frame stands: " << Describe(At(0, 0));
    EXPECT_FALSE(Near(At(-20, 0), kRed)) << "the moved sprite was not painted";
    eng::RenderPipeline::SetDrawing(true);
    Step();
    EXPECT_TRUE(Near(At(-20, 0), kRed)) << "drawing again";
}

// Drawing every other frame: the frames between only cull, so the picture lags by at most a frame while
// visibility keeps up with every one.
TEST_F(DrawTest, ADrawIntervalPaintsOnlyEveryNthFrame) {
    auto* s = MakeSprite(atlas, 0, {0, 0, 0});
    eng::RenderPipeline::SetDrawInterval(2);
    int painted = 0;
    for (int i = 0; i < 4; ++i) {
        const std::int64_t before = eng::Display::presentedFrames();
        s->transform()->SetPosition({float(-20 + 10 * i), 0, 0});
        Step();
        EXPECT_TRUE(s->WasVisible()) << "frame " << i;
        if (eng::Display::presentedFrames() > before) {
            ++painted;
            EXPECT_TRUE(Near(At(float(-20 + 10 * i), 0), kRed)) << "a drawn frame shows where it is now";
        }
    }
    EXPECT_EQ(painted, 2);
}

TEST_F(DrawTest, ScreenshotWritesTheLastFrameAsPng) {
    MakeSprite(atlas, 1, {0, 0, 0});
    Step();
    std::string path = ::testing::TempDir() + "/render_shot.png";
    ASSERT_TRUE(eng::Display::SaveScreenshot(path));
    auto back = eng::Texture::LoadFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), W);
    EXPECT_EQ(back->height(), H);
    // Rows are top to bottom in the file: the centre pixel is green, a corner is
    // background.
    EXPECT_TRUE(Near(back->GetPixel(W / 2, H / 2), kGreen));
    EXPECT_TRUE(Near(back->GetPixel(0, 0), kBlack));
}

TEST_F(DrawTest, NoDisplayMeansNoDrawingAndNoErrors) {
    eng::Display::Close();
    MakeSprite(atlas, 0, {0, 0, 0});
    Step(2);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(eng::Display::SaveScreenshot(::testing::TempDir() + "/none.png"));
}

}  // namespace

namespace {

class GeometryTest : public test::RenderFixture {};

TEST_F(GeometryTest, RotatedAndShearedQuadsKeepTheirColours) {
    auto atlas = MakeAtlas({SolidBlock(10, 10, Color32(255, 0, 0))});
    MakeCamera();
    auto* rotated = MakeSprite(atlas, 0, {-12, 0, 0});
    rotated->transform()->SetEulerAngles({0, 0, 45});
    auto* sheared = MakeSprite(atlas, 0, {12, 0, 0});
    sheared->SetSharedMaterial(eng::Material::Create("Test/Text"));
    sheared->material()->SetFloat("_Shear", 5);  // top edge 5 px to the right
    Step();
    EXPECT_TRUE(Near(At(-12, 0), Color32(255, 0, 0))) << Describe(At(-12, 0));
    EXPECT_TRUE(Near(At(-12, 5), Color32(255, 0, 0))) << "a corner of the diamond reaches up";
    EXPECT_TRUE(Near(At(-6.5f, 4.5f), Color32(0, 0, 0)));
    EXPECT_TRUE(Near(At(12, 0), Color32(255, 0, 0))) << Describe(At(12, 0));
    EXPECT_TRUE(Near(At(19, 4), Color32(255, 0, 0))) << "the top slid right";
    EXPECT_TRUE(Near(At(8, 4), Color32(0, 0, 0)));
}

}  // namespace

namespace {

class RecolourTest : public test::RenderFixture {};

TEST_F(RecolourTest, MaskRegionsTakeTheirColoursOverTheShading) {
    // A grey picture: the left half is the skin region (red 25 in the mask), the
    // right half the shirt (75).
    auto atlas = MakeAtlas({SolidBlock(10, 10, Color32(128, 128, 128))}, "body");
    std::vector<Color32> mask(std::size_t(atlas->texture()->width()) * atlas->texture()->height());
    for (int y = 0; y < atlas->texture()->height(); ++y)
        for (int x = 0; x < atlas->texture()->width(); ++x)
            mask[std::size_t(y) * atlas->texture()->width() + x] = Color32(x < 5 ? 25 : 75, 0, 0);
    MakeCamera();
    auto* s = MakeSprite(atlas, 0, {0, 0, 0});
    s->SetSharedMaterial(eng::Material::Create("Test/Character"));
    s->material()->SetMainTexture(atlas->texture());
    s->material()->SetTexture(
        "_Mask", eng::Texture::FromPixels(atlas->texture()->width(), atlas->texture()->height(), mask.data()));
    s->material()->SetColor("_SkinColor", Color(1, 0.5f, 0, 1));
    Step();
    EXPECT_TRUE(Near(At(-3, 0), Color32(255, 128, 0))) << Describe(At(-3, 0));
    EXPECT_TRUE(Near(At(3, 0), Color32(128, 128, 128))) << "an unset region keeps its pixels";
    s->material()->SetColor("_ShirtColor", Color(0, 0, 1, 1));
    s->material()->SetFloat("_ShirtColorMul", 0.5f);
    Step();
    EXPECT_TRUE(Near(At(3, 0), Color32(64, 64, 192))) << Describe(At(3, 0));
}

}  // namespace

namespace {

class EnterAnimationTest : public test::RenderFixture {};

TEST_F(EnterAnimationTest, TitleRevealsFromTheLeftOverThreeTenthsOfASecond) {
    auto atlas = MakeAtlas({SolidBlock(30, 10, Color32(255, 255, 255))}, "title");
    MakeCamera();
    auto* s = MakeSprite(atlas, 0, {0, 0, 0});
    s->SetSharedMaterial(eng::Material::Create("Test/Text"));
    Step(1, 0.1f);
    s->material()->SetFloat("_EnterAnimation", 1);
    Step(1, 0.1f);  // a third of the way
    EXPECT_TRUE(Near(At(-13, 0), Color32(255, 255, 255))) << Describe(At(-13, 0));
    EXPECT_TRUE(Near(At(10, 0), Color32(0, 0, 0))) << Describe(At(10, 0));
    Step(3, 0.1f);
    EXPECT_TRUE(Near(At(13, 0), Color32(255, 255, 255)));
}

}  // namespace

TEST_F(DrawTest, SortingLayersComeFromTheContentList) {
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "sorting_layers";
    std::filesystem::create_directories(root / "render");
    struct Case {
        const char* file;  // nullptr: no file
        std::vector<std::string> names;
        int logged;
    };
    const Case cases[] = {
        {R"({"layers": ["Floor", "Default", "Top"]})", {"Floor", "Default", "Top"}, 0},
        {R"({"layers": ["Floor", "Top"]})", {"Default", "Floor", "Top"}, 0},  // Default is always there
        {R"({"layers": 3})", {"Default"}, 1},
        {"{broken", {"Default"}, 1},
        {nullptr, {"Default"}, 0},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(root / "render" / "sorting_layers.json");
        if (c.file) std::ofstream(root / "render" / "sorting_layers.json") << c.file;
        eng::Application::SetDataPath(root);
        eng::SortingLayers::Reload();
        warnings.clear();
        EXPECT_EQ(eng::SortingLayers::Names(), c.names) << (c.file ? c.file : "no file");
        EXPECT_EQ(int(warnings.size()), c.logged) << (c.file ? c.file : "no file");
    }
    warnings.clear();
}
