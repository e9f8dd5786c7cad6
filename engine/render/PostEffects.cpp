// Bloom, grain, grading and material copies.
#include "engine/render/PostEffects.h"

#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/render/Display.h"

namespace eng {

namespace {

const auto regBloom = Register<BloomEffect, ImageEffect>("BloomEffect")
                          .Field("threshold", &BloomEffect::threshold)
                          .Field("intensity", &BloomEffect::intensity)
                          .Field("blurSize", &BloomEffect::blurSize);
const auto regNoise = Register<NoiseEffect, ImageEffect>("NoiseEffect");
const auto regGrade = Register<ColorGradeEffect, ImageEffect>("ColorGradeEffect");
const auto regMatFx = Register<MaterialEffect, ImageEffect>("MaterialEffect");

Uint8 U8(float v) { return Uint8(Mathf::Clamp01(v) * 255.0f + 0.5f); }

// Copies a whole texture over a whole target with a colour, blend and optional
// offset.
void Copy(SDL_Texture* from, SDL_Texture* to, int w, int h, const Color& c, SDL_BlendMode blend, int dx = 0,
          int dy = 0) {
    SDL_Renderer* r = Display::renderer();
    if (!r || !from) return;
    SDL_SetRenderTarget(r, to);
    SDL_RenderSetViewport(r, nullptr);
    SDL_SetTextureColorMod(from, U8(c.r), U8(c.g), U8(c.b));
    SDL_SetTextureAlphaMod(from, U8(c.a));
    SDL_SetTextureBlendMode(from, blend);
    SDL_Rect d{dx, dy, w, h};
    SDL_RenderCopy(r, from, nullptr, &d);
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
}

Texture* Grain() {
    static std::shared_ptr<Texture> noise = [] {
        const int n = 64;
        Rng rng(1234);
        std::vector<Color32> px(n * n);
        for (auto& p : px) {
            auto v = std::uint8_t(rng.Int(0, 256));
            p = Color32(v, v, v, 255);
        }
        return Texture::FromPixels(n, n, px.data(), "grain");
    }();
    return noise.get();
}

// Texel i of a copy of `texels` texels scaled onto `pixels` pixels, for every pixel: SDL's nearest
// sampling, each pixel's texel at its centre in 16.16 steps.
void NearestTexels(int texels, int pixels, std::vector<int>& out) {
    const Uint32 step = (Uint32(texels) << 16) / Uint32(pixels);
    out.resize(std::size_t(pixels));
    for (int i = 0; i < pixels; ++i) out[std::size_t(i)] = int((step / 2 + Uint32(i) * step) >> 16);
}

// A render target of SDL's software renderer that its scaled copies sample without smoothing.
bool SoftTarget(SDL_Texture* tex, int w, int h) {
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    SDL_ScaleMode scaling = SDL_ScaleModeLinear;
    return tex && SDL_QueryTexture(tex, &format, &access, &tw, &th) == 0 && format == SDL_PIXELFORMAT_ARGB8888 &&
           access == SDL_TEXTUREACCESS_TARGET && tw == w && th == h && SDL_GetTextureScaleMode(tex, &scaling) == 0 &&
           scaling == SDL_ScaleModeNearest;
}

}  // namespace

bool BloomInMemory(RenderTexture& src, RenderTexture& dst, int halfW, int halfH, int quarterW, int quarterH, Uint8 keep,
                   Uint8 glow) {
    SDL_Renderer* r = Display::renderer();
    SDL_RendererInfo info;
    if (!r || SDL_GetRendererInfo(r, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return false;
    const int w = src.width(), h = src.height();
    if (w <= 0 || h <= 0 || w >= 32768 || h >= 32768 || dst.width() != w || dst.height() != h || halfW <= 0 ||
        halfH <= 0 || quarterW <= 0 || quarterH <= 0 || halfW >= 32768 || halfH >= 32768)
        return false;
    // Each of the three copies scaled: SDL copies one at its own size with other sums.
    if ((halfW == w && halfH == h) || (quarterW == halfW && quarterH == halfH) || (quarterW == w && quarterH == h))
        return false;
    SDL_Texture* from = src.sdl();
    SDL_Texture* to = dst.sdl();
    if (from == to || !SoftTarget(from, w, h) || !SoftTarget(to, w, h)) return false;
    // The picture is read a band of rows at a time, each band added to and written while it is still in
    // the cache.
    constexpr int kBand = 32;
    static std::vector<Uint32> band;
    band.resize(std::size_t(w) * std::size_t(kBand));
    static std::vector<int> halfColumns, halfRows, quarterColumns, quarterRows, columns, rows;
    NearestTexels(w, halfW, halfColumns);
    NearestTexels(h, halfH, halfRows);
    NearestTexels(halfW, quarterW, quarterColumns);
    NearestTexels(halfH, quarterH, quarterRows);
    NearestTexels(quarterW, w, columns);
    NearestTexels(quarterH, h, rows);
    SDL_Texture* old = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, from);
    // The glow: the picture sampled down twice (the texels darkened by `keep` on the way) and premultiplied
    // by its alpha faded by `glow`, as SDL's added copy takes it, from the rows it samples. Its alpha is 0:
    // the added copy leaves the target's alpha as it was.
    static std::vector<Uint32> glowTexels;
    glowTexels.resize(std::size_t(quarterW) * std::size_t(quarterH));
    bool read = true;
    for (int qy = 0; qy < quarterH && read; ++qy) {
        const SDL_Rect line{0, halfRows[std::size_t(quarterRows[std::size_t(qy)])], w, 1};
        read = SDL_RenderReadPixels(r, &line, SDL_PIXELFORMAT_ARGB8888, band.data(), w * 4) == 0;
        Uint32* out = &glowTexels[std::size_t(qy) * std::size_t(quarterW)];
        for (int qx = 0; qx < quarterW; ++qx)
            out[qx] = band[std::size_t(halfColumns[std::size_t(quarterColumns[std::size_t(qx)])])];
        int qx = 0;
#if defined(__SSE2__)
        // Two texels at a time with the same sums, each channel in 16 bits: for x up to 255 * 255, x / 255
        // is (x + 1 + (x >> 8)) >> 8, and a sum SDL leaves out (an opaque texel's premultiplying) changes
        // nothing when taken.
        const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
        const __m128i mod = _mm_setr_epi16(keep, keep, keep, glow, keep, keep, keep, glow);
        const __m128i colours = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
        auto div255 = [&](__m128i v) {
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
        };
        for (; qx + 2 <= quarterW; qx += 2) {
            __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(out + qx)), zero);
            t = div255(_mm_mullo_epi16(t, mod));
            const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, 0xFF), 0xFF);
            t = _mm_and_si128(div255(_mm_mullo_epi16(t, a)), colours);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + qx), _mm_packus_epi16(t, t));
        }
