// Pictures held once: after the display took a texture, what is read or derived
// from it comes from the display's copy, and survives the display closing;
// character-sheet-sized textures draw mirrored and silhouetted pieces; pieces of
// one colour, filled instead of copied, give the pixels a copy gives.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "support/RenderFixture.h"

namespace {

using eng::Color;
using eng::Color32;
using test::Describe;

const Color32 kRed(255, 0, 0), kBlue(0, 0, 255), kWhite(255, 255, 255);

class TextureCopyTest : public test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        MakeCamera(Color(0.2f, 0.4f, 0.6f, 1));
        eng::Shader::Register({"TextureCopyTest/Additive", eng::ShaderMode::Additive, {"_MainTex", "_Color"}});
    }
    // `px` (w×h, rows top to bottom) written to a PNG file of the test's temporary folder, read back as a
    // texture.
    static std::shared_ptr<eng::Texture> FromFile(std::vector<Color32> px, int w, int h, const std::string& name) {
        const std::string path = ::testing::TempDir() + "/texture_copy_" + name + ".png";
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surface) return nullptr;
        const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
        SDL_FreeSurface(surface);
        return saved ? eng::Texture::LoadFile(path) : nullptr;
    }
};

TEST_F(TextureCopyTest, PixelsReadBackFromTheDisplayAndSurviveItsReopening) {
    std::vector<Color32> px{kRed, kBlue, Color32(10, 20, 30, 40), kWhite};
    auto made = eng::Texture::FromPixels(2, 2, px.data(), "two by two");
    // The same picture from a file, which is read again rather than copied back.
    auto read = FromFile(px, 2, 2, "two_by_two");
    ASSERT_TRUE(read);
    for (const auto& t : {made, read}) {
        ASSERT_TRUE(t->sdl());
        EXPECT_EQ(t->GetPixel(1, 1), kWhite);
        EXPECT_EQ(t->GetPixel(0, 1), Color32(10, 20, 30, 40));
    }
    // A new display: the renderer that held the only copies is gone.
    eng::DisplayOptions o;
    o.width = W;
    o.height = H;
    o.headless = true;
    ASSERT_TRUE(eng::Display::Open(o));
    for (const auto& t : {made, read}) {
        EXPECT_EQ(t->GetPixel(1, 0), kBlue) << t->name();
        ASSERT_TRUE(t->sdl());
        EXPECT_EQ(t->GetPixel(0, 0), kRed) << t->name();
        Color32 one;
        EXPECT_FALSE(t->UniformColour(SDL_Rect{0, 0, 2, 2}, one));
        EXPECT_TRUE(t->UniformColour(SDL_Rect{1, 1, 5, 5}, one));  // cut to the texture
        EXPECT_EQ(one, kWhite);
    }
}

// The same two-colour frame, in a small atlas and at the far corner of one as
// large as a character sheet, which derives only the pieces it draws.
class SheetSizeTest : public TextureCopyTest, public testing::WithParamInterface<int> {};

TEST_P(SheetSizeTest, MirroredAndSilhouettedFramesShowTheirOwnTexels) {
    const int size = GetParam();
    std::vector<Color32> px(std::size_t(size) * size, Color32(0, 0, 0, 0));
    const int x0 = size - 10, y0 = size - 10;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) px[std::size_t(y0 + y) * size + x0 + x] = x < 5 ? kRed : kBlue;
    auto c = std::make_shared<eng::SpriteCollection>("sheet", eng::Texture::FromPixels(size, size, px.data()), 1.0f);
    eng::SpriteFrame f;
    f.rect = eng::Rect(float(x0), float(y0), 10, 10);
    f.sourceSize = {10, 10};
    f.pivot = {5, 5};
    c->AddFrame(f);
    auto* s = MakeSprite(c, 0, {0, 0, 0});
    Step();
    EXPECT_EQ(At(-3, 0), kRed) << Describe(At(-3, 0));
    EXPECT_EQ(At(3, 0), kBlue);
    s->SetFlipX(true);
    Step();
    EXPECT_EQ(At(-3, 0), kBlue) << Describe(At(-3, 0));
    EXPECT_EQ(At(3, 0), kRed);
    // A white flash over the mirrored frame: its silhouette, and nothing around it.
    s->material()->SetShader(eng::Shader::Resolve("Test/Character"));
    s->material()->SetFloat("_WhiteFlash", 1.0f);
    Step();
    EXPECT_EQ(At(-3, 0), kWhite) << Describe(At(-3, 0));
    EXPECT_EQ(At(3, 0), kWhite);
    EXPECT_EQ(At(7, 0), Color32(51, 102, 153)) << Describe(At(7, 0));
}

