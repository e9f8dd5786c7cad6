// Textures: pixels read into memory until the display takes them, then held by
// the display's copy alone (streaming, so they can be read back for derived
// copies and taken back before the display closes), and the display copies
// remade whenever the display was reopened.
#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/render/Display.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/TextureDecoding.h"

namespace eng {

namespace {

std::uint32_t Argb(const Color32& c, bool white) {
    const std::uint32_t rgb = white ? 0xFFFFFFu : (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
    return (std::uint32_t(c.a) << 24) | rgb;
}

// A display texture of w×h filled row by row by `fill(row, out)`, written
// straight into the texture's own memory: no picture-sized buffer in between.
// Streaming, so that its pixels can be read back when the memory copy is gone.
// A display texture of w×h, locked for writing: `pixels` and `pitch` say where
// its rows go. Null (with a log line) when there is none to be had.
SDL_Texture* NewLocked(int w, int h, Texture::Filter filter, void*& pixels, int& pitch) {
    SDL_Renderer* r = Display::renderer();
    if (!r || w <= 0 || h <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!t) {
        Log::Error(std::string("Texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
        Log::Error(std::string("Texture upload failed: ") + SDL_GetError());
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, filter == Texture::Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return t;
}

template <class Fill>
SDL_Texture* MakeFilled(int w, int h, Texture::Filter filter, Fill&& fill) {
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Texture* t = NewLocked(w, h, filter, pixels, pitch);
    if (!t) return nullptr;
    for (int y = 0; y < h; ++y)
        fill(y, reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch));
    SDL_UnlockTexture(t);
    return t;
}

// Texels `src` of a picture, silhouetted (white, alpha kept) and/or mirrored
// left-right, as a texture of their own size.
SDL_Texture* Derive(const Texture::View& view, const SDL_Rect& src, bool white, bool mirror, Texture::Filter filter) {
    if (!view.valid()) return nullptr;
    return MakeFilled(src.w, src.h, filter, [&](int y, std::uint32_t* out) {
        for (int x = 0; x < src.w; ++x)
            out[x] = Argb(view.at(mirror ? src.x + src.w - 1 - x : src.x + x, src.y + y), white);
    });
}

// Textures at least this large derive only the pieces drawn (character
// sheets); smaller ones derive whole copies.
constexpr long long kWholeDerivedMaxPixels = 1 << 20;
// The pieces live in a ring of shared pages, each filled shelf by shelf; when
// the ring is full the oldest page starts over. Pages are made once, so a fight
// whose frames keep coming round derives them again into memory already there
// instead of allocating: a fight's frames, both ways round, with their
// silhouettes, fit several pages. Pages sample nearest, as the sheets do.
constexpr int kPageSize = 1024;
constexpr std::size_t kPages = 6;

// Writes texels `src` of a picture, silhouetted and/or mirrored, into `at` of a
// streaming texture.
void DeriveInto(SDL_Texture* page, const SDL_Rect& at, const Texture::View& view, const SDL_Rect& src, bool white,
                bool mirror) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(page, &at, &pixels, &pitch) != 0) return;
    for (int y = 0; y < src.h; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < src.w; ++x)
            out[x] = Argb(view.at(mirror ? src.x + src.w - 1 - x : src.x + x, src.y + y), white);
    }
    SDL_UnlockTexture(page);
}

struct PiecePage {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    int shelfX = 0, shelfY = 0, shelfH = 0;  // where the next piece goes
    std::uint64_t epoch = 0;                 // bumped each time the page starts over
};

struct PieceEntry {
    std::size_t page;
    std::uint64_t epoch;
    SDL_Rect at;
};

struct PieceCache {
    std::vector<PiecePage> pages;
    std::size_t current = 0;
    std::uint64_t nextEpoch = 1;
    std::uint32_t generation = 0;  // display generation the pages belong to
    // Owner texture serial → rect and look → where the piece is.
    std::unordered_map<std::uint64_t, std::unordered_map<std::uint64_t, PieceEntry>> entries;

