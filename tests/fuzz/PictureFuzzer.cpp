// Pictures: the header read that guards the decoder, then the whole load through it, as a run-time
// picture is read and as a sprite sheet is, on a worker (a small cap keeps each decode cheap; the size
// check runs first).
#include "FuzzSupport.h"

#include <span>

#include "engine/render/PictureHeader.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureDecoding.h"

namespace {
std::filesystem::path& File() {
    static std::filesystem::path file = fuzz::ScratchFolder("picture") / "picture.png";
    return file;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    File();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const eng::PictureHeader header = eng::ReadPictureHeader(std::span<const std::uint8_t>(data, size));
    if (header.format == eng::PictureFormat::Unknown && (header.width != 0 || header.height != 0)) __builtin_trap();
    if (!fuzz::WriteFile(File(), fuzz::Text(data, size))) return 0;
    if (auto t = eng::Texture::LoadFile(File().string(), 256))
        if (t->width() > 256 || t->height() > 256) __builtin_trap();
    // As a sprite sheet is read: decoded on a worker, taken on first use.
    if (auto t = eng::LoadTextureInBackground(File().string(), 256)) {
        if (t->width() > 256 || t->height() > 256) __builtin_trap();
        (void)t->GetPixel(t->width() - 1, t->height() - 1);
    }
    return 0;
}