INSTANTIATE_TEST_SUITE_P(SmallAndSheet, SheetSizeTest, testing::Values(16, 1100));

TEST_F(TextureCopyTest, PiecesDerivedAgainAfterTheirPageStartedOverShowTheirOwnTexels) {
    // Sixteen 400×400 frames, each its own two colours, drawn mirrored and then
    // silhouetted: more pieces than the pages hold, so the first ones' page is
    // reused before they are drawn again.
    constexpr int kFrame = 400, kSide = 4 * kFrame;
    auto left = [](int i) { return Color32(std::uint8_t(i * 15), 0, 255); };
    auto right = [](int i) { return Color32(255, std::uint8_t(i * 15), 0); };
    std::vector<Color32> px(std::size_t(kSide) * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int i = (y / kFrame) * 4 + x / kFrame;
            px[std::size_t(y) * kSide + x] = x % kFrame < kFrame / 2 ? left(i) : right(i);
        }
    auto c = std::make_shared<eng::SpriteCollection>("big", eng::Texture::FromPixels(kSide, kSide, px.data()), 1.0f);
    for (int i = 0; i < 16; ++i) {
        eng::SpriteFrame f;
        f.rect = eng::Rect(float(i % 4 * kFrame), float(i / 4 * kFrame), kFrame, kFrame);
        f.sourceSize = {kFrame, kFrame};
        f.pivot = {kFrame / 2, kFrame / 2};
        c->AddFrame(f);
    }
    auto* s = MakeSprite(c, 0, {0, 0, 0});
    s->SetFlipX(true);
    auto showsFrame = [&](int i) {
        s->SetSprite(i);
        Step();
        EXPECT_EQ(At(-3, 0), right(i)) << "frame " << i << ": " << Describe(At(-3, 0));
        EXPECT_EQ(At(3, 0), left(i)) << "frame " << i << ": " << Describe(At(3, 0));
    };
    for (int i = 0; i < 16; ++i) showsFrame(i);
    s->material()->SetShader(eng::Shader::Resolve("Test/Character"));
    s->material()->SetFloat("_WhiteFlash", 1.0f);
    for (int i = 0; i < 16; ++i) {
        s->SetSprite(i);
        Step();
        ASSERT_EQ(At(-3, 0), kWhite) << "frame " << i;
    }
    s->material()->SetFloat("_WhiteFlash", 0.0f);
    for (int i = 0; i < 16; ++i) showsFrame(i);
}

// A block of one colour and the same block with one odd texel in its corner
// draw side by side: the first is filled, the second copied, and away from the
// odd texel every pixel must match, whatever the tint, blend and scale.
struct FillCase {
    const char* name;
    Color32 colour;
    Color tint;
    const char* shader;  // "" for the plain sprite program
    float scale;
};

class FillMatchesCopyTest : public TextureCopyTest, public testing::WithParamInterface<FillCase> {};