    bool Valid(const PieceEntry& e) const { return e.page < pages.size() && pages[e.page].epoch == e.epoch; }
    // The pages of a closed display died with its renderer.
    void Follow(std::uint32_t displayGeneration) {
        if (generation == displayGeneration) return;
        pages.clear();
        entries.clear();
        current = 0;
        generation = displayGeneration;
    }
    // Room for a w×h piece; false when no page can be had.
    bool Place(int w, int h, PieceEntry& out) {
        auto fits = [&](const PiecePage& p) {
            if (p.shelfX + w <= p.w && p.shelfY + h <= p.h) return true;
            return p.shelfY + p.shelfH + h <= p.h && w <= p.w;
        };
        if (pages.empty() || !fits(pages[current])) {
            if (pages.size() < kPages) {
                current = pages.size();
                pages.emplace_back();
            } else {
                current = (current + 1) % pages.size();
            }
            PiecePage& p = pages[current];
            if (!p.texture || p.w < w || p.h < h) {
                if (p.texture) SDL_DestroyTexture(p.texture);
                p.w = std::max(kPageSize, w);
                p.h = std::max(kPageSize, h);
                p.texture = SDL_CreateTexture(Display::renderer(), SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_STREAMING, p.w, p.h);
                if (!p.texture) {
                    Log::Error(std::string("Texture pieces: no page: ") + SDL_GetError());
                    p.w = p.h = 0;
                    p.epoch = nextEpoch++;
                    return false;
                }
                SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeNearest);
            }
            p.shelfX = p.shelfY = p.shelfH = 0;
            p.epoch = nextEpoch++;
        }
        PiecePage& p = pages[current];
        if (p.shelfX + w > p.w) {
            p.shelfY += p.shelfH;
            p.shelfX = p.shelfH = 0;
        }
        out = {current, p.epoch, SDL_Rect{p.shelfX, p.shelfY, w, h}};
        p.shelfX += w;
        p.shelfH = std::max(p.shelfH, h);
        return true;
    }
    void DropOwner(std::uint64_t owner) { entries.erase(owner); }
};

PieceCache& Pieces() {
    // Never freed: textures in class-wide statics drop their pieces while the program exits.
    static PieceCache* cache = new PieceCache;
    return *cache;
}

std::uint64_t RectKey(const SDL_Rect& r) {
    return (std::uint64_t(std::uint16_t(r.x)) << 48) | (std::uint64_t(std::uint16_t(r.y)) << 32) |
           (std::uint64_t(std::uint16_t(r.w)) << 16) | std::uint64_t(std::uint16_t(r.h));
}

// Every texture alive, so that the display can have the ones it holds the only
// copy of take their pixels back before it closes.
Texture*& LiveHead() {
    static Texture* head = nullptr;
    return head;
}

}  // namespace

namespace {

// A picture file's bytes and header, checked before any decoder sees them: a
// small file may claim a picture of billions of pixels, more than the decoder
// survives building. False (with a log line) when it cannot be read, is not a
// picture, is larger than maxSize on either side or is damaged.
bool OpenPicture(const std::string& path, int maxSize, std::vector<std::uint8_t>& bytes, PictureHeader& header) {
    FileRead<std::vector<std::uint8_t>> file = ReadBinaryFile(path);
    if (!file) {
        Log::Warning("Texture not loaded: " + file.message);
        return false;
    }
    header = ReadPictureHeader(*file);
    if (header.format == PictureFormat::Unknown) {
        Log::Warning("Texture not loaded: " + path + " (not a PNG or JPEG picture)");
        return false;
    }
    if (header.width <= 0 || header.height <= 0 || header.width > maxSize || header.height > maxSize) {
        Log::Warning("Texture too large: " + path + " (" + std::to_string(header.width) + "x" +
                     std::to_string(header.height) + ", at most " + std::to_string(maxSize) + " a side)");
        return false;
    }
    if (header.format == PictureFormat::Png && !PngChunksInside(*file)) {
        Log::Warning("Texture not loaded: " + path + " (damaged: a chunk runs past the end of the file)");
        return false;
    }
    bytes = std::move(*file);
    return true;
}

// A plain PNG (PngIsPlainColour) of w×h decoded by libpng straight into rows
// `pitch` bytes apart at `out`, with no picture-sized copy in between: as RGBA,
// or as the display's ARGB words (`displayOrder`). `why` says what failed.
// Touches nothing but its arguments, so it may run on a worker.
bool DecodePlainPng(const std::vector<std::uint8_t>& bytes, int w, int h, void* out, int pitch, bool displayOrder,
                    std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        why = image.message;
        return false;
    }
    image.format = displayOrder ? PNG_FORMAT_BGRA : PNG_FORMAT_RGBA;
    if (int(image.width) != w || int(image.height) != h) {
        png_image_free(&image);
        why = "its size changed while it was read";
        return false;
    }
    if (!png_image_finish_read(&image, nullptr, out, pitch, nullptr)) {
        why = image.message;
        return false;
    }
    return true;
}

