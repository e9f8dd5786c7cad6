// Picture headers read before decoding, and the cap that keeps a small file claiming a huge picture
// away from the decoder.
#include "engine/render/PictureHeader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

namespace {

using eng::PictureFormat;
using Bytes = std::vector<std::uint8_t>;

void Be32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(std::uint8_t(v >> s));
}

// The signature and an IHDR chunk claiming w×h at one bit a pixel; no picture data follows.
Bytes PngHead(std::uint32_t w, std::uint32_t h) {
    Bytes b{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Be32(b, 13);
    for (char c : std::string("IHDR")) b.push_back(std::uint8_t(c));
    Be32(b, w);
    Be32(b, h);
    for (std::uint8_t v : {1, 0, 0, 0, 0}) b.push_back(v);  // depth 1, grey, no interlace
    Be32(b, 0);                                             // CRC, never checked by the header reader
    return b;
}

// SOI, an APP0 segment of `app0` bytes, then a baseline or progressive frame header.
Bytes JpegHead(int w, int h, int app0, std::uint8_t sof = 0xC0) {
    Bytes b{0xFF, 0xD8, 0xFF, 0xE0, std::uint8_t((app0 + 2) >> 8), std::uint8_t(app0 + 2)};
    b.insert(b.end(), std::size_t(app0), 0);
    b.insert(b.end(), {0xFF, sof, 0x00, 0x0B, 8, std::uint8_t(h >> 8), std::uint8_t(h), std::uint8_t(w >> 8),
                       std::uint8_t(w), 1, 1, 0x11, 0});
    return b;
}

TEST(PictureHeaderTest, SizesComeFromTheHeaderAlone) {
    struct Case {
        const char* what;
        Bytes data;
        PictureFormat format;
        int w, h;
    };
    Bytes cut = PngHead(10, 20);
    cut.resize(20);
    Bytes jpegCut = JpegHead(300, 200, 40);
    jpegCut.resize(jpegCut.size() - 6);
    const Case cases[] = {
        {"png", PngHead(640, 360), PictureFormat::Png, 640, 360},
        {"png bomb", PngHead(46341, 46341), PictureFormat::Png, 46341, 46341},
        {"png past int", PngHead(0xFFFFFFFFu, 1), PictureFormat::Png, INT32_MAX, 1},
        {"png cut inside IHDR", cut, PictureFormat::Unknown, 0, 0},
        {"jpeg behind metadata", JpegHead(300, 200, 1000), PictureFormat::Jpeg, 300, 200},
        {"progressive jpeg", JpegHead(65535, 7, 0, 0xC2), PictureFormat::Jpeg, 65535, 7},
        {"jpeg cut in its frame header", jpegCut, PictureFormat::Unknown, 0, 0},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, PictureFormat::Unknown, 0, 0},
        {"empty", Bytes{}, PictureFormat::Unknown, 0, 0},
    };
    for (const Case& c : cases) {
        const eng::PictureHeader h = eng::ReadPictureHeader(c.data);
        EXPECT_EQ(h.format, c.format) << c.what;
        EXPECT_EQ(h.width, c.w) << c.what;
        EXPECT_EQ(h.height, c.h) << c.what;
    }
}

// A chunk that claims more bytes than the file holds (a 175-byte file whose picture data claims 640 MB
// hung the decoder for good); chunks that fit, up to the end chunk or cut short between two, pass.
TEST(PngChunks, AChunkRunningPastTheEndOfTheFileIsFound) {
    Bytes whole = PngHead(64, 24);
    Be32(whole, 4);
    for (char c : std::string("IDAT")) whole.push_back(std::uint8_t(c));
    for (std::uint8_t v : {1, 2, 3, 4}) whole.push_back(v);
    Be32(whole, 0);
    Bytes ended = whole;
    Be32(ended, 0);
    for (char c : std::string("IEND")) ended.push_back(std::uint8_t(c));
    Be32(ended, 0);
    Bytes lying = PngHead(64, 24);
    Be32(lying, 671088758u);
    for (char c : std::string("IDAT")) lying.push_back(std::uint8_t(c));
    for (int i = 0; i < 130; ++i) lying.push_back(std::uint8_t(i));
    EXPECT_TRUE(eng::PngChunksInside(ended));
    EXPECT_TRUE(eng::PngChunksInside(whole));
    EXPECT_FALSE(eng::PngChunksInside(lying));
    Bytes cut = whole;
    cut.resize(cut.size() - 2);  // the CRC of the last chunk cut short
    EXPECT_FALSE(eng::PngChunksInside(cut));
}