TEST_P(FillMatchesCopyTest, FilledPixelsAreTheCopiedOnes) {
    const FillCase& k = GetParam();
    const Color32 colour = k.colour;
    auto c = MakeAtlas(
        {SolidBlock(6, 6, colour), {6, 6, [&](int x, int y) { return x == 5 && y == 5 ? kWhite : colour; }}}, "fill");
    for (int i = 0; i < 2; ++i) {
        auto* s = MakeSprite(c, i, {i == 0 ? -12.0f : 12.0f, 0, 0});
        s->SetColor(k.tint);
        s->SetScale({k.scale, k.scale, 1});
        if (*k.shader) s->material()->SetShader(eng::Shader::Resolve(k.shader));
    }
    Step();
    const int half = int(3 * k.scale);
    for (int y = -half; y < half - int(k.scale); ++y)
        for (int x = -half; x < half - int(k.scale); ++x)
            ASSERT_EQ(At(-12.0f + float(x) + 0.5f, float(y) + 0.5f), At(12.0f + float(x) + 0.5f, float(y) + 0.5f))
                << k.name << " at " << x << "," << y << ": " << Describe(At(-12.0f + float(x) + 0.5f, float(y) + 0.5f))
                << " filled, " << Describe(At(12.0f + float(x) + 0.5f, float(y) + 0.5f)) << " copied";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillMatchesCopyTest,
    testing::Values(FillCase{"plain", {200, 120, 40, 180}, {1, 1, 1, 1}, "", 1.0f},
                    FillCase{"plain opaque", {200, 120, 40, 255}, {1, 1, 1, 1}, "", 1.0f},
                    FillCase{"scaled plain", {200, 120, 40, 180}, {1, 1, 1, 1}, "", 2.0f},
                    FillCase{"tinted half alpha", {200, 120, 40, 180}, {0.7f, 0.3f, 1, 0.5f}, "", 1.0f},
                    FillCase{"scaled tinted", {200, 120, 40, 180}, {0.9f, 0.6f, 0.2f, 0.8f}, "", 3.0f},
                    FillCase{"additive", {200, 120, 40, 180}, {0.5f, 1, 0.25f, 0.6f}, "TextureCopyTest/Additive", 2.0f},
                    FillCase{"additive plain", {200, 120, 40, 180}, {1, 1, 1, 1}, "TextureCopyTest/Additive", 1.0f}),
    [](const testing::TestParamInfo<FillCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

}  // namespace

namespace {

// Recoloured copies are made once per picture, mask and colour set, however the draws of a frame interleave
// them: the two heroes' sets asked for in turn, frame after frame, come back as the copies made first.
TEST_F(TextureCopyTest, RecolouredCopiesAreMadeOncePerColourSet) {
    const Color32 grey(128, 128, 128), shirt(75, 0, 0);  // red 75: region 3
    std::vector<Color32> px{grey, grey, grey, grey}, parts{shirt, Color32(0, 0, 0), shirt, Color32(0, 0, 0)};
    auto picture = eng::Texture::FromPixels(2, 2, px.data(), "recolour picture");
    auto mask = eng::Texture::FromPixels(2, 2, parts.data(), "recolour mask");
    const std::vector<eng::Texture::Region> first{{3, Color(0.9f, 0.1f, 0.1f, 1), 1.0f}},
        second{{3, Color(0.1f, 0.1f, 0.9f, 1), 1.0f}};
    auto a = picture->Recoloured(*mask, first), b = picture->Recoloured(*mask, second);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(picture->Recoloured(*mask, first), a) << "frame " << frame;
        EXPECT_EQ(picture->Recoloured(*mask, second), b) << "frame " << frame;
    }
    eng::Texture::View red(*a), blue(*b);
    ASSERT_TRUE(red.valid() && blue.valid());
    EXPECT_GT(red.at(0, 0).r, red.at(0, 0).b);
    EXPECT_GT(blue.at(0, 0).b, blue.at(0, 0).r);
    EXPECT_EQ(red.at(1, 0), grey);
    // A changed strength is another set.
    auto half = picture->Recoloured(*mask, {{3, first[0].color, 0.5f}});
    ASSERT_TRUE(half);
    EXPECT_NE(half, a);
}

// Each recoloured copy is a sheet's size: one no longer asked for (a colour picked over) goes as the next is
// made, while one asked for in every frame stays. The mask, read from a file, need not be held between
// recolours: the next copy reads it again and comes out recoloured all the same.
TEST_F(TextureCopyTest, RecolouredCopiesNoLongerAskedForGoAsTheNextIsMade) {
    const Color32 grey(128, 128, 128), shirt(75, 0, 0);  // red 75: region 3
    std::vector<Color32> px{grey, grey}, parts{shirt, Color32(0, 0, 0)};
    auto picture = eng::Texture::FromPixels(2, 1, px.data(), "recolour picture");
    auto mask = FromFile(parts, 2, 1, "recolour_mask");
    ASSERT_TRUE(picture && mask);
    auto shirtOf = [&](const Color& c) { return std::vector<eng::Texture::Region>{{3, c, 1.0f}}; };
    const Color red(0.9f, 0.1f, 0.1f, 1), blue(0.1f, 0.1f, 0.9f, 1), green(0.1f, 0.9f, 0.1f, 1);
    auto worn = picture->Recoloured(*mask, shirtOf(red));
    std::weak_ptr<eng::Texture> pickedOver = picture->Recoloured(*mask, shirtOf(blue));
    ASSERT_TRUE(worn);
    ASSERT_FALSE(pickedOver.expired());
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        EXPECT_EQ(picture->Recoloured(*mask, shirtOf(red)), worn) << "frame " << frame;
    }
    EXPECT_FALSE(pickedOver.expired()) << "nothing new was made";
    auto next = picture->Recoloured(*mask, shirtOf(green));
    ASSERT_TRUE(next);
    EXPECT_TRUE(pickedOver.expired());
    EXPECT_EQ(picture->Recoloured(*mask, shirtOf(red)), worn);
    eng::Texture::View greenShirt(*next);
    ASSERT_TRUE(greenShirt.valid());
    EXPECT_GT(greenShirt.at(0, 0).g, greenShirt.at(0, 0).r);
    EXPECT_EQ(greenShirt.at(1, 0), grey);
    EXPECT_EQ(mask->GetPixel(0, 0), shirt);
}

}  // namespace