// Every pixel of w×h rows `pitch` bytes apart fully opaque (alpha is the fourth
// byte in both orders).
bool AllOpaque(const void* pixels, int w, int h, int pitch) {
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(pixels) + std::size_t(y) * std::size_t(pitch);
        for (int x = 0; x < w; ++x)
            if (row[4 * x + 3] != 255) return false;
    }
    return true;
}

bool AllOpaque(const std::vector<Color32>& pixels) {
    return std::all_of(pixels.begin(), pixels.end(), [](const Color32& c) { return c.a == 255; });
}

bool DecodePlainPng(const std::vector<std::uint8_t>& bytes, int w, int h, std::vector<Color32>& out, std::string& why) {
    out.resize(std::size_t(w) * std::size_t(h));
    if (DecodePlainPng(bytes, w, h, out.data(), w * 4, false, why)) return true;
    std::vector<Color32>().swap(out);
    return false;
}

// Any other picture through SDL_image, on the main thread.
bool DecodeWithImage(const std::string& path, const std::vector<std::uint8_t>& bytes, int maxSize,
                     std::vector<Color32>& out, int& w, int& h) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        Log::Warning("Texture not loaded: " + path + " (" + IMG_GetError() + ")");
        return false;
    }
    if (loaded->w > maxSize || loaded->h > maxSize) {
        Log::Warning("Texture too large: " + path);
        SDL_FreeSurface(loaded);
        return false;
    }
    // Most pictures decode as RGBA already; only the others take a converted copy.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) {
            Log::Warning("Texture not converted: " + path);
            return false;
        }
    }
    w = rgba->w;
    h = rgba->h;
    out.resize(std::size_t(w) * h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < h; ++y)
        std::memcpy(&out[std::size_t(y) * w], static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// A picture file read as RGBA rows, top to bottom; false (with a log line) when
// it cannot be read or is larger than maxSize on either side.
bool ReadPicture(const std::string& path, int maxSize, std::vector<Color32>& out, int& w, int& h) {
    std::vector<std::uint8_t> bytes;
    PictureHeader header;
    if (!OpenPicture(path, maxSize, bytes, header)) return false;
    if (header.format == PictureFormat::Png && PngIsPlainColour(bytes)) {
        std::string why;
        if (!DecodePlainPng(bytes, header.width, header.height, out, why)) {
            Log::Warning("Texture not loaded: " + path + " (" + why + ")");
            return false;
        }
        w = header.width;
        h = header.height;
        return true;
    }
    return DecodeWithImage(path, bytes, maxSize, out, w, h);
}

// The recoloured copies made, by picture, mask and colour set; `asked` is the last frame that asked for one.
struct RecolouredCopy {
    std::uint64_t key;
    std::shared_ptr<Texture> tex;
    std::int64_t asked;
};

std::vector<RecolouredCopy>& RecolouredCopies() {
    static std::vector<RecolouredCopy> copies;
    return copies;
}

// The files textures were read from, by texture serial: when the display that
// held such a picture's only copy closes, the picture is read again from its
// file on its next use instead of being copied back, which at the program's end
// would cost the sheets' size once more for nothing.
std::unordered_map<std::uint64_t, std::string>& SourceFiles() {
    static auto* files = new std::unordered_map<std::uint64_t, std::string>;
    return *files;
}

// What a worker made of a picture: its pixels (none when it decoded straight
// into its display texture), whether all are opaque, and why it failed, when it
// did.
struct Decoded {
    std::vector<Color32> pixels;
    bool opaque = false;
    std::string failed;
};

// The pictures still decoding, by texture serial; the display textures of those
// with `intoDisplay` stay locked until taken. Touched on the main thread only.
struct Decoding {
    std::future<Decoded> picture;
    bool intoDisplay = false;
};

std::unordered_map<std::uint64_t, Decoding>& Decodings() {
    static auto* pending = new std::unordered_map<std::uint64_t, Decoding>;
    return *pending;
}

// Gives texture `serial` its picture once its worker is done, waiting for it
// first; nothing for a texture with none decoding. The texture's fields come
// by reference.
void TakePicture(std::uint64_t serial, const std::string& name, std::vector<Color32>& pixels, bool& opaque,
                 bool& pixelsInDisplay, SDL_Texture*& tex, std::uint32_t generation) {
    if (Decodings().empty()) return;
    auto it = Decodings().find(serial);
    if (it == Decodings().end()) return;
    Decoded picture;
    try {
        picture = it->second.picture.get();
    } catch (const std::future_error&) {
        // The workers drop the jobs still queued when the program ends, and the textures kept till then
        // go after them: such a picture never comes, and nothing will show it any more.
        Decodings().erase(it);
        return;
    }
    const bool intoDisplay = it->second.intoDisplay;
    Decodings().erase(it);
    // A display closes only once every picture decoding into it is done (AwaitAllPictures); a texture of
    // a display closed since died with it, and its picture is read again from its file when next used.
    const bool live = intoDisplay && tex && Display::isOpen() && generation == Display::generation();
    if (live) SDL_UnlockTexture(tex);
    if (!picture.failed.empty()) {
        // Nothing to read again either: the picture stays empty.
        Log::Warning("Texture not loaded: " + name + " (" + picture.failed + ")");
        SourceFiles().erase(serial);
        if (live) SDL_DestroyTexture(tex);
        if (intoDisplay) tex = nullptr;
        return;
    }
    opaque = picture.opaque;
    if (live) pixelsInDisplay = true;
    else if (!intoDisplay) pixels = std::move(picture.pixels);
}

// Reads a picture dropped at a display's close back from its file, when it has
// one and it still has the same size.
void ReadAgain(std::uint64_t serial, int w, int h, std::vector<Color32>& pixels) {
    auto it = SourceFiles().find(serial);
    if (it == SourceFiles().end() || !pixels.empty()) return;
    int fw = 0, fh = 0;
    if (!ReadPicture(it->second, 8192, pixels, fw, fh)) return;
    if (fw != w || fh != h) {
        Log::Warning("Texture changed size on disk, not read again: " + it->second);
        pixels.clear();
    }
}

}  // namespace