// A 4×4 PNG of the given bit depth and colour type, with `extra` chunks (empty ones) before its data.
Bytes PngOf(std::uint8_t depth, std::uint8_t type, const std::vector<std::string>& extra = {}) {
    Bytes b{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    auto chunk = [&](const std::string& name, const Bytes& data) {
        Be32(b, std::uint32_t(data.size()));
        for (char c : name) b.push_back(std::uint8_t(c));
        b.insert(b.end(), data.begin(), data.end());
        Be32(b, 0);
    };
    Bytes ihdr;
    Be32(ihdr, 4);
    Be32(ihdr, 4);
    for (std::uint8_t v : {depth, type, std::uint8_t(0), std::uint8_t(0), std::uint8_t(0)}) ihdr.push_back(v);
    chunk("IHDR", ihdr);
    for (const std::string& name : extra) chunk(name, {});
    chunk("IDAT", {});
    chunk("IEND", {});
    return b;
}

TEST(PictureHeaderTest, OnlyPlainColourPngsGoToTheDirectDecoder) {
    struct Case {
        const char* what;
        Bytes data;
        bool plain;
    };
    Bytes cut = PngOf(8, 6);
    cut.resize(cut.size() - 14);  // IDAT's CRC and IEND gone
    const Case cases[] = {
        {"rgba", PngOf(8, 6), true},
        {"rgb", PngOf(8, 2), true},
        {"with text and size", PngOf(8, 6, {"tEXt", "pHYs"}), true},
        {"palette", PngOf(8, 3, {"PLTE"}), false},
        {"grey", PngOf(8, 0), false},
        {"16-bit", PngOf(16, 6), false},
        {"gamma", PngOf(8, 6, {"gAMA"}), false},
        {"colour profile", PngOf(8, 6, {"iCCP"}), false},
        {"colour key", PngOf(8, 2, {"tRNS"}), false},
        {"no end", cut, false},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::PngIsPlainColour(c.data), c.plain) << c.what;
}

class PictureCapTest : public test::EngineFixture {};

TEST_F(PictureCapTest, APictureClaimingTooManyPixelsIsRefusedBeforeDecoding) {
    // 46341 × 46341 one-bit pixels: the width × height product passes 2^31, which the decoder does not
    // survive. The file needs no picture data to be refused.
    const std::string path = ::testing::TempDir() + "/picture_bomb.png";
    const Bytes bomb = PngHead(46341, 46341);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bomb.data()), std::streamsize(bomb.size()));
    EXPECT_EQ(eng::Texture::LoadFile(path, 8192), nullptr);
    EXPECT_EQ(CountLogged("Texture too large: " + path + " (46341x46341"), 1);
}

TEST_F(PictureCapTest, APictureWhoseDataRunsPastItsEndIsRefusedBeforeDecoding) {
    const std::string path = ::testing::TempDir() + "/picture_lying_chunk.png";
    Bytes lying = PngHead(64, 24);
    Be32(lying, 671088758u);
    for (char c : std::string("IDAT")) lying.push_back(std::uint8_t(c));
    for (int i = 0; i < 130; ++i) lying.push_back(std::uint8_t(i));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(lying.data()), std::streamsize(lying.size()));
    EXPECT_EQ(eng::Texture::LoadFile(path, 8192), nullptr);
    EXPECT_EQ(CountLogged("a chunk runs past the end of the file"), 1);
}

}  // namespace
