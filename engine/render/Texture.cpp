// Textures: CPU pixels kept beside their SDL copies so that effects can derive
// silhouettes, and the SDL copies remade whenever the display was reopened.
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/render/Display.h"

namespace eng {

namespace {

SDL_Texture* Upload(const std::vector<Color32>& px, int w, int h, bool white, Texture::Filter filter,
                    bool mirror = false) {
    SDL_Renderer* r = Display::renderer();
    if (!r || w <= 0 || h <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Log::Error(std::string("Texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint32_t> argb(std::size_t(w) * h);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::size_t row = i / std::size_t(w), col = i % std::size_t(w);
        const Color32& c = mirror ? px[row * w + (w - 1 - col)] : px[i];
        std::uint32_t rgb = white ? 0xFFFFFFu : (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
        argb[i] = (std::uint32_t(c.a) << 24) | rgb;
    }
    SDL_UpdateTexture(t, nullptr, argb.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, filter == Texture::Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return t;
}

}  // namespace

Texture::Texture() {
    static std::uint64_t next = 0;
    serial_ = ++next;
}

Texture::~Texture() {
    // Textures of a closed renderer died with it; only current ones are ours to
    // free.
    if (Current()) {
        for (SDL_Texture* t : {tex_, sil_, mir_, silMir_})
            if (t) SDL_DestroyTexture(t);
    }
}

bool Texture::Current() const { return Display::isOpen() && gen_ == Display::generation(); }

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path, int maxSize) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Warning("Texture not loaded: " + path + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    if (loaded->w > maxSize || loaded->h > maxSize) {
        Log::Warning("Texture too large: " + path);
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("Texture not converted: " + path);
        return nullptr;
    }
    std::vector<Color32> px(std::size_t(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&px[std::size_t(y) * rgba->w], static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    auto t = FromPixels(rgba->w, rgba->h, px.data(), path);
    SDL_FreeSurface(rgba);
    return t;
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
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return Color32(0, 0, 0, 0);
    return pixels_[std::size_t(y) * width_ + x];
}

SDL_Texture* Texture::Make() { return Upload(pixels_, width_, height_, false, filter_); }

SDL_Texture* Texture::sdl() {
    if (!Display::isOpen()) return nullptr;
    if (gen_ != Display::generation()) {
        tex_ = sil_ = mir_ = silMir_ = nullptr;
        gen_ = Display::generation();
    }
    if (!tex_) tex_ = Make();
    return tex_;
}

SDL_Texture* Texture::mirrored() {
    if (!canMirror() || !sdl()) return nullptr;
    if (!mir_) mir_ = Upload(pixels_, width_, height_, false, filter_, true);
    return mir_;
}

SDL_Texture* Texture::silhouetteMirrored() {
    if (!canMirror() || !sdl()) return nullptr;
    if (!silMir_) silMir_ = Upload(pixels_, width_, height_, true, filter_, true);
    return silMir_;
}

SDL_Texture* Texture::silhouette() {
    if (isRenderTarget()) return nullptr;
    if (!sdl()) return nullptr;
    if (!sil_) sil_ = Upload(pixels_, width_, height_, true, filter_);
    return sil_;
}

std::shared_ptr<Texture> Texture::Recoloured(const Texture& mask, const std::vector<Region>& regions) const {
    if (pixels_.empty() || mask.pixels_.empty()) return nullptr;
    std::uint64_t key = serial_ * 1000003u ^ mask.serial_ * 7919u;
    for (const Region& r : regions) {
        Color32 c(r.color);
        key = key * 1099511628211ull ^ (std::uint64_t(r.index) << 40) ^ c.ToRGBA() ^
              (std::uint64_t(std::lround(r.strength * 1000.0f)) << 48);
    }
    struct Entry {
        std::uint64_t key;
        std::shared_ptr<Texture> tex;
    };
    static std::vector<Entry> cache;
    for (auto& e : cache)
        if (e.key == key) return e.tex;
    std::vector<Color32> out = pixels_;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // The mask may be smaller or larger than the picture: sample it at the
            // same relative place.
            int mx = mask.width_ == width_ ? x : x * mask.width_ / width_;
            int my = mask.height_ == height_ ? y : y * mask.height_ / height_;
            int region = (mask.GetPixel(mx, my).r + 12) / 25;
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
    auto t = FromPixels(width_, height_, out.data(), name_ + " (recoloured)");
    t->filter_ = filter_;
    if (cache.size() >= 64) cache.erase(cache.begin());
    cache.push_back({key, t});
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