Texture::View::View(const Texture& t) : t_(t) {
    TakePicture(t.serial_, t.name_, const_cast<Texture&>(t).pixels_, const_cast<Texture&>(t).opaque_,
                const_cast<Texture&>(t).pixelsInDisplay_, const_cast<Texture&>(t).tex_, t.gen_);
    // A picture dropped when its display closed is read again from its file.
    if (!t.pixelsInDisplay_) ReadAgain(t.serial_, t.width_, t.height_, const_cast<Texture&>(t).pixels_);
    if (!t.pixels_.empty()) {
        rgba_ = t.pixels_.data();
        pitch_ = t.width_;
        return;
    }
    if (!t.pixelsInDisplay_ || !t.tex_ || !t.Current()) return;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t.tex_, nullptr, &pixels, &pitch) != 0) return;
    argb_ = static_cast<const std::uint32_t*>(pixels);
    pitch_ = pitch / 4;
}

Texture::View::~View() {
    if (argb_) SDL_UnlockTexture(t_.tex_);
}

Color32 Texture::View::at(int x, int y) const {
    if (rgba_) return rgba_[std::size_t(y) * pitch_ + x];
    if (!argb_) return Color32(0, 0, 0, 0);
    const std::uint32_t p = argb_[std::size_t(y) * pitch_ + x];
    return Color32(std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), std::uint8_t(p >> 24));
}

Texture::Texture() {
    static std::uint64_t next = 0;
    serial_ = ++next;
    nextLive_ = LiveHead();
    if (nextLive_) nextLive_->prevLive_ = this;
    LiveHead() = this;
}

