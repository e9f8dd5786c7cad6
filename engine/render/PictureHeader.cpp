// PNG: the signature, then the IHDR chunk with width and height as big-endian 32-bit numbers. JPEG: a
// run of marker segments after SOI; the first start-of-frame segment holds height and width.
#include "engine/render/PictureHeader.h"

#include <algorithm>
#include <climits>

namespace eng {

namespace {

std::uint32_t Be32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

int Be16(const std::uint8_t* p) { return (int(p[0]) << 8) | p[1]; }

int ToInt(std::uint32_t v) { return int(std::min<std::uint32_t>(v, INT_MAX)); }

PictureHeader ReadPng(std::span<const std::uint8_t> d) {
    PictureHeader h;
    // 8 signature bytes, chunk length (4), "IHDR" (4), width (4), height (4).
    if (d.size() < 24 || d[12] != 'I' || d[13] != 'H' || d[14] != 'D' || d[15] != 'R') return h;
    h.format = PictureFormat::Png;
    h.width = ToInt(Be32(&d[16]));
    h.height = ToInt(Be32(&d[20]));
    return h;
}

PictureHeader ReadJpeg(std::span<const std::uint8_t> d) {
    PictureHeader h;
    std::size_t at = 2;  // behind SOI
    while (at + 4 <= d.size()) {
        if (d[at] != 0xFF) return h;
        const std::uint8_t marker = d[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // Markers without a length: TEM, the restart markers, SOI.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return h;  // end of image or scan data before any frame
        const int length = Be16(&d[at + 2]);
        if (length < 2) return h;
        // Start of frame: every C0..CF but DHT (C4), JPG (C8) and DAC (CC).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || at + 9 > d.size()) return h;
            h.format = PictureFormat::Jpeg;
            h.height = Be16(&d[at + 5]);
            h.width = Be16(&d[at + 7]);
            return h;
        }
        at += 2 + std::size_t(length);
    }
    return h;
}

}  // namespace

bool PngChunksInside(std::span<const std::uint8_t> d) {
    // After the 8 signature bytes: length (4), type (4), data (length), CRC (4), up to IEND.
    std::size_t at = 8;
    while (at + 8 <= d.size()) {
        const std::uint64_t length = Be32(&d[at]);
        if (at + 12 + length > d.size()) return false;
        if (d[at + 4] == 'I' && d[at + 5] == 'E' && d[at + 6] == 'N' && d[at + 7] == 'D') return true;
        at += 12 + std::size_t(length);
    }
    return true;  // cut short between chunks: the decoder reports a missing end by itself
}

bool PngIsPlainColour(std::span<const std::uint8_t> d) {
    // IHDR first: bit depth at 24, colour type at 25 (2 RGB, 6 RGBA), interlace at 28.
    if (d.size() < 33 || !(d[12] == 'I' && d[13] == 'H' && d[14] == 'D' && d[15] == 'R')) return false;
    if (d[24] != 8 || (d[25] != 2 && d[25] != 6)) return false;
    auto is = [&](std::size_t at, const char* type) {
        return d[at + 4] == type[0] && d[at + 5] == type[1] && d[at + 6] == type[2] && d[at + 7] == type[3];
    };
    std::size_t at = 8;
    while (at + 8 <= d.size()) {
        const std::uint64_t length = Be32(&d[at]);
        if (at + 12 + length > d.size()) return false;
        if (is(at, "IEND")) return true;
        // Chunks that only describe the picture change none of its pixels.
        if (!(is(at, "IHDR") || is(at, "IDAT") || is(at, "tEXt") || is(at, "zTXt") || is(at, "iTXt") ||
              is(at, "tIME") || is(at, "pHYs")))
            return false;
        at += 12 + std::size_t(length);
    }
    return false;
}

PictureHeader ReadPictureHeader(std::span<const std::uint8_t> data) {
    static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (data.size() >= 8 && std::equal(kPng, kPng + 8, data.begin())) return ReadPng(data);
    if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return ReadJpeg(data);
    return {};
}

}  // namespace eng