#endif
        for (; qx < quarterW; ++qx) {
            const Uint32 p = out[qx];
            Uint32 cr = (p >> 16) & 0xFF, cg = (p >> 8) & 0xFF, cb = p & 0xFF, a = p >> 24;
            cr = cr * keep / 255;
            cg = cg * keep / 255;
            cb = cb * keep / 255;
            a = a * glow / 255;
            if (a < 255) {
                cr = cr * a / 255;
                cg = cg * a / 255;
                cb = cb * a / 255;
            }
            out[qx] = (cr << 16) | (cg << 8) | cb;
        }
    }
    // The picture with the glow grown over it added, each channel held at 255. Should a band fail part
    // way, SDL's copies that follow overwrite the whole target.
    static std::vector<Uint32> glowLine;
    glowLine.resize(std::size_t(w));
    int lineRow = -1;
    for (int y0 = 0; y0 < h && read; y0 += kBand) {
        const SDL_Rect rect{0, y0, w, std::min(kBand, h - y0)};
        read = SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_ARGB8888, band.data(), w * 4) == 0;
        for (int y = y0; y < y0 + rect.h && read; ++y) {
            if (rows[std::size_t(y)] != lineRow) {
                lineRow = rows[std::size_t(y)];
                const Uint32* g = &glowTexels[std::size_t(lineRow) * std::size_t(quarterW)];
                for (int x = 0; x < w; ++x) glowLine[std::size_t(x)] = g[columns[std::size_t(x)]];
            }
            Uint32* row = &band[std::size_t(y - y0) * std::size_t(w)];
            int x = 0;
#if defined(__SSE2__)
            for (; x + 4 <= w; x += 4) {
                const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
                const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&glowLine[std::size_t(x)]));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_adds_epu8(p, g));
            }
