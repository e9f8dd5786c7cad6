// Quads of one colour take quicker ways through SDL's software renderer than a textured copy: a trapezoid
// (a floor seen in perspective) as untextured triangles, a turned rectangle drawn unblended as a blended
// copy. Each must leave exactly the pixels the textured way leaves, over a background of distinct pixels
// so that a pixel touched where it should not be shows as well as one missed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/render/Renderer.h"

namespace {

using eng::Vec2;

constexpr int kW = 96, kH = 64;

struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    SDL_Texture* white = nullptr;
    Target() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!sdl) return;
        // The background: every pixel its own colour, some of them see-through.
        auto* px = static_cast<Uint32*>(surface->pixels);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                px[y * surface->pitch / 4 + x] = (Uint32(40 + 2 * y) << 24) | (Uint32(3 * x) << 16) |
                                                 (Uint32(4 * y) << 8) | Uint32((x * y) & 0xff);
        const Uint32 one = 0xffffffffu;
        white = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (white) SDL_UpdateTexture(white, nullptr, &one, 4);
    }
    ~Target() {
        if (white) SDL_DestroyTexture(white);
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    // The quad drawn as the sprite programs draw an opaque picture: unblended, told or not told that its
    // texels are all of one colour.
    void Draw(const std::array<Vec2, 4>& corners, const eng::Color& colour, bool toldUniform) {
        eng::DrawContext ctx;
        ctx.sdl = sdl;
        ctx.viewport = eng::Rect(0, 0, float(kW), float(kH));
        const eng::Color32 texel(255, 255, 255, 255);
        ctx.Quad(white, 1, 1, eng::Rect(0, 0, 1, 1), corners, colour, SDL_BLENDMODE_NONE,
                 toldUniform ? &texel : nullptr);
        SDL_RenderFlush(sdl);
    }
    Uint32 At(int x, int y) const { return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x]; }
};

// A rectangle of w × h pixels centred at (cx, cy), turned by `degrees`: bottom-left, bottom-right,
// top-right, top-left on the screen (y down).
std::array<Vec2, 4> Turned(float cx, float cy, float w, float h, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    const Vec2 u(std::cos(a) * w * 0.5f, std::sin(a) * w * 0.5f), v(std::sin(a) * h * 0.5f, -std::cos(a) * h * 0.5f);
    const Vec2 c(cx, cy);
    return {c - u - v, c + u - v, c + u + v, c - u + v};
}

TEST(UniformQuad, TheQuickWaysLeaveTheSamePixelsAsTheTexturedCopy) {
    struct Case {
        const char* what;
        std::array<Vec2, 4> corners;
        eng::Color colour;
    };
    const Case cases[] = {
        {"a floor in perspective", {Vec2(-8.3f, 60.6f), Vec2(101.2f, 60.6f), Vec2(77.7f, 21.2f), Vec2(14.1f, 21.2f)},
         eng::Color(0.55f, 0.5f, 0.42f, 1)},
        {"a sheared band", {Vec2(3.5f, 40.25f), Vec2(60.75f, 44.5f), Vec2(70.2f, 12.1f), Vec2(10.6f, 9.9f)},
         eng::Color(0.2f, 0.45f, 0.7f, 1)},
        {"a house turned by the sea's roll", Turned(40.3f, 30.7f, 37.5f, 40.0f, -0.4234f), eng::Color(0.8f, 0.55f, 0.4f, 1)},
        {"turned the other way", Turned(50.6f, 33.2f, 53.0f, 21.0f, 0.6f), eng::Color(1, 1, 1, 1)},
        {"a steep turn", Turned(47.0f, 31.0f, 30.0f, 12.0f, 33.0f), eng::Color(0.1f, 0.9f, 0.3f, 1)},
        {"turned past the edge", Turned(90.0f, 5.0f, 40.0f, 30.0f, -12.0f), eng::Color(0.6f, 0.2f, 0.9f, 1)},
    };
    for (const Case& c : cases) {
        Target quick, textured;
        ASSERT_NE(quick.white, nullptr) << SDL_GetError();
        ASSERT_NE(textured.white, nullptr) << SDL_GetError();
        quick.Draw(c.corners, c.colour, true);
        textured.Draw(c.corners, c.colour, false);
        int differ = 0, drawn = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Uint32 want = textured.At(x, y);
                if ((want >> 24) == 0xff) ++drawn;  // the background is nowhere opaque
                if (quick.At(x, y) != want && differ++ < 3)
                    ADD_FAILURE() << c.what << ": pixel " << x << "," << y << " is " << std::hex << quick.At(x, y)
                                  << ", not " << want;
            }
        EXPECT_EQ(differ, 0) << c.what;
        EXPECT_GT(drawn, 100) << c.what << ": the quad drew";
    }
}

}  // namespace
