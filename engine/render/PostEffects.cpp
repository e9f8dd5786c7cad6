// Bloom, grain, grading and material copies.
#include "engine/render/PostEffects.h"

#include <cmath>
#include <vector>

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

}  // namespace

void BloomEffect::ProcessImage(RenderTexture& src, RenderTexture& dst) {
    SDL_Renderer* r = Display::renderer();
    if (!r) return;
    SDL_Texture* old = SDL_GetRenderTarget(r);
    int div = std::max(2, int(2 * std::max(1.0f, blurSize)));
    int hw = std::max(1, src.width() / div), hh = std::max(1, src.height() / div);
    if (!half_ || half_->width() != hw || half_->height() != hh) {
        half_ = RenderTexture::Create(hw, hh);
        quarter_ = RenderTexture::Create(std::max(1, hw / 2), std::max(1, hh / 2));
    }
    Copy(src.sdl(), dst.sdl(), dst.width(), dst.height(), Color::white(), SDL_BLENDMODE_NONE);
    float keep = Mathf::Clamp01(1.0f - threshold);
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
