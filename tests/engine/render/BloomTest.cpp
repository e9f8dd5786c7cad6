// The bloom worked out in memory must leave exactly the pixels of SDL's four copies (the picture copied,
// sampled down twice with the darkening, grown back and added), over a picture of distinct colours and
// alphas, bright enough in places for the sums to saturate.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Texture.h"
#include "support/DisplayFixture.h"

namespace {

// Draws a test picture, lets SDL bloom it as the reference, and compares the in-memory result
// pixel for pixel. The reference comes from the renderer in use, so no expected pixel values are
// stored here.
class DrawnBloom : public test::DisplayFixture<64, 48> {
protected:
    SDL_Renderer* sdl() const { return eng::Display::renderer(); }

    // A w×h target of distinct pixels: clear, opaque and see-through, dark and near white.
    std::shared_ptr<eng::RenderTexture> Picture(int w, int h) {
        auto t = eng::RenderTexture::Create(w, h);
        SDL_SetRenderTarget(sdl(), t->sdl());
        // Without blending, each point is stored with its own alpha; blended, a clear pixel would
        // leave no trace of its colour.
        SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_NONE);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The tests go in order: (0, 0) is clear, (1, 0) is opaque because x * y is 0, and
                // (1, 1) gets 30 + 16 = 46. The last branch stays between 30 and 254.
                const int a = (x + 2 * y) % 7 == 0 ? 0 : (x * y) % 3 == 0 ? 255 : 30 + (11 * x + 5 * y) % 225;
                // The casts wrap at 256: green reaches 251 in row 23 and starts again at 2 in row
                // 24, which gives hard edges for the scaling to sample.
                SDL_SetRenderDrawColor(sdl(), Uint8(255 - 3 * x), Uint8(90 + 7 * y), Uint8(13 * x + 29 * y), Uint8(a));
                SDL_RenderDrawPoint(sdl(), x, y);
            }
        SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(sdl(), nullptr);
        return t;
    }

    // A target of `w`×`h` filled with one colour, so that what a bloom leaves in it shows.
    std::shared_ptr<eng::RenderTexture> Filled(int w, int h) {
        auto t = eng::RenderTexture::Create(w, h);
        SDL_SetRenderTarget(sdl(), t->sdl());
        SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_NONE);
        // The picture's own copy is made without blending and covers the target, so none of this
        // colour should be left after a bloom.
        SDL_SetRenderDrawColor(sdl(), 1, 2, 3, 4);
        SDL_RenderFillRect(sdl(), nullptr);
        SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(sdl(), nullptr);
        return t;
    }

    std::vector<Uint32> Pixels(eng::RenderTexture& t) {
        std::vector<Uint32> out(std::size_t(t.width()) * std::size_t(t.height()));
        // SDL reads from the current target, so the texture has to be bound first. The pitch is
        // four bytes for each ARGB8888 pixel.
        SDL_SetRenderTarget(sdl(), t.sdl());
        EXPECT_EQ(SDL_RenderReadPixels(sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), t.width() * 4), 0);
        SDL_SetRenderTarget(sdl(), nullptr);
        return out;
    }

    // SDL's own copies of the bloom, onto `dst`.
    void BloomBySdl(eng::RenderTexture& src, eng::RenderTexture& dst, int hw, int hh, int qw, int qh, Uint8 keep,
                    Uint8 glow) {
        auto half = eng::RenderTexture::Create(hw, hh), quarter = eng::RenderTexture::Create(qw, qh);
        auto copy = [&](SDL_Texture* from, SDL_Texture* to, int w, int h, Uint8 mod, Uint8 alpha, SDL_BlendMode blend) {
            SDL_SetRenderTarget(sdl(), to);
            // Modulation and blend mode belong to the source texture and would stay on it. They
            // are put back below because the picture is copied twice here and used again by the
            // caller.
            SDL_SetTextureColorMod(from, mod, mod, mod);
            SDL_SetTextureAlphaMod(from, alpha);
            SDL_SetTextureBlendMode(from, blend);
            const SDL_Rect d{0, 0, w, h};
            SDL_RenderCopy(sdl(), from, nullptr, &d);
            SDL_SetTextureColorMod(from, 255, 255, 255);
            SDL_SetTextureAlphaMod(from, 255);
            SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
        };
        copy(src.sdl(), dst.sdl(), dst.width(), dst.height(), 255, 255, SDL_BLENDMODE_NONE);
        // `keep` scales the colours by keep/255 and leaves alpha alone. Only this first reduction
        // darkens; the next one copies as is.
        copy(src.sdl(), half->sdl(), hw, hh, keep, 255, SDL_BLENDMODE_NONE);
        copy(half->sdl(), quarter->sdl(), qw, qh, 255, 255, SDL_BLENDMODE_NONE);
        // Adding weights the glow by its own alpha times `glow`, clamps the colours at 255 and
        // leaves the target's alpha unchanged.
        copy(quarter->sdl(), dst.sdl(), dst.width(), dst.height(), 255, glow, SDL_BLENDMODE_ADD);
        SDL_SetRenderTarget(sdl(), nullptr);
    }

    // Counts every mismatch but prints only the first three, since `differ++` runs for each one.
    // `got` has to be at least as long as `want`.
    static int Differing(const std::vector<Uint32>& got, const std::vector<Uint32>& want, const char* what) {
        int differ = 0;
        for (std::size_t i = 0; i < want.size(); ++i)
            if (got[i] != want[i] && differ++ < 3)
                ADD_FAILURE() << what << ": pixel " << i << " is " << std::hex << got[i] << ", not " << want[i];
        return differ;
    }
};

