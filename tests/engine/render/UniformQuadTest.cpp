// Quads of one colour take quicker ways through SDL's software renderer than a textured copy: a trapezoid
// (a floor seen in perspective) as untextured triangles, a turned rectangle drawn unblended as a blended
// copy, and a picture blown up far past its size (a pulse) or stretched one way (a panel's edge) as fills of
// its blocks of one colour. Each must leave exactly the pixels the textured way leaves, over a background of
// distinct pixels so that a pixel touched where it should not be shows as well as one missed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/DisplayFixture.h"

namespace {

using eng::Vec2;

constexpr int kW = 96, kH = 64;

// Every pixel its own colour, none of them opaque.
Uint32 Background(int x, int y) {
    return (Uint32(40 + y % 100) << 24) | (Uint32((3 * x) & 0xff) << 16) | (Uint32((4 * y) & 0xff) << 8) |
           Uint32((x * y) & 0xff);
}

void PaintBackground(SDL_Surface* surface) {
    auto* px = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) px[y * surface->pitch / 4 + x] = Background(x, y);
}

struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    SDL_Texture* white = nullptr;
    Target() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!sdl) return;
        PaintBackground(surface);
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
        {"a floor in perspective",
         {Vec2(-8.3f, 60.6f), Vec2(101.2f, 60.6f), Vec2(77.7f, 21.2f), Vec2(14.1f, 21.2f)},
         eng::Color(0.55f, 0.5f, 0.42f, 1)},
        {"a sheared band",
         {Vec2(3.5f, 40.25f), Vec2(60.75f, 44.5f), Vec2(70.2f, 12.1f), Vec2(10.6f, 9.9f)},
         eng::Color(0.2f, 0.45f, 0.7f, 1)},
        {"a house turned by the sea's roll", Turned(40.3f, 30.7f, 37.5f, 40.0f, -0.4234f),
         eng::Color(0.8f, 0.55f, 0.4f, 1)},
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

class BlownUpPicture : public test::DisplayFixture<160, 96> {
protected:
    // A panel as the menus draw them: a border of one colour round a block of another, with a see-through
    // texel and an odd one in the block, so that a fill taking a texel's neighbour shows.
    static eng::Color32 Texel(int x, int y) {
        if (x == 5 && y == 3) return eng::Color32(250, 10, 10, 90);
        if (x == 9 && y == 4) return eng::Color32(0, 0, 0, 0);
        if (x < 2 || y < 2 || x >= 14 || y >= 6) return eng::Color32(66, 40, 96, 255);
        return eng::Color32(112, 64, 160, 230);
    }
    // The panel's texels `from` onto `to`, blended: through the sprite program, which may fill it (the quick
    // way), or as SDL's scaled copy.
    enum class How { Program, Quad, Sdl };
    std::vector<Uint32> Draw(const SDL_Rect& from, const SDL_Rect& to, const eng::Color& colour, How how) {
        std::vector<eng::Color32> texels;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) texels.push_back(Texel(x, y));
        auto picture = eng::Texture::FromPixels(16, 8, texels.data(), "panel");
        SDL_Surface* screen = eng::Display::headlessSurface();
        PaintBackground(screen);
        eng::DrawContext ctx;
        ctx.sdl = eng::Display::renderer();
        SDL_SetRenderTarget(ctx.sdl, nullptr);
        SDL_RenderSetViewport(ctx.sdl, nullptr);
        ctx.viewport = eng::Rect(0, 0, float(W), float(H));
        const float x0 = float(to.x), y0 = float(to.y), x1 = float(to.x + to.w), y1 = float(to.y + to.h);
        const eng::Rect texelRect(float(from.x), float(from.y), float(from.w), float(from.h));
        const std::array<Vec2, 4> corners{Vec2(x0, y1), Vec2(x1, y1), Vec2(x1, y0), Vec2(x0, y0)};
        if (how == How::Program) {
            ctx.DrawSpritePixels(picture.get(), texelRect, corners, colour, nullptr);
        } else if (how == How::Quad) {
            ctx.Quad(picture->sdl(), 16, 8, texelRect, corners, colour, SDL_BLENDMODE_BLEND);
        } else {
            SDL_Texture* tex = picture->sdl();
            const eng::Color32 c(colour);
            SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(tex, c.a);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(ctx.sdl, tex, &from, &to);
        }
        SDL_RenderFlush(ctx.sdl);
        std::vector<Uint32> out;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                out.push_back(static_cast<const Uint32*>(screen->pixels)[y * screen->pitch / 4 + x]);
        return out;
    }
    struct Case {
        const char* what;
        SDL_Rect from, to;
        eng::Color colour;
    };
    // The copy of `c` drawn `how` leaves the pixels drawing it `reference` leaves, and it drew.
    void ExpectSamePixels(const Case& c, How how, How reference) {
        const std::vector<Uint32> want = Draw(c.from, c.to, c.colour, reference);
        const std::vector<Uint32> got = Draw(c.from, c.to, c.colour, how);
        ASSERT_EQ(want.size(), got.size());
        int differ = 0, changed = 0;
        for (std::size_t i = 0; i < want.size(); ++i) {
            if (got[i] != want[i] && differ++ < 3)
                ADD_FAILURE() << c.what << ": pixel " << i % W << "," << i / W << " is " << std::hex << got[i]
                              << ", not " << want[i];
            changed += want[i] != Background(int(i % W), int(i / W));
        }
        EXPECT_EQ(differ, 0) << c.what;
        EXPECT_GT(changed, 0) << c.what << ": the copy drew";
    }
};