Texture::~Texture() {
    // A worker may be writing into the display texture, which goes below.
    TakePicture(serial_, name_, pixels_, opaque_, pixelsInDisplay_, tex_, gen_);
    if (prevLive_) prevLive_->nextLive_ = nextLive_;
    else LiveHead() = nextLive_;
    if (nextLive_) nextLive_->prevLive_ = prevLive_;
    Pieces().DropOwner(serial_);
    SourceFiles().erase(serial_);
    // Textures of a closed renderer died with it; only current ones are ours to
    // free.
    if (Current()) {
        for (SDL_Texture* t : {tex_, sil_, mir_, silMir_})
            if (t) SDL_DestroyTexture(t);
    }
}

void Texture::TakeBackPixels() {
    if (!pixelsInDisplay_) return;
    // A picture from a file is read from it again when it is next needed.
    if (SourceFiles().count(serial_)) {
        pixelsInDisplay_ = false;
        return;
    }
    {
        View view(*this);
        if (view.valid()) {
            std::vector<Color32> px(std::size_t(width_) * height_);
            for (int y = 0; y < height_; ++y)
                for (int x = 0; x < width_; ++x) px[std::size_t(y) * width_ + x] = view.at(x, y);
            pixels_ = std::move(px);
        }
    }
    pixelsInDisplay_ = false;
}

void Texture::KeepPixelsOfAll() {
    // Recoloured copies are made again from their pictures when next asked for: taken back, each would cost
    // a sheet's size once more (at the program's end, for nothing).
    RecolouredCopies().clear();
    for (Texture* t = LiveHead(); t; t = t->nextLive_) {
        TakePicture(t->serial_, t->name_, t->pixels_, t->opaque_, t->pixelsInDisplay_, t->tex_, t->gen_);
        t->TakeBackPixels();
    }
}

bool Texture::Current() const { return Display::isOpen() && gen_ == Display::generation(); }

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path, int maxSize) {
    std::shared_ptr<Texture> t(new Texture());
    if (!ReadPicture(path, maxSize, t->pixels_, t->width_, t->height_)) return nullptr;
    t->name_ = path;
    t->opaque_ = AllOpaque(t->pixels_);
    SourceFiles()[t->serial_] = path;
    return t;
}