TEST_F(DrawnBloom, InMemoryItTakesSdlsPixels) {
    struct Case {
        const char* what;
        int w, h;  // the picture's size
        float threshold, intensity, blurSize;
        // The effect must arrive at these sizes by itself in the second half of the test, or its
        // pixels will differ.
        int hw, hh, qw, qh;  // the copies' sizes, as the effect picks them
    } cases[] = {
        {"darkened, added faded", 64, 48, 0.6f, 0.8f, 1.0f, 32, 24, 16, 12},
        {"darkened, added whole", 64, 48, 0.6f, 1.0f, 1.0f, 32, 24, 16, 12},
        {"odd sizes, wider glow, not darkened", 61, 37, 0.0f, 0.45f, 1.6f, 20, 12, 10, 6},
        {"nearly black, a hint of glow", 50, 29, 0.95f, 0.1f, 1.0f, 25, 14, 12, 7},
    };
    for (const Case& c : cases) {
        auto picture = Picture(c.w, c.h);
        // Rounded to the nearest byte: threshold 0.6 gives 0.4 * 255 + 0.5, cut to 102, and
        // intensity 0.8 gives 204. A threshold of 0 gives 255, which darkens nothing.
        const Uint8 keep = Uint8((1.0f - c.threshold) * 255.0f + 0.5f), glow = Uint8(c.intensity * 255.0f + 0.5f);
        auto want = Filled(c.w, c.h);
        BloomBySdl(*picture, *want, c.hw, c.hh, c.qw, c.qh, keep, glow);
        const auto wanted = Pixels(*want);
        auto got = Filled(c.w, c.h);
        ASSERT_TRUE(eng::BloomInMemory(*picture, *got, c.hw, c.hh, c.qw, c.qh, keep, glow)) << c.what;
        EXPECT_EQ(Differing(Pixels(*got), wanted, c.what), 0) << c.what;
        // Guards against an empty success: if the bloom changed nothing, two plain copies would
        // match as well.
        EXPECT_NE(wanted, Pixels(*picture)) << c.what << ": the glow shows";
        // The effect itself, from its fields.
        auto* bloom = eng::GameObject::Create("camera")->AddComponent<eng::BloomEffect>();
        bloom->threshold = c.threshold;
        bloom->intensity = c.intensity;
        bloom->blurSize = c.blurSize;
        auto effect = Filled(c.w, c.h);
        // Only the three fields are passed here, so this also checks how the effect turns them
        // into sizes and bytes.
        bloom->ProcessImage(*picture, *effect);
        EXPECT_EQ(Differing(Pixels(*effect), wanted, c.what), 0) << c.what << ", through the effect";
    }
}

TEST_F(DrawnBloom, WhatSdlCopiesWithOtherSumsIsLeftToIt) {
    auto picture = Picture(40, 30);
    auto other = Filled(41, 30);
    auto same = Filled(40, 30);
    // Taken before the refused calls, to show that a false return leaves the target as it was.
    const auto before = Pixels(*same);
    EXPECT_FALSE(eng::BloomInMemory(*picture, *other, 20, 15, 10, 7, 100, 200)) << "a target of another size";
    // The first reduction would be 40 by 30, the picture's own size, so nothing is scaled there.
    EXPECT_FALSE(eng::BloomInMemory(*picture, *same, 40, 30, 20, 15, 100, 200)) << "a copy at its own size";
    EXPECT_FALSE(eng::BloomInMemory(*picture, *picture, 20, 15, 10, 7, 100, 200)) << "onto itself";
    EXPECT_EQ(Pixels(*same), before) << "nothing was drawn";
}

}  // namespace