TEST_F(BlownUpPicture, FilledBlockByBlockItTakesTheScaledCopysPixels) {
    const Case cases[] = {
        {"twice the size", {0, 0, 16, 8}, {10, 20, 32, 16}, eng::Color(1, 1, 1, 1)},
        {"an odd scale, faded", {0, 0, 16, 8}, {3, 5, 141, 71}, eng::Color(1, 1, 1, 0.55f)},
        {"tinted, part of the panel", {3, 1, 11, 6}, {7, 2, 97, 83}, eng::Color(0.9f, 0.6f, 0.3f, 0.8f)},
        {"grown past the screen", {0, 0, 16, 8}, {-200, -130, 560, 330}, eng::Color(1, 1, 1, 0.9f)},
        {"grown past one edge", {0, 0, 16, 8}, {-37, 11, 173, 59}, eng::Color(1, 1, 1, 1)},
        {"an edge stretched along, its height kept", {0, 1, 16, 2}, {5, 40, 150, 2}, eng::Color(1, 1, 1, 1)},
        {"stretched across and shrunk down, faded", {0, 0, 16, 8}, {4, 60, 150, 5}, eng::Color(1, 1, 1, 0.7f)},
        {"a side stretched down, tinted", {1, 2, 2, 4}, {20, 10, 2, 60}, eng::Color(0.5f, 0.9f, 0.7f, 1)},
    };
    for (const Case& c : cases) ExpectSamePixels(c, How::Program, How::Quad);
}

// Stretched one way onto no pixels the other way (a bar at no height), the copy draws nothing, as SDL's.
TEST_F(BlownUpPicture, StretchedOntoNoPixelsItDrawsNothing) {
    for (const SDL_Rect to : {SDL_Rect{5, 40, 150, 0}, SDL_Rect{20, 10, 0, 60}}) {
        const SDL_Rect from{0, 1, 16, 2};
        EXPECT_EQ(Draw(from, to, eng::Color(1, 1, 1, 1), How::Program),
                  Draw(from, to, eng::Color(1, 1, 1, 1), How::Sdl))
            << to.w << "x" << to.h;
    }
}

// A copy a hair shorter or longer than its texels along one axis goes as unscaled bands of texel rows or
// columns where that gives the same pixels; each way must take SDL's own scaled copy's pixels, see-through
// texels (which an unmodulated unscaled blend rounds differently) and tints included.
TEST_F(BlownUpPicture, ScaledByAHairItTakesTheScaledCopysPixelsInBands) {
    const Case cases[] = {
        {"a row shorter", {0, 0, 16, 8}, {10, 20, 16, 7}, eng::Color(1, 1, 1, 1)},
        {"two rows longer, faded", {0, 0, 16, 8}, {30, 9, 16, 10}, eng::Color(1, 1, 1, 0.55f)},
        {"a column shorter, tinted", {1, 1, 14, 6}, {7, 2, 13, 6}, eng::Color(0.9f, 0.6f, 0.3f, 0.8f)},
        {"three columns longer", {0, 0, 16, 8}, {50, 40, 19, 8}, eng::Color(1, 1, 1, 1)},
        {"the border alone, a row shorter", {0, 0, 16, 2}, {60, 70, 16, 1}, eng::Color(1, 1, 1, 1)},
    };
    for (const Case& c : cases) ExpectSamePixels(c, How::Program, How::Sdl);
}

}  // namespace