namespace {

// Whether a picture may decode straight into a locked texture of the display. Only the software
// renderer's textures are plain memory that the decoder can fill; in a real window an accelerated
// renderer's locked texture is a staging copy, and atlases decoded into it while the title led on to the
// menu drew nothing there for the rest of the run (the level board, the pause's controls panels), though
// the staging copy held the picture. Those decode into memory and go to the display on first use.
bool DecodesIntoDisplay() {
    SDL_RendererInfo info;
    return Display::isOpen() && SDL_GetRendererInfo(Display::renderer(), &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// A texture whose picture decodes on a worker: only its making differs.
class DecodingTexture final : public Texture {
public:
    static std::shared_ptr<Texture> Load(const std::string& path, int maxSize) {
        std::vector<std::uint8_t> bytes;
        PictureHeader header;
        if (!OpenPicture(path, maxSize, bytes, header)) return nullptr;
        std::shared_ptr<DecodingTexture> t(new DecodingTexture());
        t->name_ = path;
        if (header.format != PictureFormat::Png || !PngIsPlainColour(bytes)) {
            // Only SDL_image reads it, and only here.
            if (!DecodeWithImage(path, bytes, maxSize, t->pixels_, t->width_, t->height_)) return nullptr;
            t->opaque_ = AllOpaque(t->pixels_);
        } else {
            t->width_ = header.width;
            t->height_ = header.height;
            void* target = nullptr;
            int pitch = 0;
            if (DecodesIntoDisplay()) t->tex_ = NewLocked(t->width_, t->height_, t->filter_, target, pitch);
            if (t->tex_) t->gen_ = Display::generation();
            Decoding& d = Decodings()[t->serial_];
            auto promise = std::make_shared<std::promise<Decoded>>();
            d.picture = promise->get_future();
            d.intoDisplay = t->tex_ != nullptr;
            Workers::Run([promise, bytes = std::move(bytes), w = t->width_, h = t->height_, target, pitch]() {
                Decoded picture;
                if (target) {
                    if (DecodePlainPng(bytes, w, h, target, pitch, true, picture.failed))
                        picture.opaque = AllOpaque(target, w, h, pitch);
                } else if (DecodePlainPng(bytes, w, h, picture.pixels, picture.failed)) {
                    picture.opaque = AllOpaque(picture.pixels);
                }
                promise->set_value(std::move(picture));
            });
        }
        SourceFiles()[t->serial_] = path;
        return t;
    }
};

}  // namespace

std::shared_ptr<Texture> LoadTextureInBackground(const std::string& path, int maxSize) {
    return DecodingTexture::Load(path, maxSize);
}

void AwaitAllPictures() {
    // Each texture takes its picture on its next use.
    for (auto& [serial, decoding] : Decodings()) decoding.picture.wait();
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const Color32* rgba, std::string name) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = width;
    t->height_ = height;
    t->name_ = std::move(name);
    t->pixels_.assign(rgba, rgba + std::size_t(width) * height);
    t->opaque_ = std::all_of(t->pixels_.begin(), t->pixels_.end(), [](const Color32& c) { return c.a == 255; });
    return t;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color32 fill, std::string name) {
    if (width <= 0 || height <= 0) return nullptr;
    std::vector<Color32> px(std::size_t(width) * height, fill);
    return FromPixels(width, height, px.data(), std::move(name));
}

Texture* Texture::White() {
    static std::shared_ptr<Texture> white = Solid(1, 1, Color32(255, 255, 255, 255), "white");
    return white.get();
}

void Texture::SetFilter(Filter f) {
    filter_ = f;
    if (Current()) {
        auto mode = f == Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        for (SDL_Texture* t : {tex_, sil_, mir_, silMir_})
            if (t) SDL_SetTextureScaleMode(t, mode);
    }
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
    View view(*this);
    return view.at(x, y);
}

bool Texture::UniformColour(const SDL_Rect& rectIn, Color32& colour) {
    if (isRenderTarget()) return false;
    SDL_Rect rect;
    const SDL_Rect all{0, 0, width_, height_};
    if (!SDL_IntersectRect(&rectIn, &all, &rect)) return false;
    const std::uint64_t key = RectKey(rect);
    if (auto it = uniform_.find(key); it != uniform_.end()) {
        colour = Color32(std::uint8_t(it->second >> 24), std::uint8_t(it->second >> 16), std::uint8_t(it->second >> 8),
                         std::uint8_t(it->second));
        return (it->second >> 32) != 0;
    }
    bool same = false;
    Color32 first;
    {
        View view(*this);
        if (view.valid()) {
            first = view.at(rect.x, rect.y);
            same = true;
            for (int y = rect.y; y < rect.y + rect.h && same; ++y)
                for (int x = rect.x; x < rect.x + rect.w; ++x)
                    if (!(view.at(x, y) == first)) {
                        same = false;
                        break;
                    }
        }
    }
    // Pictures whose drawn rectangles keep changing (bars filling) would grow
    // this without end.
    if (uniform_.size() >= 1024) uniform_.clear();
    uniform_[key] = (std::uint64_t(same) << 32) | first.ToRGBA();
    colour = first;
    return same;
}

SDL_Texture* Texture::Make() {
    TakePicture(serial_, name_, pixels_, opaque_, pixelsInDisplay_, tex_, gen_);
    ReadAgain(serial_, width_, height_, pixels_);
    // A picture whose only copy went with a renderer that closed unasked has nothing left to show.
    if (pixels_.size() != std::size_t(width_) * height_) return nullptr;
    SDL_Texture* t = MakeFilled(width_, height_, filter_, [&](int y, std::uint32_t* out) {
        const Color32* row = &pixels_[std::size_t(y) * width_];
        for (int x = 0; x < width_; ++x) out[x] = Argb(row[x], false);
    });
    // The display's copy is now the picture's only one.
    if (t) {
        pixelsInDisplay_ = true;
        std::vector<Color32>().swap(pixels_);
    }
    return t;
}

SDL_Texture* Texture::sdl() {
    TakePicture(serial_, name_, pixels_, opaque_, pixelsInDisplay_, tex_, gen_);
    if (!Display::isOpen()) return nullptr;
    if (gen_ != Display::generation()) {
        tex_ = sil_ = mir_ = silMir_ = nullptr;
        gen_ = Display::generation();
    }
    if (!tex_) tex_ = Make();
    return tex_;
}

SDL_Texture* Texture::silhouette() {
    if (isRenderTarget()) return nullptr;
    if (!sdl()) return nullptr;
    if (!sil_) sil_ = Derive(View(*this), SDL_Rect{0, 0, width_, height_}, true, false, filter_);
    return sil_;
}

Texture::Piece Texture::Derived(const SDL_Rect& srcIn, bool white, bool mirror) {
    Piece piece;
    if (isRenderTarget() || !sdl()) return piece;
    SDL_Rect src;
    const SDL_Rect all{0, 0, width_, height_};
    if (!SDL_IntersectRect(&srcIn, &all, &src)) return piece;
    if (!white && !mirror) return {tex_, src, width_, height_};
    if (static_cast<long long>(width_) * height_ < kWholeDerivedMaxPixels) {
        SDL_Texture*& whole = white ? (mirror ? silMir_ : sil_) : mir_;
        if (!whole) whole = Derive(View(*this), all, white, mirror, filter_);
        if (!whole) return piece;
        if (mirror) src.x = width_ - src.x - src.w;
        return {whole, src, width_, height_};
    }
    PieceCache& cache = Pieces();
    cache.Follow(Display::generation());
    const std::uint64_t key = RectKey(src) ^ (std::uint64_t(white) << 62) ^ (std::uint64_t(mirror) << 63);
    auto& own = cache.entries[serial_];
    if (auto it = own.find(key); it != own.end() && cache.Valid(it->second)) {
        const PiecePage& page = cache.pages[it->second.page];
        return {page.texture, it->second.at, page.w, page.h};
    }
    PieceEntry entry{};
    if (!cache.Place(src.w, src.h, entry)) return piece;
    // Entries whose page started over are dead: they go as the page is reused.
    if (own.size() > 4096)
        for (auto it = own.begin(); it != own.end();) it = cache.Valid(it->second) ? std::next(it) : own.erase(it);
    DeriveInto(cache.pages[entry.page].texture, entry.at, View(*this), src, white, mirror);
    own[key] = entry;
    const PiecePage& page = cache.pages[entry.page];
    return {page.texture, entry.at, page.w, page.h};
}

std::shared_ptr<Texture> Texture::Recoloured(const Texture& mask, const std::vector<Region>& regions) const {
    if (isRenderTarget() || mask.isRenderTarget()) return nullptr;
    std::uint64_t key = serial_ * 1000003u ^ mask.serial_ * 7919u;
    for (const Region& r : regions) {
        Color32 c(r.color);
        key = key * 1099511628211ull ^ (std::uint64_t(r.index) << 40) ^ c.ToRGBA() ^
              (std::uint64_t(std::lround(r.strength * 1000.0f)) << 48);
    }
    auto& cache = RecolouredCopies();
    const std::int64_t frame = Time::Frame();
    for (auto& e : cache)
        if (e.key == key) {
            e.asked = frame;
            return e.tex;
        }
    // A copy asked for neither in this frame nor in the last one is no longer drawn (a colour picked over,
    // its hero gone): it goes before another is made. Each is a sheet's size.
    std::erase_if(cache, [&](const RecolouredCopy& e) { return e.asked < frame - 1; });
    // The copy is made in place: no picture-sized buffer in between.
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = width_;
    t->height_ = height_;
    t->filter_ = filter_;
    t->name_ = name_ + " (recoloured)";
    std::vector<Color32>& out = t->pixels_;
    out.resize(std::size_t(width_) * height_);
    {
        View picture(*this);
        if (!picture.valid()) return nullptr;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) out[std::size_t(y) * width_ + x] = picture.at(x, y);
    }
    {
        // The mask may be the picture itself, which is read once more here.
        std::vector<Color32> maskCopy;
        std::optional<View> maskView;
        if (&mask == this) maskCopy = out;
        else maskView.emplace(mask);
        if (maskView && !maskView->valid()) return nullptr;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                // The mask may be smaller or larger than the picture: sample it at the
                // same relative place.
                int mx = mask.width_ == width_ ? x : x * mask.width_ / width_;
                int my = mask.height_ == height_ ? y : y * mask.height_ / height_;
                const Color32 mp = maskView ? maskView->at(mx, my) : maskCopy[std::size_t(my) * mask.width_ + mx];
                int region = (mp.r + 12) / 25;
                if (region == 0) continue;
                for (const Region& r : regions) {
                    if (r.index != region) continue;
                    Color32& p = out[std::size_t(y) * width_ + x];
                    float lum = (0.299f * p.r + 0.587f * p.g + 0.114f * p.b) / 255.0f * 2.0f;
                    Color base(p);
                    Color shaded(Mathf::Clamp01(r.color.r * lum), Mathf::Clamp01(r.color.g * lum),
                                 Mathf::Clamp01(r.color.b * lum), base.a);
                    Color32 q(Color::Lerp(base, shaded, Mathf::Clamp01(r.strength)));
                    q.a = p.a;
                    p = q;
                    break;
                }
            }
    }
    t->opaque_ = AllOpaque(out);
    // A mask is only ever read to make these copies, and one from a file is read again from it for the next:
    // it need not be held meanwhile (a hero's is as large as the hero's sheet).
    if (Texture& m = const_cast<Texture&>(mask); &m != this && SourceFiles().count(m.serial_)) {
        TakePicture(m.serial_, m.name_, m.pixels_, m.opaque_, m.pixelsInDisplay_, m.tex_, m.gen_);
        if (m.Current())
            for (SDL_Texture* copy : {m.tex_, m.sil_, m.mir_, m.silMir_})
                if (copy) SDL_DestroyTexture(copy);
        m.tex_ = m.sil_ = m.mir_ = m.silMir_ = nullptr;
        std::vector<Color32>().swap(m.pixels_);
        m.pixelsInDisplay_ = false;
        Pieces().DropOwner(m.serial_);
    }
    if (cache.size() >= 64) cache.erase(cache.begin());
    cache.push_back({key, t, frame});
    return t;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int, std::string name) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        Log::Error("RenderTexture: bad size");
        return nullptr;
    }
    std::shared_ptr<RenderTexture> t(new RenderTexture());
    t->width_ = width;
    t->height_ = height;
    t->name_ = std::move(name);
    return t;
}

