// The size a PNG or JPEG file says its picture has, read from its header alone: a few hundred bytes of
// file can claim a picture of billions of pixels, and the decoder would try to build it. Pictures are
// checked against their cap from this before anything is decoded.
#pragma once

#include <cstdint>
#include <span>

namespace eng {

enum class PictureFormat { Unknown, Png, Jpeg };

struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;  // Unknown: neither signature, or a header cut short
    int width = 0;                                  // as the file claims it, clamped to int
    int height = 0;
};

// Reads the header of the file whose bytes are `data` (the whole file, or at least its start: a JPEG's
// frame header may sit behind its metadata).
PictureHeader ReadPictureHeader(std::span<const std::uint8_t> data);

// Whether every chunk of a whole PNG file lies inside the file. A chunk claiming more bytes than follow
// it has the decoder wait for data that never comes, for good.
bool PngChunksInside(std::span<const std::uint8_t> wholeFile);

// Whether a whole PNG file is 8-bit RGB or RGBA with no chunk that changes its colours (gamma, colour
// space, palette, transparency key, significant bits): such a file reads the same through any decoder, so
// it may be decoded straight into its texture's memory, off the main thread. Our sheets are all of it.
bool PngIsPlainColour(std::span<const std::uint8_t> wholeFile);

}  // namespace eng