#endif
            for (; x < w; ++x) {
                const Uint32 p = row[x], g = glowLine[std::size_t(x)];
                Uint32 out = p & 0xFF000000u;
                for (unsigned c = 0; c < 24; c += 8)
                    out |= std::min<Uint32>(((p >> c) & 0xFF) + ((g >> c) & 0xFF), 255) << c;
                row[x] = out;
            }
        }
        read = read && SDL_UpdateTexture(to, &rect, band.data(), w * 4) == 0;
    }
    SDL_SetRenderTarget(r, old);
    if (!read) return false;
    // The picture's copy state as the copies leave it.
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
    return true;
}

void BloomEffect::ProcessImage(RenderTexture& src, RenderTexture& dst) {
    SDL_Renderer* r = Display::renderer();
    if (!r) return;
    int div = std::max(2, int(2 * std::max(1.0f, blurSize)));
    int hw = std::max(1, src.width() / div), hh = std::max(1, src.height() / div);
    int qw = std::max(1, hw / 2), qh = std::max(1, hh / 2);
    float keep = Mathf::Clamp01(1.0f - threshold);
    if (BloomInMemory(src, dst, hw, hh, qw, qh, U8(keep), U8(Mathf::Clamp01(intensity)))) return;
    SDL_Texture* old = SDL_GetRenderTarget(r);
    if (!half_ || half_->width() != hw || half_->height() != hh) {
        half_ = RenderTexture::Create(hw, hh);
        quarter_ = RenderTexture::Create(qw, qh);
    }
    Copy(src.sdl(), dst.sdl(), dst.width(), dst.height(), Color::white(), SDL_BLENDMODE_NONE);
    Copy(src.sdl(), half_->sdl(), hw, hh, Color(keep, keep, keep, 1), SDL_BLENDMODE_NONE);
    Copy(half_->sdl(), quarter_->sdl(), quarter_->width(), quarter_->height(), Color::white(), SDL_BLENDMODE_NONE);
    Copy(quarter_->sdl(), dst.sdl(), dst.width(), dst.height(), Color(1, 1, 1, Mathf::Clamp01(intensity)),
         SDL_BLENDMODE_ADD);
    SDL_SetRenderTarget(r, old);
}

void NoiseEffect::ProcessImage(RenderTexture& src, RenderTexture& dst) {
    SDL_Renderer* r = Display::renderer();
    if (!r) return;
    SDL_Texture* old = SDL_GetRenderTarget(r);
    Copy(src.sdl(), dst.sdl(), dst.width(), dst.height(), Color::white(), SDL_BLENDMODE_NONE);
    float a = Mathf::Clamp01(intensity);
    if (a > 0.0f) {
        Texture* g = Grain();
        ++frame_;
        // A different tile offset each frame keeps the grain alive.
        int ox = (frame_ * 37) % g->width(), oy = (frame_ * 17) % g->height();
        for (int y = -oy; y < dst.height(); y += g->height())
            for (int x = -ox; x < dst.width(); x += g->width())
                Copy(g->sdl(), dst.sdl(), g->width(), g->height(), Color(1, 1, 1, a), SDL_BLENDMODE_BLEND, x, y);
    }
    SDL_SetRenderTarget(r, old);
}

void ColorGradeEffect::ProcessImage(RenderTexture& src, RenderTexture& dst) {
    SDL_Renderer* r = Display::renderer();
    if (!r) return;
    SDL_Texture* old = SDL_GetRenderTarget(r);
    Color c(tint.r * brightness, tint.g * brightness, tint.b * brightness, 1);
    Copy(src.sdl(), dst.sdl(), dst.width(), dst.height(), c, SDL_BLENDMODE_NONE);
    if (saturation < 1.0f) {
        // Toward grey: a flat mid-grey layer by the missing saturation.
        SDL_SetRenderTarget(r, dst.sdl());
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, U8(0.5f * brightness), U8(0.5f * brightness), U8(0.5f * brightness),
                               U8(0.5f * (1.0f - Mathf::Clamp01(saturation))));
        SDL_RenderFillRect(r, nullptr);
    }
    SDL_SetRenderTarget(r, old);
}

}  // namespace eng
