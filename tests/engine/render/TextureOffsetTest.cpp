// Scrolled and repeated pictures: the main-texture offset and scale on sprites
// (wrapped inside the frame, never showing an atlas neighbour), the water masks'
// "_YOffset", and display quads picking cells of a shared texture by offset.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "support/RenderFixture.h"

namespace {

using eng::Color32;
using test::Describe;
using test::Near;

const Color32 kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kYellow(255, 255, 0), kBlack(0, 0, 0);

class TextureOffsetTest : public test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        MakeCamera();
    }
};

TEST_F(TextureOffsetTest, SpriteScrollsInsideItsFrameAndNeverShowsItsNeighbour) {
    // Frame 0: left half red, right half green (10x10); frame 1 beside it is
    // blue. The atlas is 22 texels wide, so 5/22 is half the frame.
    auto atlas = MakeAtlas({{10, 10, [](int x, int) { return x < 5 ? kRed : kGreen; }}, SolidBlock(10, 10, kBlue)});
    auto* s = MakeSprite(atlas, 0, {0, 0, 0});
    s->SetSharedMaterial(eng::Material::Create("Sprite/Default"));
    struct Case {
        eng::Vec2 offset, scale;
        Color32 left, right;  // the pixels right of x = -4 and of x = +1
    };
    const Case cases[] = {
        {{0, 0}, {1, 1}, kRed, kGreen},
        {{5.0f / 22, 0}, {1, 1}, kGreen, kRed},   // half a frame: the halves swap
        {{-5.0f / 22, 0}, {1, 1}, kGreen, kRed},  // the other way round wraps the same
        {{10.0f / 22, 0}, {1, 1}, kRed, kGreen},  // a whole frame: back where it was
        {{0, 0}, {2, 1}, kRed, kRed},             // twice across: red, green, red, green
        {{0, 0.37f}, {1, 1}, kRed, kGreen},       // up and down only: columns stay
    };
    for (const Case& c : cases) {
        s->material()->SetTextureOffset("_MainTex", c.offset);
        s->material()->SetTextureScale("_MainTex", c.scale);
        Step();
        EXPECT_TRUE(Near(At(-4, 0), c.left)) << c.offset.x << "," << c.scale.x << " " << Describe(At(-4, 0));
        EXPECT_TRUE(Near(At(1, 0), c.right)) << c.offset.x << "," << c.scale.x << " " << Describe(At(1, 0));
        for (int x = -5; x < 5; ++x)
            EXPECT_FALSE(Near(At(float(x) + 0.5f, 2), kBlue)) << "neighbour frame showed at " << x;
        EXPECT_TRUE(Near(At(7, 0), kBlack)) << "the quad keeps its size";
    }
    // Twice across, the second repeat starts at the quad's middle.
    s->material()->SetTextureOffset("_MainTex", {0, 0});
    s->material()->SetTextureScale("_MainTex", {2, 1});
    Step();
    EXPECT_TRUE(Near(At(-1, 0), kGreen)) << Describe(At(-1, 0));
    EXPECT_TRUE(Near(At(3, 0), kGreen)) << Describe(At(3, 0));
}

TEST_F(TextureOffsetTest, WaterMaskYOffsetWrapsOverTheWholeTexture) {
    // Top half red, bottom half green; half a turn swaps them, with the quad
    // covered to its edges (nothing stretched or cut off).
    std::vector<Color32> px(10 * 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) px[std::size_t(y * 10 + x)] = y < 5 ? kRed : kGreen;
    eng::Sprite sprite = eng::Sprite::FromTexture(eng::Texture::FromPixels(10, 10, px.data()), eng::Rect(0, 0, 10, 10),
                                                  {0.5f, 0.5f}, 1.0f);
    auto* go = eng::GameObject::Create("water");
    auto* s = go->AddComponent<eng::PlainSprite>();
    s->SetSprite(sprite);
    s->SetSharedMaterial(eng::Material::Create("Test/Scroll"));
    Step();
    EXPECT_TRUE(Near(At(0, 4), kRed));
    EXPECT_TRUE(Near(At(0, -4), kGreen));
    s->material()->SetFloat("_YOffset", 0.5f);
    Step();
    EXPECT_TRUE(Near(At(0, 4), kGreen)) << Describe(At(0, 4));
    EXPECT_TRUE(Near(At(0, -4), kRed)) << Describe(At(0, -4));
    // A quarter turn: the red band sits in the middle.
    s->material()->SetFloat("_YOffset", 0.25f);
    Step();
    EXPECT_TRUE(Near(At(0, 4), kGreen)) << Describe(At(0, 4));
    EXPECT_TRUE(Near(At(0, 0.5f), kRed)) << Describe(At(0, 0.5f));
    EXPECT_TRUE(Near(At(0, -4), kGreen)) << Describe(At(0, -4));
}

TEST_F(TextureOffsetTest, DisplayQuadsPickCellsOfASharedTextureByOffset) {
    // A 2x2 grid of cells; each quad shows one cell through its uv scale (half
    // the texture) and offset, the way the race's buggies share one picture.
    std::vector<Color32> px(4 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            px[std::size_t(y * 4 + x)] = y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kYellow);
    auto texture = eng::Texture::FromPixels(4, 4, px.data());
    auto* go = eng::GameObject::Create("quad");
    auto* q = go->AddComponent<eng::MeshRenderer>();
    q->mesh = eng::Mesh::Quad(10, 10);
    q->SetSharedMaterial(eng::Material::Create("Sprite/Default"));
    q->material()->SetMainTexture(texture);
    q->material()->SetTextureScale("_MainTex", {0.5f, 0.5f});
    struct Case {
        eng::Vec2 offset;
        Color32 expected;
    };
    const Case cases[] = {
        {{0, 0.5f}, kRed},    {{0.5f, 0.5f}, kGreen}, {{0, 0}, kBlue},
        {{0.5f, 0}, kYellow}, {{0, -0.5f}, kRed},  // below the bottom edge: wraps to the top row
        {{1.0f, 0.5f}, kRed},                      // past the right edge: wraps to the first column
    };
    for (const Case& c : cases) {
        q->material()->SetTextureOffset("_MainTex", c.offset);
        Step();
        for (eng::Vec2 p : {eng::Vec2(-4, -4), eng::Vec2(4, 4), eng::Vec2(0, 0)})
            EXPECT_TRUE(Near(At(p.x, p.y), c.expected))
                << c.offset.x << "," << c.offset.y << " at " << p.x << "," << p.y << " " << Describe(At(p.x, p.y));
    }
}

}  // namespace