namespace {

std::map<std::string, std::shared_ptr<RenderTexture>, std::less<>>& NamedTargets() {
    static std::map<std::string, std::shared_ptr<RenderTexture>, std::less<>> table;
    static bool registered = [] {
        Statics::Register([] { NamedTargets().clear(); });
        return true;
    }();
    (void)registered;
    return table;
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Named(std::string_view name, int width, int height) {
    if (name.empty()) return nullptr;
    auto& table = NamedTargets();
    auto it = table.find(name);
    if (it == table.end()) {
        auto t = Create(width > 0 ? width : 640, height > 0 ? height : 360, 0, std::string(name));
        if (!t) return nullptr;
        return table.emplace(std::string(name), std::move(t)).first->second;
    }
    if (width > 0 && height > 0 && (width != it->second->width() || height != it->second->height()) &&
        !it->second->Resize(width, height))
        return nullptr;
    return it->second;
}

std::shared_ptr<RenderTexture> RenderTexture::FindNamed(std::string_view name) {
    auto& table = NamedTargets();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

bool RenderTexture::Resize(int width, int height) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        Log::Error("RenderTexture: bad size");
        return false;
    }
    if (width == width_ && height == height_) return true;
    if (tex_ && Current()) SDL_DestroyTexture(tex_);
    tex_ = nullptr;
    width_ = width;
    height_ = height;
    return true;
}

SDL_Texture* RenderTexture::Make() {
    SDL_Renderer* r = Display::renderer();
    if (!r) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!t) {
        Log::Error(std::string("RenderTexture failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, filter_ == Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // A new target starts clear rather than with whatever memory it got.
    SDL_Texture* old = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, t);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_SetRenderTarget(r, old);
    return t;
}

bool RenderTexture::ReadPixels(std::vector<Color32>& out) {
    out.clear();
    SDL_Texture* t = sdl();
    SDL_Renderer* r = Display::renderer();
    if (!t || !r) return false;
    SDL_Texture* old = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, t);
    out.resize(std::size_t(width_) * height_);
    bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4) == 0;
    SDL_SetRenderTarget(r, old);
    if (!ok) out.clear();
    return ok;
}

}  // namespace eng
