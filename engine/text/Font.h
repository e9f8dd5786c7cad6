// Fonts: TrueType faces through SDL_ttf, rasterised on demand into one glyph
// atlas per face and pixel size. Glyphs are stored white with their coverage in
// alpha, so text colours, gradients and outlines are all just vertex colours.
// A face that lacks a glyph asks its fallbacks, then the machine's CJK face
// when one was found; when nobody has it, an empty box is drawn in its place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Font;

// Where a glyph sits, in font pixels: `offset` is the bitmap's top-left
// relative to the pen on the baseline (x right, y up).
struct GlyphInfo {
    Rect rect;  // texels in the atlas, top-left origin; zero size for blanks
    Vec2 offset;
    float advance = 0.0f;
    bool missing = false;  // nobody had it: the box
    bool ready = false;
};

// The atlas texture: grows downwards as glyphs arrive, and pushes new rows to
// the display copy only when it is next drawn.
class GlyphAtlasTexture final : public Texture {
public:
    GlyphAtlasTexture(int width, int height, std::string name);
    // Copies an alpha bitmap to (x, y); pixels are white with that alpha.
    void Put(int x, int y, int w, int h, const std::uint8_t* alpha, int pitch);
    void Grow(int newHeight);
    void Clear();
    // Brings the display copy up to date (call before drawing).
    void Sync();

private:
    SDL_Texture* Make() override;
    int dirtyTop_ = -1, dirtyBottom_ = -1;
};

// One face at one pixel size.
class FontAtlas {
public:
    FontAtlas(Font* font, int pixelSize);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    int pixelSize() const { return size_; }
    float ascent() const { return ascent_; }    // above the baseline
    float descent() const { return descent_; }  // below the baseline, positive
    float lineHeight() const { return lineSkip_; }
    // Rasterised on first use.
    const GlyphInfo& Glyph(char32_t c);
    float Kerning(char32_t a, char32_t b);
    GlyphAtlasTexture* texture() { return atlas_.get(); }
    // What glyph rects refer to: the atlas, or a bitmap font's own picture.
    Texture* glyphTexture();
    bool bitmap() const { return bitmapTexture_ != nullptr; }
    // Bumped when the atlas filled up and started over: glyph rects taken before
    // are stale.
    std::uint32_t generation() const { return generation_; }
    bool valid() const { return ttf_ != nullptr; }

private:
    GlyphInfo Rasterise(char32_t c);
    GlyphInfo FromBitmap(char32_t c);
    Texture* bitmapTexture_ = nullptr;
    bool Place(int w, int h, int& x, int& y);
    TTF_Font* FaceFor(char32_t c, float& ascentOut);
    Font* font_;
    int size_;
    TTF_Font* ttf_ = nullptr;
    std::vector<std::pair<Font*, TTF_Font*>> fallbackTtf_;  // opened on demand
    float ascent_ = 0, descent_ = 0, lineSkip_ = 0;
    std::shared_ptr<GlyphAtlasTexture> atlas_;
    GlyphInfo ascii_[128];
    std::unordered_map<char32_t, GlyphInfo> other_;
    std::vector<float> asciiKerning_;  // 128×128 pairs, NaN until asked
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
    std::uint32_t generation_ = 1;
    bool kerning_ = true;
};

class Font {
public:
    // content/fonts/NAME.ttf (or .otf), else a system font of that file or
    // family name ("DejaVuSans"); cached by name. None with one log line.
    static std::shared_ptr<Font> Load(std::string_view name);
    static std::shared_ptr<Font> FromFile(const std::string& path, std::string name = {});
    static std::shared_ptr<Font> FromMemory(std::vector<std::uint8_t> bytes, std::string name);
    // A pixel-art font: each frame of the collection is the glyph of the
    // character its name spells (UTF-8, one character), drawn at its own size
    // whatever pixel size is asked, baseline at the frame's bottom. Characters
    // without a frame advance like a space.
    static std::shared_ptr<Font> FromSprites(CollectionPtr glyphs, std::string name, float letterSpacing = 1.0f);
    const CollectionPtr& bitmapGlyphs() const { return bitmap_; }
    float letterSpacing() const { return letterSpacing_; }
    // The engine's default face (DejaVu Sans when the machine has it, else the
    // first font found); none on a machine without fonts.
    static std::shared_ptr<Font> Default();
    // Path of a system font by file stem or family-like name; empty when absent.
    static std::string FindSystemFont(std::string_view name);
    // Faces every font asks after its own fallbacks (the CJK face found on the
    // machine is added the first time a font is used).
    static void AddGlobalFallback(std::shared_ptr<Font> font);
    static const std::vector<std::shared_ptr<Font>>& GlobalFallbacks();
    // Folder Load looks in first; empty: the content folder (ContentPath::Root) + "/fonts".
    static void SetFolder(std::string folder);

    const std::string& name() const { return name_; }
    void AddFallback(std::shared_ptr<Font> font) { fallbacks_.push_back(std::move(font)); }
    const std::vector<std::shared_ptr<Font>>& fallbacks() const { return fallbacks_; }
    // The atlas for a pixel size (clamped to 4..256); null when the face does
    // not open.
    FontAtlas* AtSize(int pixelSize);
    // Opens the face at a size (engine use: atlases own what they open).
    TTF_Font* Open(int pixelSize) const;
    bool HasGlyph(char32_t c) const;

    Font(std::vector<std::uint8_t> bytes, std::string name);
    ~Font();

private:
    std::vector<std::uint8_t> bytes_;
    std::string name_;
    std::vector<std::shared_ptr<Font>> fallbacks_;
    std::unordered_map<int, std::unique_ptr<FontAtlas>> atlases_;
    TTF_Font* probe_ = nullptr;  // for HasGlyph
    CollectionPtr bitmap_;
    float letterSpacing_ = 1.0f;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace eng
