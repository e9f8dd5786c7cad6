// Sprite sheets decoded on the workers: a picture decoded in the background reads as one decoded at once,
// its size known before it is done; a damaged one leaves an empty picture and a log line; textures and
// displays that go while their pictures decode take nothing down with them.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/PictureHeader.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureDecoding.h"
#include "support/RenderFixture.h"

namespace {

using eng::Color32;
using eng::Texture;

class PictureDecodeTest : public test::RenderFixture {
protected:
    // A w×h RGBA picture written as PNG, each pixel from `paint`; the file's bytes are returned.
    std::vector<std::uint8_t> WritePng(const std::string& path, int w, int h, Color32 (*paint)(int, int)) {
        std::vector<Color32> px(std::size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[std::size_t(y) * w + x] = paint(x, y);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
        EXPECT_TRUE(s);
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static Color32 Mixed(int x, int y) {
        return Color32(std::uint8_t(x * 40), std::uint8_t(y * 60), std::uint8_t(x * y), std::uint8_t(255 - 30 * x));
    }
    static Color32 Opaque(int x, int y) { return Color32(std::uint8_t(x), std::uint8_t(y), 7, 255); }
};

TEST_F(PictureDecodeTest, APictureDecodedInTheBackgroundReadsAsOneDecodedAtOnce) {
    struct Case {
        const char* what;
        Color32 (*paint)(int, int);
        bool opaque;
    };
    for (const Case& c : {Case{"blended", Mixed, false}, Case{"opaque", Opaque, true}}) {
        SCOPED_TRACE(c.what);
        const std::string path = ::testing::TempDir() + "/picture_decode_" + c.what + ".png";
        const auto bytes = WritePng(path, 6, 5, c.paint);
        ASSERT_TRUE(eng::PngIsPlainColour(bytes));  // else the worker never sees it
        auto now = Texture::LoadFile(path);
        auto later = eng::LoadTextureInBackground(path);
        ASSERT_TRUE(now && later);
        EXPECT_EQ(later->width(), 6);
        EXPECT_EQ(later->height(), 5);
        // Straight into the display's copy: read back from there.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                ASSERT_EQ(later->GetPixel(x, y), c.paint(x, y)) << x << "," << y;
                ASSERT_EQ(now->GetPixel(x, y), c.paint(x, y)) << x << "," << y;
            }
        EXPECT_TRUE(later->sdl());
        // Known once the picture was first used.
        EXPECT_EQ(later->opaque(), c.opaque);
    }
}

TEST_F(PictureDecodeTest, ADamagedPictureLeavesAnEmptyTextureAndALogLine) {
    const std::string path = ::testing::TempDir() + "/picture_decode_damaged.png";
    auto bytes = WritePng(path, 16, 16, Mixed);
    // Spoil the picture data inside its chunk, which stays in the file: the header checks pass.
    const std::string idat = "IDAT";
    auto at = std::search(bytes.begin(), bytes.end(), idat.begin(), idat.end());
    ASSERT_NE(at, bytes.end());
    for (auto it = at + 6; it < at + 14 && it < bytes.end(); ++it) *it ^= 0x5A;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

    EXPECT_EQ(Texture::LoadFile(path), nullptr);
    auto later = eng::LoadTextureInBackground(path);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->width(), 16);
    EXPECT_EQ(later->GetPixel(3, 3), Color32(0, 0, 0, 0));
    EXPECT_EQ(later->sdl(), nullptr);
    EXPECT_FALSE(later->opaque());
    EXPECT_EQ(CountLogged("Texture not loaded: " + path), 2);
}

TEST_F(PictureDecodeTest, TexturesAndDisplaysMayGoWhilePicturesDecode) {
    const std::string path = ::testing::TempDir() + "/picture_decode_big.png";
    WritePng(path, 512, 512, Mixed);
    // Dropped at once: their workers may still be writing into display textures.
    for (int i = 0; i < 8; ++i) eng::LoadTextureInBackground(path);
    std::vector<eng::TexturePtr> kept;
    for (int i = 0; i < 4; ++i) kept.push_back(eng::LoadTextureInBackground(path));
    // A new display while they decode into the old one's textures: each is read again from its file.
    eng::DisplayOptions o;
    o.width = W;
    o.height = H;
    o.headless = true;
    ASSERT_TRUE(eng::Display::Open(o));
    for (const auto& t : kept) {
        EXPECT_EQ(t->GetPixel(5, 7), Mixed(5, 7));
        EXPECT_EQ(t->GetPixel(511, 511), Mixed(511, 511));
        EXPECT_TRUE(t->sdl());
    }
}

}  // namespace
