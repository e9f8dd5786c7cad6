// Faces, glyph atlases and the search for fonts on the machine.
#include "engine/text/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>

#include "engine/core/ContentPath.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Display.h"

namespace eng {

namespace {

// Turns font files into glyph pictures packed on atlas textures, one atlas per font and pixel
// size. A Font keeps the file's bytes and opens faces from them; AtSize gives a FontAtlas, whose
// Glyph draws a character when it is first asked for and remembers the result. A character the
// face lacks is looked for in the font's own fallbacks, then the global ones, and ends as an empty
// box. A full atlas is cleared and its generation steps, so glyph rectangles taken earlier must be
// asked for again. Fonts made from sprites use the collection's frames and skip the drawing.
constexpr int kAtlasWidth = 512;
// An atlas starts 256 high and doubles up to four times to get here. After that, a glyph that does
// not fit makes it start over.
constexpr int kAtlasMaxHeight = 4096;

// The result is kept for the whole run, so a failed start is logged once and not tried again. A
// library already started elsewhere counts as success.
bool EnsureTtf() {
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error(std::string("Fonts: SDL_ttf did not start: ") + TTF_GetError());
        return false;
    }();
    return ok;
}

struct FontState {
    // An empty pointer here is a name that was looked for and not found. The transparent
    // comparison lets Load search with a string_view.
    std::map<std::string, FontPtr, std::less<>> cache;
    std::string cacheFolder;  // the folder `cache` was filled from: a new content root starts it over
    std::vector<FontPtr> globalFallbacks;
    bool cjkSearched = false;
    std::string folder;
    std::vector<std::filesystem::path> systemFiles;  // indexed once
    bool indexed = false;
};

FontState& S() {
    static FontState s;
    return s;
}

const std::vector<std::filesystem::path>& SystemFiles() {
    FontState& s = S();
    if (s.indexed) return s.systemFiles;
    // Set before the scan: the folders are walked once per run, and fonts installed later are not
    // noticed.
    s.indexed = true;
    std::vector<std::string> roots = {"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) roots.push_back(std::string(home) + "/.local/share/fonts");
    if (const char* extra = std::getenv("ZOT_FONT_DIR")) roots.insert(roots.begin(), extra);
    for (const std::string& root : roots) {
        std::error_code ec;
        if (!std::filesystem::is_directory(root, ec)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(
                 root, std::filesystem::directory_options::skip_permission_denied, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string ext = it->path().extension().string();
            // tolower is undefined for negative values, hence the unsigned char.
            std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") s.systemFiles.push_back(it->path());
        }
    }
    // FindSystemFont takes the first match, so sorting makes the choice between two files of the
    // same name independent of directory order.
    std::sort(s.systemFiles.begin(), s.systemFiles.end());
    return s.systemFiles;
}

// Lets spellings of a name meet: "DejaVu Sans" and "dejavu_sans" both become "dejavusans".
std::string FontKey(std::string_view t) {
    std::string out = Lower(t);
    std::erase_if(out, [](char c) { return c == ' ' || c == '-' || c == '_'; });
    return out;
}

// An empty file counts as a failure, like one that cannot be read.
bool ReadAll(const std::string& path, std::vector<std::uint8_t>& out) {
    auto bytes = ReadBinaryFile(path);
    if (!bytes) return false;
    out = std::move(*bytes);
    return !out.empty();
}

// The machine's face for Chinese and Japanese, when it has one.
void SearchCjk() {
    FontState& s = S();
    if (s.cjkSearched) return;
    // Marked before looking, so a machine without such a font is searched once and not again for
    // each missing glyph.
    s.cjkSearched = true;
    // In order of preference. The first face that is found and opens is added, and the search ends
    // there; a file that does not open passes the turn to the next name.
    static const char* kNames[] = {"NotoSansCJK-Regular",
                                   "NotoSansCJKsc-Regular",
                                   "NotoSansSC-Regular",
                                   "NotoSansJP-Regular",
                                   "wqy-microhei",
                                   "wqy-zenhei",
                                   "DroidSansFallbackFull",
                                   "DroidSansFallback",
                                   "ipag",
                                   "ipagp",
                                   "fonts-japanese-gothic",
                                   "uming",
                                   "ukai"};
    for (const char* n : kNames) {
        std::string path = Font::FindSystemFont(n);
        if (path.empty()) continue;
        if (FontPtr f = Font::FromFile(path, n)) {
            s.globalFallbacks.push_back(f);
            return;
        }
    }
}

}  // namespace

// ---- atlas texture ----

namespace {

// An atlas changes in place, and what was kept of its texels goes by its serial. A changed atlas takes
// a serial from a range of its own, above every texture's: stepping the old one took the next
// texture's, and with it that texture's picture still decoding and its file to read again.
std::uint64_t ChangedAtlasSerial() {
    // One count for all atlases, so changes in two of them cannot give the same serial.
    static std::uint64_t changes = 0;
    return (std::uint64_t(1) << 63) | ++changes;
}

}  // namespace

GlyphAtlasTexture::GlyphAtlasTexture(int width, int height, std::string name) {
    width_ = width;
    height_ = height;
    name_ = std::move(name);
    filter_ = Filter::Point;
    // Transparent but already white: a glyph's shape is only in the alpha, and the colour is the
    // same in every texel.
    pixels_.assign(std::size_t(width) * height, Color32(255, 255, 255, 0));
}

void GlyphAtlasTexture::Put(int x, int y, int w, int h, const std::uint8_t* alpha, int pitch) {
    for (int r = 0; r < h; ++r) {
        if (y + r < 0 || y + r >= height_) continue;
        for (int c = 0; c < w; ++c) {
            if (x + c < 0 || x + c >= width_) continue;
            pixels_[std::size_t(y + r) * width_ + x + c] = Color32(255, 255, 255, alpha[r * pitch + c]);
        }
    }
    // The changed rows form one band, with the bottom row excluded and a negative top meaning that
    // nothing waits. A glyph at row 1, 12 high, then one at row 20, 10 high, give the band 1 to
    // 30. It may reach past the edges here; Sync clamps it.
    dirtyTop_ = dirtyTop_ < 0 ? y : std::min(dirtyTop_, y);
    dirtyBottom_ = std::max(dirtyBottom_, y + h);
    serial_ = ChangedAtlasSerial();
    uniform_.clear();
}

void GlyphAtlasTexture::Grow(int newHeight) {
    if (newHeight <= height_) return;
    // The width is fixed and rows follow one another, so the old texels keep their places and the
    // glyph rectangles already given out stay right.
    pixels_.resize(std::size_t(width_) * newHeight, Color32(255, 255, 255, 0));
    height_ = newHeight;
    uniform_.clear();
    // The display copy has the old size: drop it, the next draw makes a new one.
    if (Current()) {
        for (SDL_Texture* t : {tex_, sil_, mir_, silMir_})
            if (t) SDL_DestroyTexture(t);
    }
    tex_ = sil_ = mir_ = silMir_ = nullptr;
    // Nothing is lost by this: Make marks the full height when it creates the next texture.
    dirtyTop_ = dirtyBottom_ = -1;
}

void GlyphAtlasTexture::Clear() {
    std::fill(pixels_.begin(), pixels_.end(), Color32(255, 255, 255, 0));
    serial_ = ChangedAtlasSerial();  // what was read of the old texels is stale
    uniform_.clear();
    // Every row has to be sent again, or the display copy would keep showing the old glyphs.
    dirtyTop_ = 0;
    dirtyBottom_ = height_;
}

SDL_Texture* GlyphAtlasTexture::Make() {
    SDL_Renderer* r = Display::renderer();
    if (!r) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!t) {
        Log::Error(std::string("Glyph atlas upload failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    // Sync writes into `tex_` and returns early when no rows are marked, so both have to be set
    // before it is called.
    tex_ = t;
    dirtyTop_ = 0;
    dirtyBottom_ = height_;
    Sync();
    return t;
}

void GlyphAtlasTexture::Sync() {
    // Leaving here keeps the marked band, so the rows are still sent once there is a texture.
    if (dirtyTop_ < 0 || !tex_ || !Current()) return;
    int top = std::max(0, dirtyTop_), bottom = std::min(height_, dirtyBottom_);
    dirtyTop_ = dirtyBottom_ = -1;
    if (bottom <= top) return;
    std::vector<std::uint32_t> argb(std::size_t(width_) * (bottom - top));
    // Full rows are sent, so `i` runs on from the first texel of row `top`. An alpha of 128
    // becomes 0x80FFFFFF.
    for (std::size_t i = 0; i < argb.size(); ++i)
        argb[i] = (std::uint32_t(pixels_[std::size_t(top) * width_ + i].a) << 24) | 0xFFFFFFu;
    SDL_Rect rc{0, top, width_, bottom - top};
    SDL_UpdateTexture(tex_, &rc, argb.data(), width_ * 4);
}

// ---- atlas per size ----

FontAtlas::FontAtlas(Font* font, int pixelSize) : font_(font), size_(pixelSize) {
    if (const CollectionPtr& glyphs = font->bitmapGlyphs()) {
        // Pixel art keeps its own size: the tallest glyph is the line.
        float tallest = 0.0f;
        for (const SpriteFrame& f : glyphs->frames()) tallest = std::max(tallest, f.sourceSize.y);
        ascent_ = tallest;
        descent_ = 0.0f;
        lineSkip_ = tallest + 1.0f;
        // Borrowed: the collection held by the font has to outlive this atlas.
        bitmapTexture_ = glyphs->texture().get();
        // Glyphs of a sprite font come from the collection's texture, so nothing is packed here;
        // the small atlas only keeps `atlas_` from being null.
        atlas_ = std::make_shared<GlyphAtlasTexture>(8, 8, font->name());
        return;
    }
    ttf_ = font->Open(pixelSize);
    if (ttf_) {
        ascent_ = float(TTF_FontAscent(ttf_));
        // SDL_ttf gives the descent as a negative number below the baseline; here it is a positive
        // distance.
        descent_ = float(-TTF_FontDescent(ttf_));
        lineSkip_ = float(TTF_FontLineSkip(ttf_));
        kerning_ = TTF_GetFontKerning(ttf_) != 0;
    } else {
        // No face: boxes only, with plausible metrics.
        ascent_ = pixelSize * 0.8f;
        descent_ = pixelSize * 0.2f;
        lineSkip_ = float(pixelSize) * 1.2f;
    }
    atlas_ = std::make_shared<GlyphAtlasTexture>(kAtlasWidth, 256, font->name() + " " + std::to_string(pixelSize));
}

// Closes the faces this atlas opened, the fallbacks' included. The fallback fonts themselves are
// not owned here.
FontAtlas::~FontAtlas() {
    if (ttf_) TTF_CloseFont(ttf_);
    for (auto& [f, t] : fallbackTtf_)
        if (t) TTF_CloseFont(t);
}

Texture* FontAtlas::glyphTexture() { return bitmapTexture_ ? bitmapTexture_ : atlas_.get(); }

GlyphInfo FontAtlas::FromBitmap(char32_t c) {
    GlyphInfo g;
    // Set for empty results too, so a character without a picture is not looked up again on each
    // call.
    g.ready = true;
    if (c < 32) return g;
    std::string name;
    if (c < 0x80) {
        name = std::string(1, char(c));
    } else {
        // One UTF-8 character.
        char buf[4];
        int n = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        // Fills the trailing bytes from the last to the second, six bits each; what is left of `c`
        // goes into the lead byte. For U+00E9, two bytes long, 0xA9 is written first, then 0xC3.
        for (int k = n - 1; k > 0; --k) {
            buf[k] = char(0x80 | (c & 0x3F));
            c >>= 6;
        }
        buf[0] = char((n == 2 ? 0xC0 : n == 3 ? 0xE0 : 0xF0) | c);
        name.assign(buf, std::size_t(n));
    }
    const CollectionPtr& glyphs = font_->bitmapGlyphs();
    int id = glyphs->FindId(name);
    const SpriteFrame* f = id >= 0 ? glyphs->GetFrame(id) : nullptr;
    if (!f) {
        // A character without a frame leaves a gap of half the line, at least one pixel: 5 for a
        // font 9 high.
        g.advance = std::max(1.0f, std::round(ascent_ * 0.5f));
        return g;
    }
    g.rect = f->rect;
    // The height is counted up from the bottom of the source, as in Rasterise: an offset of 3 in a
    // frame 10 high gives 7.
    g.offset = Vec2(f->offset.x, f->sourceSize.y - f->offset.y);
    // Taken from the source size, not the cropped rectangle, so blank margins in the sprite still
    // count as width.
    g.advance = f->sourceSize.x + font_->letterSpacing();
    return g;
}

// The reference lasts until a later call finds the atlas full, which resets both tables. Copy
// whatever must outlive another call.
const GlyphInfo& FontAtlas::Glyph(char32_t c) {
    if (bitmapTexture_) {
        if (c < 128) {
            GlyphInfo& g = ascii_[c];
            if (!g.ready) g = FromBitmap(c);
            return g;
        }
        auto it = other_.find(c);
        if (it != other_.end()) return it->second;
        return other_.emplace(c, FromBitmap(c)).first->second;
    }
    if (c < 128) {
        GlyphInfo& g = ascii_[c];
        // Rasterise may wipe the whole table on its way. The result is assigned after it returns,
        // so this entry is filled either way.
        if (!g.ready) g = Rasterise(c);
        return g;
    }
    auto it = other_.find(c);
    if (it != other_.end()) return it->second;
    // Drawn into a local first, since Rasterise may clear `other_`; the entry is added only
    // afterwards.
    GlyphInfo g = Rasterise(c);
    return other_.emplace(c, g).first->second;
}

// Only the font's own face is asked, even when one of the two glyphs was drawn from a fallback.
float FontAtlas::Kerning(char32_t a, char32_t b) {
    if (!ttf_ || !kerning_ || a < 32 || b < 32) return 0.0f;
    if (a >= 128 || b >= 128) return float(TTF_GetFontKerningSizeGlyphs32(ttf_, a, b));
    // The HUD's texts are mostly ASCII: their pairs are asked once.
    if (asciiKerning_.empty()) asciiKerning_.assign(128 * 128, std::numeric_limits<float>::quiet_NaN());
    float& k = asciiKerning_[a * 128 + b];
    if (std::isnan(k)) k = float(TTF_GetFontKerningSizeGlyphs32(ttf_, a, b));
    return k;
}

TTF_Font* FontAtlas::FaceFor(char32_t c, float& ascentOut) {
    if (ttf_ && TTF_GlyphIsProvided32(ttf_, c)) {
        ascentOut = ascent_;
        return ttf_;
    }
    // Has to come before the chain is built, since it may add a face to the global fallbacks.
    // Until a character is missing from the main face, no search is made.
    SearchCjk();
    std::vector<Font*> chain;
    for (const FontPtr& f : font_->fallbacks()) chain.push_back(f.get());
    for (const FontPtr& f : Font::GlobalFallbacks()) chain.push_back(f.get());
    for (Font* f : chain) {
        // This font's own face has already been tried above. HasGlyph asks the fallback's probe,
        // so no face of this size is opened for a font that lacks the character.
        if (f == font_ || !f->HasGlyph(c)) continue;
        TTF_Font* t = nullptr;
        for (auto& [ff, tt] : fallbackTtf_)
            if (ff == f) t = tt;
        if (!t) {
            t = f->Open(size_);
            fallbackTtf_.emplace_back(f, t);
        }
        if (t) {
            // The fallback's own ascent, not this atlas's: Rasterise measures the ink from the top
            // of a surface drawn by this face.
            ascentOut = float(TTF_FontAscent(t));
            return t;
        }
    }
    return nullptr;
}

// Fills shelves from left to right, leaving a pixel to the right of and below each glyph so that
// neighbours do not touch. Returns false when the glyph is too wide for the atlas or the height
// limit is reached.
bool FontAtlas::Place(int w, int h, int& x, int& y) {
    const int W = atlas_->width();
    if (w + 2 > W) return false;
    // At x 500 in an atlas 512 wide, a glyph 12 wide needs 513 and opens a new shelf. If the old
    // shelf began at row 1 and its tallest glyph was 20, the new one begins at row 22.
    if (shelfX_ + w + 1 > W) {
        shelfY_ += shelfH_ + 1;
        shelfX_ = 1;
        shelfH_ = 0;
    }
    if (shelfY_ + h + 1 > atlas_->height()) {
        int need = shelfY_ + h + 1;
        // Doubled until it fits: needing 300 rows in an atlas of 256 makes it 512.
        int nh = atlas_->height();
        while (nh < need) nh *= 2;
        if (nh > kAtlasMaxHeight) return false;
        atlas_->Grow(nh);
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

GlyphInfo FontAtlas::Rasterise(char32_t c) {
    GlyphInfo g;
    g.ready = true;
    // Control characters take no room.
    if (c < 32 || c == 0x7F || c == 0x200B || c == 0xFEFF) return g;
    float faceAscent = ascent_;
    TTF_Font* face = (c > 0xFFFF && !SDL_TTF_VERSION_ATLEAST(2, 0, 18)) ? nullptr : FaceFor(c, faceAscent);
    std::vector<std::uint8_t> alpha;
    int bw = 0, bh = 0;
    if (face) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        TTF_GlyphMetrics32(face, c, &minx, &maxx, &miny, &maxy, &adv);
        g.advance = float(adv);
        SDL_Surface* s = TTF_RenderGlyph32_Blended(face, c, SDL_Color{255, 255, 255, 255});
        // The advance is already set, so the text still moves on past a character that could not
        // be drawn.
        if (!s) return g;
        // Crop to the ink; the surface's top is the face's ascent above the
        // baseline and its left is the pen (or the glyph's left when it
        // overhangs to the left).
        SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? s
                                : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        // The bounds start inside out, so the first texel with ink sets all four. With no ink at
        // all, `x1` stays at -1.
        int x0 = argb->w, x1 = -1, y0 = argb->h, y1 = -1;
        SDL_LockSurface(argb);
        // Rows are stepped by the pitch in bytes, which may be more than the width times four. The
        // alpha is the top byte of a texel.
        auto A = [&](int x, int y) {
            return std::uint8_t(
                static_cast<const std::uint32_t*>(static_cast<const void*>(
                    static_cast<const std::uint8_t*>(argb->pixels) + std::size_t(y) * argb->pitch))[x] >>
                24);
        };
        for (int y = 0; y < argb->h; ++y)
            for (int x = 0; x < argb->w; ++x)
                if (A(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        // A character without ink, such as a space, skips this: it keeps its advance and takes no
        // room in the atlas.
        if (x1 >= x0) {
            bw = x1 - x0 + 1;
            bh = y1 - y0 + 1;
            alpha.resize(std::size_t(bw) * bh);
            for (int y = 0; y < bh; ++y)
                for (int x = 0; x < bw; ++x) alpha[std::size_t(y) * bw + x] = A(x0 + x, y0 + y);
            // With a `minx` of -2 and ink from column 0 the picture starts 2 left of the pen. With
            // a positive `minx` the surface already contains the gap, so `x0` alone is right. An
            // ascent of 15 and ink from row 4 put the top 11 above the baseline.
            g.offset = Vec2(float(std::min(0, minx) + x0), faceAscent - float(y0));
        }
        SDL_UnlockSurface(argb);
        // Without a conversion both names are the same surface, which must be freed only once.
        if (argb != s) SDL_FreeSurface(argb);
        SDL_FreeSurface(s);
    } else {
        // Nobody has this glyph: an empty box, about the size of a capital.
        g.missing = true;
        // At size 32 the box is 17 by 22, with 2 pixels on either side, so it advances by 21. The
        // minimums keep it hollow at small sizes.
        bw = std::max(3, int(size_ * 0.55f));
        bh = std::max(4, int(size_ * 0.7f));
        alpha.assign(std::size_t(bw) * bh, 0);
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x)
                if (x == 0 || y == 0 || x == bw - 1 || y == bh - 1) alpha[std::size_t(y) * bw + x] = 255;
        g.offset = Vec2(float(std::max(1, size_ / 16)), float(bh));
        g.advance = float(bw + 2 * std::max(1, size_ / 16));
    }
    if (bw > 0 && bh > 0) {
        int x = 0, y = 0;
        if (!Place(bw, bh, x, y)) {
            // Full: start over. Layouts notice the new generation and ask again.
            atlas_->Clear();
            // The remembered rectangles have to go together with the texels, or they would show
            // whatever is drawn there next.
            for (GlyphInfo& a : ascii_) a = GlyphInfo{};
            other_.clear();
            shelfX_ = shelfY_ = 1;
            shelfH_ = 0;
            ++generation_;
            // Failing in an empty atlas means the glyph is too big for any. It comes back with its
            // advance but no rectangle.
            if (!Place(bw, bh, x, y)) return g;
        }
        atlas_->Put(x, y, bw, bh, alpha.data(), bw);
        g.rect = Rect(float(x), float(y), float(bw), float(bh));
    }
    return g;
}

// ---- fonts ----

Font::Font(std::vector<std::uint8_t> bytes, std::string name) : bytes_(std::move(bytes)), name_(std::move(name)) {
    // Kept open for two questions: whether the bytes are a font at all, and which characters it
    // has. Neither depends on the size.
    probe_ = Open(16);
}

Font::~Font() {
    // The faces read from `bytes_` for as long as they are open, so all of them are closed before
    // the members are destroyed.
    atlases_.clear();
    if (probe_) TTF_CloseFont(probe_);
}

TTF_Font* Font::Open(int pixelSize) const {
    if (bytes_.empty() || !EnsureTtf()) return nullptr;
    // SDL does not copy the memory, so `bytes_` must stay unchanged while a face is open. The 1
    // passed below hands the stream to SDL_ttf, which closes it even when opening fails; the face
    // itself is the caller's to close.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), int(bytes_.size()));
    if (!rw) return nullptr;
    TTF_Font* f = TTF_OpenFontRW(rw, 1, pixelSize);
    if (!f) Log::Warning("Font \"" + name_ + "\" did not open: " + TTF_GetError());
    return f;
}

bool Font::HasGlyph(char32_t c) const {
    if (bitmap_) return false;  // bitmap faces are nobody's fallback
    return probe_ && TTF_GlyphIsProvided32(probe_, c);
}

FontAtlas* Font::AtSize(int pixelSize) {
    // Sizes outside the range share the atlas at its edge: 300 and 256 give the same one. The
    // pointer returned stays valid as long as the font.
    pixelSize = std::clamp(pixelSize, 4, 256);
    auto it = atlases_.find(pixelSize);
    if (it != atlases_.end()) return it->second.get();
    auto a = std::make_unique<FontAtlas>(this, pixelSize);
    FontAtlas* raw = a.get();
    atlases_.emplace(pixelSize, std::move(a));
    return raw;
}

std::shared_ptr<Font> Font::FromMemory(std::vector<std::uint8_t> bytes, std::string name) {
    if (bytes.empty() || !EnsureTtf()) return nullptr;
    auto f = std::make_shared<Font>(std::move(bytes), std::move(name));
    // A missing probe means SDL_ttf could not open the bytes as a font.
    if (!f->probe_) return nullptr;
    return f;
}

std::shared_ptr<Font> Font::FromSprites(CollectionPtr glyphs, std::string name, float letterSpacing) {
    if (!glyphs || !glyphs->texture()) {
        Log::Warning("Bitmap font \"" + name + "\" has no glyphs");
        return nullptr;
    }
    auto f = std::make_shared<Font>(std::vector<std::uint8_t>{}, std::move(name));
    // Must be set before the first AtSize, since an atlas chooses between sprites and a face when
    // it is made.
    f->bitmap_ = std::move(glyphs);
    f->letterSpacing_ = letterSpacing;
    return f;
}

std::shared_ptr<Font> Font::FromFile(const std::string& path, std::string name) {
    std::vector<std::uint8_t> bytes;
    if (!ReadAll(path, bytes)) {
        Log::Warning("Font file not read: " + path);
        return nullptr;
    }
    return FromMemory(std::move(bytes), name.empty() ? std::filesystem::path(path).stem().string() : std::move(name));
}

// An empty folder stands for "fonts" under the content root. The change takes effect at the next
// Load, which compares it with the folder the cache was filled from.
void Font::SetFolder(std::string folder) { S().folder = std::move(folder); }

// The whole file name has to match, without its extension: "DejaVu Sans" finds DejaVuSans.ttf but
// not DejaVuSans-Bold.ttf.
std::string Font::FindSystemFont(std::string_view name) {
    const std::string want = FontKey(name);
    if (want.empty()) return {};
    for (const auto& p : SystemFiles())
        if (FontKey(p.stem().string()) == want) return p.string();
    return {};
}

std::shared_ptr<Font> Font::Load(std::string_view name) {
    FontState& s = S();
    std::string folder = s.folder;
    if (folder.empty()) folder = ContentPath::Root().string() + "/fonts";
    if (folder != s.cacheFolder) {
        // Fonts still held elsewhere live on; only the names are forgotten.
        s.cache.clear();
        s.cacheFolder = folder;
    }
    if (auto it = s.cache.find(name); it != s.cache.end()) return it->second;
    FontPtr f;
    // A name with ".." is not looked for in the folder, but it still goes through the search by
    // name below.
    if (name.find("..") == std::string_view::npos) {
        // The first extension that exists ends the search here. If that file does not open, the
        // machine's fonts are tried next.
        for (const char* ext : {".ttf", ".otf", ".ttc"}) {
            std::string path = folder + "/" + std::string(name) + ext;
            std::error_code ec;
            if (std::filesystem::is_regular_file(path, ec)) {
                f = FromFile(path, std::string(name));
                break;
            }
        }
    }
    if (!f) {
        std::string path = FindSystemFont(name);
        if (!path.empty()) f = FromFile(path, std::string(name));
    }
    // Misses are remembered too: one log line per name.
    if (!f) Log::Warning("Font not found: " + std::string(name));
    s.cache.emplace(std::string(name), f);
    return f;
}

std::shared_ptr<Font> Font::Default() {
    // Chosen once and kept for the run. The result is not null: the last resort is a font without
    // bytes.
    static FontPtr def = [] {
        FontState& s = S();
        for (const char* n : {"DejaVuSans", "LiberationSans-Regular", "FreeSans", "NotoSans-Regular"}) {
            std::string path = FindSystemFont(n);
            if (path.empty()) continue;
            if (FontPtr f = FromFile(path, n)) {
                // Lets Load find this same font by its name. A name already in the cache keeps its
                // entry.
                s.cache.emplace(n, f);
                return f;
            }
        }
        for (const auto& p : SystemFiles())
            if (FontPtr f = FromFile(p.string())) return f;
        Log::Warning("Fonts: no font on this machine; text draws as boxes");
        // Its atlases have no face of their own, so each character goes to the fallbacks and
        // becomes a box if none has it.
        return std::make_shared<Font>(std::vector<std::uint8_t>{}, "boxes");
    }();
    return def;
}

// Fallbacks are asked in the order they were added. Boxes already drawn stay in their atlases
// until those are cleared, so add fallbacks before text is laid out.
void Font::AddGlobalFallback(std::shared_ptr<Font> font) {
    if (font) S().globalFallbacks.push_back(std::move(font));
}

const std::vector<std::shared_ptr<Font>>& Font::GlobalFallbacks() { return S().globalFallbacks; }

}  // namespace eng
