// SDL's software triangles drawn the quick way must leave exactly SDL's pixels: a quad of one opaque colour
// filled as rows, upright glyph quads, scaled copies and see-through fills blended straight into the headless
// screen. Each is drawn both
// ways over a background of distinct, see-through pixels, so that a pixel touched where it should not be
// shows as well as one missed or blended with other sums.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftTriangles.h"
#include "engine/render/Texture.h"
#include "support/DisplayFixture.h"

namespace {

using eng::Vec2;

Uint32 Background(int x, int y) {
    return (Uint32(40 + y % 100) << 24) | (Uint32((3 * x) & 0xff) << 16) | (Uint32((4 * y) & 0xff) << 8) |
           Uint32((x * y) & 0xff);
}

// 48×40 texels, each of its own colour, clear, opaque or see-through.
std::shared_ptr<eng::Texture> Picture() {
    std::vector<eng::Color32> texels;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 48; ++x)
            texels.push_back(eng::Color32(std::uint8_t(13 * x + 7 * y), std::uint8_t(200 - 9 * y), std::uint8_t(31 * x),
                                          std::uint8_t((x + y) % 5 == 0   ? 0
                                                       : (x * y) % 3 == 0 ? 255
                                                                          : 40 + 11 * x)));
    return eng::Texture::FromPixels(48, 40, texels.data(), "picture");
}

// A copy of texels `from` onto `to`, modulated by `mod`, in a viewport and clip (none when empty).
struct CopyCase {
    const char* what;
    SDL_Rect from, to;
    SDL_Color mod;
    SDL_BlendMode blend;
    SDL_Rect viewport, clip;
};

class SoftTriangles : public test::DisplayFixture<128, 80> {
protected:
    SDL_Renderer* sdl() const { return eng::Display::renderer(); }

    // The screen painted, the viewport and clip set (none when empty), the drawing done, the pixels read.
    template <class DrawFn>
    std::vector<Uint32> Drawn(const SDL_Rect& viewport, const SDL_Rect& clip, DrawFn draw) {
        SDL_Surface* screen = eng::Display::headlessSurface();
        auto* px = static_cast<Uint32*>(screen->pixels);
        for (int y = 0; y < screen->h; ++y)
            for (int x = 0; x < screen->w; ++x) px[y * screen->pitch / 4 + x] = Background(x, y);
        SDL_SetRenderTarget(sdl(), nullptr);
        SDL_RenderSetViewport(sdl(), viewport.w > 0 ? &viewport : nullptr);
        SDL_RenderSetClipRect(sdl(), clip.w > 0 ? &clip : nullptr);
        draw();
        SDL_RenderFlush(sdl());
        SDL_RenderSetClipRect(sdl(), nullptr);
        SDL_RenderSetViewport(sdl(), nullptr);
        std::vector<Uint32> out;
        for (int y = 0; y < screen->h; ++y)
            for (int x = 0; x < screen->w; ++x) out.push_back(px[y * screen->pitch / 4 + x]);
        return out;
    }

    // As Drawn, on `target` in place of the screen.
    template <class DrawFn>
    std::vector<Uint32> OnTarget(eng::RenderTexture& target, const SDL_Rect& viewport, const SDL_Rect& clip,
                                 DrawFn draw) {
        SDL_SetRenderTarget(sdl(), target.sdl());
        SDL_RenderSetViewport(sdl(), nullptr);
        SDL_RenderSetClipRect(sdl(), nullptr);
        SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_NONE);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Uint32 p = Background(x, y);
                SDL_SetRenderDrawColor(sdl(), Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24));
                SDL_RenderDrawPoint(sdl(), x, y);
            }
        SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
        SDL_RenderSetViewport(sdl(), viewport.w > 0 ? &viewport : nullptr);
        SDL_RenderSetClipRect(sdl(), clip.w > 0 ? &clip : nullptr);
        draw();
        SDL_RenderSetClipRect(sdl(), nullptr);
        SDL_RenderSetViewport(sdl(), nullptr);
        std::vector<Uint32> out(std::size_t(W) * H);
        EXPECT_EQ(SDL_RenderReadPixels(sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), W * 4), 0);
        SDL_SetRenderTarget(sdl(), nullptr);
        return out;
    }

    // A quad of the white texel tinted `colour` through DrawContext::Quad in `viewport` (the screen when
    // empty): told that its texel is uniform, it takes the quick ways; else SDL draws it.
    void WhiteQuad(const std::array<Vec2, 4>& corners, const eng::Color& colour, SDL_BlendMode blend,
                   const SDL_Rect& viewport, bool toldUniform) {
        eng::DrawContext ctx;
        ctx.sdl = sdl();
        const SDL_Rect vp = viewport.w > 0 ? viewport : SDL_Rect{0, 0, W, H};
        ctx.viewport = eng::Rect(0, 0, float(vp.w), float(vp.h));
        const eng::Color32 texel(255, 255, 255, 255);
        ctx.Quad(eng::Texture::White()->sdl(), 1, 1, eng::Rect(0, 0, 1, 1), corners, colour, blend,
                 toldUniform ? &texel : nullptr);
    }

    static void ExpectSame(const char* what, const std::vector<Uint32>& got, const std::vector<Uint32>& want) {
        ASSERT_EQ(got.size(), want.size());
        int differ = 0, changed = 0;
        for (std::size_t i = 0; i < want.size(); ++i) {
            if (got[i] != want[i] && differ++ < 3)
                ADD_FAILURE() << what << ": pixel " << i % W << "," << i / W << " is " << std::hex << got[i] << ", not "
                              << want[i];
            changed += want[i] != Background(int(i % W), int(i / W));
        }
        EXPECT_EQ(differ, 0) << what;
        EXPECT_GT(changed, 20) << what << ": something was drawn";
    }
};

// A quad of the white texel tinted opaque, blended or not: with the texel told uniform it is filled as
// rows, else SDL's textured triangles draw it.
TEST_F(SoftTriangles, AQuadOfOneColourFilledAsRowsTakesSdlsTrianglesPixels) {
    struct Case {
        const char* what;
        std::array<Vec2, 4> corners;  // bottom-left, bottom-right, top-right, top-left
        SDL_BlendMode blend;
        SDL_Rect viewport, clip;
    };
    const Case cases[] = {
        {"a road seen from a slanted camera",
         {Vec2(20.3f, 79.6f), Vec2(41.9f, 75.2f), Vec2(88.4f, 2.7f), Vec2(66.1f, 6.2f)},
         SDL_BLENDMODE_BLEND,
         {},
         {}},
        {"a thin sliver, corners wound the other way",
         {Vec2(110.2f, 12.5f), Vec2(4.4f, 30.1f), Vec2(4.9f, 33.8f), Vec2(111.0f, 15.9f)},
         SDL_BLENDMODE_BLEND,
         {},
         {}},
        {"reaching past every edge",
         {Vec2(-40.7f, 120.2f), Vec2(150.3f, 95.5f), Vec2(170.8f, -30.4f), Vec2(-12.6f, -51.1f)},
         SDL_BLENDMODE_NONE,
         {},
         {}},
        {"in an offset viewport, clipped",
         {Vec2(-3.2f, 50.5f), Vec2(60.7f, 47.1f), Vec2(70.5f, -6.6f), Vec2(9.3f, 1.2f)},
         SDL_BLENDMODE_BLEND,
         {17, 9, 90, 60},
         {5, 4, 70, 41}},
    };
    for (const Case& c : cases) {
        auto draw = [&](bool toldUniform) {
            WhiteQuad(c.corners, eng::Color(0.69f, 0.53f, 0.31f, 1.0f), c.blend, c.viewport, toldUniform);
        };
        const auto want = Drawn(c.viewport, c.clip, [&] { draw(false); });
        const auto got = Drawn(c.viewport, c.clip, [&] { draw(true); });
        ExpectSame(c.what, got, want);
    }
}

// A rectangle of one colour turned on the screen (a bench seen from the race's slanted camera), told or
// not told that its texel is uniform: filled as rows, or turned by SDL.
TEST_F(SoftTriangles, ATurnedRectangleOfOneColourTakesSdlsTurnedCopysPixels) {
    // Corners of a w × h rectangle centred at (cx, cy) turned by `degrees`, mirrored when `mirror`.
    auto turned = [](float cx, float cy, float w, float h, float degrees, bool mirror) {
        const float a = degrees * 3.14159265f / 180.0f;
        Vec2 u(std::cos(a) * w * 0.5f, std::sin(a) * w * 0.5f);
        const Vec2 v(std::sin(a) * h * 0.5f, -std::cos(a) * h * 0.5f), c(cx, cy);
        if (mirror) u = Vec2(-u.x, -u.y);
        return std::array<Vec2, 4>{c - u - v, c + u - v, c + u + v, c - u + v};
    };
    struct Case {
        const char* what;
        std::array<Vec2, 4> corners;
        SDL_BlendMode blend;
        SDL_Rect viewport;
    };
    const Case cases[] = {
        {"a bench, a hair off a quarter turn",
         turned(40.2f, 41.7f, 70.3f, 9.6f, 89.9971f, false),
         SDL_BLENDMODE_BLEND,
         {}},
        {"a quarter turn", turned(60.5f, 30.5f, 50.0f, 12.0f, 90.0f, false), SDL_BLENDMODE_BLEND, {}},
        {"steep, mirrored, past an edge", turned(110.4f, 20.1f, 60.0f, 25.0f, 33.0f, true), SDL_BLENDMODE_BLEND, {}},
        {"unblended in an offset viewport",
         turned(30.3f, 25.8f, 41.0f, 17.0f, -12.5f, false),
         SDL_BLENDMODE_NONE,
         {11, 6, 80, 50}},
    };
    for (const Case& c : cases) {
        auto draw = [&](bool toldUniform) {
            WhiteQuad(c.corners, eng::Color(0.5f, 0.38f, 0.25f, 1.0f), c.blend, c.viewport, toldUniform);
        };
        const auto want = Drawn(c.viewport, {}, [&] { draw(false); });
        const auto got = Drawn(c.viewport, {}, [&] { draw(true); });
        ExpectSame(c.what, got, want);
    }
}

// A picture of see-through texels copied upside down and unscaled, blended or added, tinted or not, whole
// or cut by the screen's edge: the quad copies its rows bottom up, SDL flips it on scratch surfaces.
TEST_F(SoftTriangles, AnUpsideDownCopyTakesSdlsFlippedCopysPixels) {
    std::vector<eng::Color32> texels;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            texels.push_back(eng::Color32(std::uint8_t(x * 8), std::uint8_t(y * 12), std::uint8_t(x * y),
                                          std::uint8_t((x + y) % 4 == 0 ? 0 : 40 + x * 6 + y)));
    auto picture = eng::Texture::FromPixels(30, 20, texels.data(), "flipped");
    ASSERT_NE(picture->sdl(), nullptr) << SDL_GetError();
    struct Case {
        const char* what;
        float x, y;  // top-left on the screen
        eng::Color colour;
        SDL_BlendMode blend;
    };
    const Case cases[] = {
        {"blended", 20, 15, eng::Color(1, 1, 1, 1), SDL_BLENDMODE_BLEND},
        {"tinted and faded", 50, 40, eng::Color(0.9f, 0.5f, 0.2f, 0.7f), SDL_BLENDMODE_BLEND},
        {"added", 7, 33, eng::Color(1, 1, 1, 1), SDL_BLENDMODE_ADD},
        {"past the screen's edge", 110, -6, eng::Color(1, 1, 1, 1), SDL_BLENDMODE_BLEND},
    };
    for (const Case& c : cases) {
        SDL_Texture* tex = picture->sdl();
        const SDL_Rect all{0, 0, 30, 20};
        const SDL_FRect to{c.x, c.y, 30, 20};
        const eng::Color32 mod(c.colour);
        const auto want = Drawn({}, {}, [&] {
            SDL_SetTextureColorMod(tex, mod.r, mod.g, mod.b);
            SDL_SetTextureAlphaMod(tex, mod.a);
            SDL_SetTextureBlendMode(tex, c.blend);
            SDL_RenderCopyExF(sdl(), tex, &all, &to, 0.0, nullptr, SDL_FLIP_VERTICAL);
        });
        const auto got = Drawn({}, {}, [&] {
            eng::DrawContext ctx;
            ctx.sdl = sdl();
            ctx.viewport = eng::Rect(0, 0, float(W), float(H));
            // Bottom-left on top: the texel rows run up the screen.
            const std::array<Vec2, 4> corners{Vec2(c.x, c.y), Vec2(c.x + 30, c.y), Vec2(c.x + 30, c.y + 20),
                                              Vec2(c.x, c.y + 20)};
            ctx.Quad(tex, 30, 20, eng::Rect(0, 0, 30, 20), corners, c.colour, c.blend);
        });
        ExpectSame(c.what, got, want);
    }
}

// Glyph quads (corners bottom-left, bottom-right, top-right, top-left, indices 0 1 2 and 0 2 3, as texts
// draw them) from a picture of see-through texels, written straight into the screen or drawn by SDL.
TEST_F(SoftTriangles, UprightGlyphsBlendedStraightIntoTheScreenTakeSdlsPixels) {
    std::vector<eng::Color32> texels;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            texels.push_back(eng::Color32(255, 255, 255, std::uint8_t((x * 37 + y * 11) % 5 == 0 ? 0 : x * 8 + y * 3)));
    auto atlas = eng::Texture::FromPixels(32, 24, texels.data(), "glyphs");
    ASSERT_NE(atlas->sdl(), nullptr) << SDL_GetError();

    struct Glyph {
        float x0, y0, x1, y1;  // screen pixels, top-left and bottom-right
        int u0, v0, u1, v1;    // texels
    };
    // Corners coloured top and bottom as a text's gradient, or each its own colour (`corners`).
    auto geometry = [&](const std::vector<Glyph>& glyphs, SDL_Color top, SDL_Color bottom,
                        const std::optional<std::array<SDL_Color, 4>>& corners, std::vector<SDL_Vertex>& v,
                        std::vector<int>& idx) {
        for (const Glyph& g : glyphs) {
            const int base = int(v.size());
            const float u0 = g.u0 / 32.0f, u1 = g.u1 / 32.0f, v0 = g.v0 / 24.0f, v1 = g.v1 / 24.0f;
            const std::array<SDL_Color, 4> c = corners ? *corners : std::array<SDL_Color, 4>{bottom, bottom, top, top};
            v.push_back({{g.x0, g.y1}, c[0], {u0, v1}});
            v.push_back({{g.x1, g.y1}, c[1], {u1, v1}});
            v.push_back({{g.x1, g.y0}, c[2], {u1, v0}});
            v.push_back({{g.x0, g.y0}, c[3], {u0, v0}});
            for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
        }
    };
    struct Case {
        const char* what;
        std::vector<Glyph> glyphs;
        SDL_Color colour;
        SDL_BlendMode blend;
        SDL_Rect viewport, clip;
        std::optional<SDL_Color> bottom{};                  // a gradient from `colour` at the top
        std::optional<std::array<SDL_Color, 4>> corners{};  // bottom left, bottom right, top right, top left
    };
    const std::vector<Glyph> word{
        {10, 20, 22, 38, 0, 0, 12, 18}, {21, 20, 31, 38, 12, 0, 22, 18}, {30, 24, 44, 38, 18, 4, 32, 18}};
    const Case cases[] = {
        {"white glyphs, overlapping", word, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, {}, {}},
        {"tinted and faded", word, {255, 235, 4, 160}, SDL_BLENDMODE_BLEND, {}, {}},
        {"added, as a flash over a text", word, {200, 90, 40, 255}, SDL_BLENDMODE_ADD, {}, {}},
        {"blown up and shrunk",
         {{5, 5, 69, 77, 0, 0, 32, 24}, {70, 40, 79, 47, 3, 2, 21, 20}},
         {90, 200, 255, 255},
         SDL_BLENDMODE_BLEND,
         {},
         {}},
        {"on fractions of pixels, one mirrored",
         {{10.7f, 20.4f, 22.2f, 38.9f, 12, 0, 0, 18}, {23.5f, 19.99f, 33.01f, 38.5f, 12, 0, 22, 18}},
         {120, 255, 60, 255},
         SDL_BLENDMODE_BLEND,
         {},
         {}},
        {"past the screen's edges",
         {{-9, -7, 30, 20, 0, 0, 32, 24}, {110, 60, 141, 93, 0, 0, 32, 24}},
         {255, 255, 255, 230},
         SDL_BLENDMODE_BLEND,
         {},
         {}},
        {"in an offset viewport, clipped",
         word,
         {255, 255, 255, 255},
         SDL_BLENDMODE_BLEND,
         {13, 7, 60, 40},
         {4, 3, 20, 24}},
        // A caption's gradient: SDL works each pixel's colour out of the corners' (each row its own).
        {"a gradient, faded toward the bottom",
         word,
         {255, 240, 20, 255},
         SDL_BLENDMODE_BLEND,
         {},
         {},
         SDL_Color{200, 60, 10, 90}},
        {"a gradient blown up, on fractions of pixels, clipped",
         {{-20.5f, -10.25f, 90.75f, 70.5f, 0, 0, 32, 24}, {70.3f, 40.6f, 79.9f, 47.2f, 3, 2, 21, 20}},
         {30, 250, 120, 240},
         SDL_BLENDMODE_BLEND,
         {13, 7, 100, 60},
         {2, 3, 80, 50},
         SDL_Color{250, 10, 200, 255}},
        {"a gradient added", word, {10, 20, 30, 255}, SDL_BLENDMODE_ADD, {}, {}, SDL_Color{250, 180, 90, 120}},
        {"corners of four colours",
         {{5, 5, 69, 77, 0, 0, 32, 24}},
         {},
         SDL_BLENDMODE_BLEND,
         {},
         {},
         {},
         std::array<SDL_Color, 4>{SDL_Color{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 255}, {250, 250, 250, 30}}},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        geometry(c.glyphs, c.colour, c.bottom.value_or(c.colour), c.corners, v, idx);
        SDL_Texture* tex = atlas->sdl();
        const auto want = Drawn(c.viewport, c.clip, [&] {
            SDL_SetTextureBlendMode(tex, c.blend);
            SDL_RenderGeometry(sdl(), tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
        });
        bool quick = false;
        const auto got =
            Drawn(c.viewport, c.clip, [&] { quick = eng::BlitSoftTriangles(sdl(), tex, *atlas, v, idx, c.blend); });
        EXPECT_TRUE(quick) << c.what;
        ExpectSame(c.what, got, want);
    }
}

// A glyph blown up far past the screen (a caption's pulse), from a wide atlas: there SDL's own int sums
// (texel times area) overflow and its pixels are off, so they are checked against the texel each pixel's
// centre falls on, worked out here straight from the corners as SDL interpolates them (the corners cut to
// whole pixels, the last texel column and row pulled in by one), and the colour of its row between the top
// and the bottom. Texels are clear or opaque, so each pixel is the background or the modulated texel.
TEST_F(SoftTriangles, GlyphsBlownUpPastTheScreenTakeTheTexelUnderEachPixel) {
    constexpr int kW = 1024, kH = 64;
    std::vector<eng::Color32> texels;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            texels.push_back(eng::Color32(std::uint8_t(13 * x + 7 * y), std::uint8_t(200 - 3 * y), std::uint8_t(31 * x),
                                          (x + 2 * y) % 3 == 0 ? 0 : 255));
    auto atlas = eng::Texture::FromPixels(kW, kH, texels.data(), "wide glyphs");
    ASSERT_NE(atlas->sdl(), nullptr) << SDL_GetError();
    struct Case {
        const char* what;
        double x0, y0, x1, y1;  // screen pixels (of the viewport), top-left and bottom-right
        int u0, v0, u1, v1;     // texels
        SDL_Color top, bottom;
        SDL_Rect viewport, clip;
    };
    const SDL_Color white{255, 255, 255, 255};
    const Case cases[] = {
        {"past every edge, a texel column and row ending on the screen",
         60.0 - 5 * 8000,
         30.0 - 7 * 5000,
         60.0 + 18 * 8000,
         30.0 + 40 * 5000,
         990,
         8,
         1014,
         56,
         white,
         white,
         {},
         {}},
        {"its left and bottom edges on the screen, the top and right a hundred thousand pixels out",
         20.7,
         -99000.2,
         120000.9,
         70.4,
         1000,
         3,
         1020,
         40,
         white,
         white,
         {},
         {}},
        {"a few hundred pixels, from the atlas's far end, in an offset viewport and clip",
         -500.5,
         -300.25,
         700.0,
         400.75,
         1001,
         10,
         1023,
         30,
         white,
         white,
         {9, 5, 100, 70},
         {3, 4, 80, 50}},
        {"a gradient blown up",
         -7000.0,
         -4000.0,
         5000.0,
         3000.0,
         995,
         0,
         1015,
         64,
         {40, 255, 120, 255},
         {250, 30, 200, 255},
         {},
         {}},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Vertex> v;
        const float u0 = c.u0 / float(kW), u1 = c.u1 / float(kW), v0 = c.v0 / float(kH), v1 = c.v1 / float(kH);
        const auto fx0 = float(c.x0), fy0 = float(c.y0), fx1 = float(c.x1), fy1 = float(c.y1);
        v.push_back({{fx0, fy1}, c.bottom, {u0, v1}});
        v.push_back({{fx1, fy1}, c.bottom, {u1, v1}});
        v.push_back({{fx1, fy0}, c.top, {u1, v0}});
        v.push_back({{fx0, fy0}, c.top, {u0, v0}});
        const std::vector<int> idx{0, 1, 2, 0, 2, 3};
        SDL_Texture* tex = atlas->sdl();
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        bool quick = false;
        const auto got = Drawn(c.viewport, c.clip, [&] {
            quick = eng::BlitSoftTriangles(sdl(), tex, *atlas, v, idx, SDL_BLENDMODE_BLEND);
        });
        EXPECT_TRUE(quick) << c.what;

        // The corners cut to whole pixels as SDL cuts them, in viewport pixels.
        const long long X0 = (long long)fx0, X1 = (long long)fx1, Y0 = (long long)fy0, Y1 = (long long)fy1;
        const SDL_Rect vp = c.viewport.w > 0 ? c.viewport : SDL_Rect{0, 0, W, H};
        SDL_Rect area = vp;
        if (c.clip.w > 0) {
            const SDL_Rect clip{vp.x + c.clip.x, vp.y + c.clip.y, c.clip.w, c.clip.h};
            SDL_IntersectRect(&area, &clip, &area);
        }
        std::vector<Uint32> want;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                Uint32 px = Background(x, y);
                const long long px0 = x - vp.x, py0 = y - vp.y;  // in the viewport
                const bool inside = x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h &&
                                    px0 >= X0 && px0 < X1 && py0 >= Y0 && py0 < Y1;
                if (inside) {
                    // Centres in half pixels, from the left and top edges, over the widths in half pixels.
                    const long long tx = c.u0 + (2 * (px0 - X0) + 1) * (c.u1 - 1 - c.u0) / (2 * (X1 - X0));
                    const long long ty = c.v0 + (2 * (py0 - Y0) + 1) * (c.v1 - 1 - c.v0) / (2 * (Y1 - Y0));
                    const eng::Color32 t = texels[std::size_t(ty) * kW + std::size_t(tx)];
                    if (t.a == 255) {
                        const long long fromTop = 2 * (py0 - Y0) + 1, fromBottom = 2 * (Y1 - py0) - 1;
                        auto channel = [&](Uint8 top, Uint8 bottom, Uint8 texel) {
                            const long long mod = (top * fromBottom + bottom * fromTop) / (2 * (Y1 - Y0));
                            return Uint32(texel * mod / 255);
                        };
                        px = 0xFF000000u | (channel(c.top.r, c.bottom.r, t.r) << 16) |
                             (channel(c.top.g, c.bottom.g, t.g) << 8) | channel(c.top.b, c.bottom.b, t.b);
                    }
                }
                want.push_back(px);
            }
        ExpectSame(c.what, got, want);
    }
}

// What the quick way cannot take as SDL would is left to SDL, with nothing drawn: a sheared glyph, a texel
// outside the picture, and a render target in place of the screen.
// A scaled copy of a picture of distinct texels, see-through ones among them, blended or added straight into
// the screen, against SDL's scaled copy: grown, shrunk, stretched one way, tinted and faded, in an offset
// viewport and clip.
TEST_F(SoftTriangles, ScaledCopiesBlendedStraightIntoTheScreenTakeSdlsPixels) {
    auto picture = Picture();
    SDL_Texture* tex = picture->sdl();
    ASSERT_NE(tex, nullptr) << SDL_GetError();
    using Case = CopyCase;
    const SDL_Color plain{255, 255, 255, 255};
    const Case cases[] = {
        {"grown", {0, 0, 20, 12}, {5, 3, 61, 47}, plain, SDL_BLENDMODE_BLEND, {}, {}},
        {"shrunk, part of it", {3, 2, 45, 36}, {40, 30, 37, 29}, plain, SDL_BLENDMODE_BLEND, {}, {}},
        {"stretched along", {0, 4, 20, 9}, {2, 60, 120, 9}, {230, 120, 40, 255}, SDL_BLENDMODE_BLEND, {}, {}},
        {"faded and tinted, down", {2, 0, 16, 12}, {100, 1, 16, 70}, {90, 200, 250, 140}, SDL_BLENDMODE_BLEND, {}, {}},
        {"added", {0, 0, 20, 12}, {20, 10, 90, 50}, {255, 255, 255, 170}, SDL_BLENDMODE_ADD, {}, {}},
        {"in an offset viewport and clip",
         {0, 0, 20, 12},
         {6, 5, 50, 30},
         plain,
         SDL_BLENDMODE_BLEND,
         {17, 9, 90, 60},
         {5, 4, 70, 41}},
    };
    for (const Case& c : cases) {
        auto copy = [&](bool quick) {
            SDL_SetTextureColorMod(tex, c.mod.r, c.mod.g, c.mod.b);
            SDL_SetTextureAlphaMod(tex, c.mod.a);
            SDL_SetTextureBlendMode(tex, c.blend);
            if (quick) EXPECT_TRUE(eng::CopyScaledSoft(sdl(), tex, *picture, c.from, c.to, c.blend)) << c.what;
            else SDL_RenderCopy(sdl(), tex, &c.from, &c.to);
        };
        const auto want = Drawn(c.viewport, c.clip, [&] { copy(false); });
        const auto got = Drawn(c.viewport, c.clip, [&] { copy(true); });
        ExpectSame(c.what, got, want);
    }
    // What SDL draws otherwise, or clips, stays SDL's.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    const auto before = Drawn({}, {}, [] {});
    const auto after = Drawn({}, {17, 9, 90, 60}, [&] {
        EXPECT_FALSE(eng::CopyScaledSoft(sdl(), tex, *picture, {0, 0, 20, 12}, {20, 20, 20, 12}, SDL_BLENDMODE_BLEND))
            << "unscaled";
        EXPECT_FALSE(eng::CopyScaledSoft(sdl(), tex, *picture, {0, 0, 20, 12}, {20, 20, 30, 20}, SDL_BLENDMODE_BLEND))
            << "small";
        EXPECT_FALSE(eng::CopyScaledSoft(sdl(), tex, *picture, {0, 0, 20, 12}, {10, 20, 40, 30}, SDL_BLENDMODE_BLEND))
            << "past the clip";
        EXPECT_FALSE(eng::CopyScaledSoft(sdl(), tex, *picture, {0, 0, 20, 12}, {20, 20, 40, 30}, SDL_BLENDMODE_NONE))
            << "unblended";
        EXPECT_FALSE(eng::CopyScaledSoft(sdl(), tex, *picture, {0, 0, 49, 12}, {20, 20, 40, 30}, SDL_BLENDMODE_BLEND))
            << "texels outside";
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        EXPECT_FALSE(eng::CopyScaledSoft(sdl(), tex, *picture, {0, 0, 20, 12}, {20, 20, 40, 30}, SDL_BLENDMODE_BLEND))
            << "smoothed";
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    });
    EXPECT_EQ(after, before) << "nothing was drawn";
}

// An unscaled, unmodulated, blended copy of clear and opaque texels written straight into the screen,
// against SDL's copy: whole, part of the picture, in an offset viewport and clip. A picture with one
// see-through texel, a tint, a scaled copy and a copy past the clip stay SDL's, with nothing drawn.
TEST_F(SoftTriangles, ClearOrOpaqueCopiesWrittenStraightIntoTheScreenTakeSdlsPixels) {
    std::vector<eng::Color32> texels;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 48; ++x)
            texels.push_back(eng::Color32(std::uint8_t(13 * x + 7 * y), std::uint8_t(200 - 9 * y), std::uint8_t(31 * x),
                                          std::uint8_t((x * 7 + y * 3) % 4 == 0 ? 0 : 255)));
    auto picture = eng::Texture::FromPixels(48, 40, texels.data(), "hard-edged");
    texels[std::size_t(30 * 48 + 30)].a = 128;
    auto soft = eng::Texture::FromPixels(48, 40, texels.data(), "one soft texel");
    SDL_Texture* tex = picture->sdl();
    SDL_Texture* softTex = soft->sdl();
    ASSERT_NE(tex, nullptr) << SDL_GetError();
    ASSERT_NE(softTex, nullptr) << SDL_GetError();
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(softTex, SDL_BLENDMODE_BLEND);
    const SDL_Color plain{255, 255, 255, 255};
    const CopyCase cases[] = {
        {"whole", {0, 0, 48, 40}, {7, 5, 48, 40}, plain, SDL_BLENDMODE_BLEND, {}, {}},
        {"part of it, odd width", {3, 2, 37, 29}, {80, 40, 37, 29}, plain, SDL_BLENDMODE_BLEND, {}, {}},
        {"in an offset viewport and clip",
         {0, 0, 41, 30},
         {6, 5, 41, 30},
         plain,
         SDL_BLENDMODE_BLEND,
         {17, 9, 90, 60},
         {5, 4, 70, 41}},
    };
    for (const CopyCase& c : cases) {
        bool quick = false;
        const auto want = Drawn(c.viewport, c.clip, [&] { SDL_RenderCopy(sdl(), tex, &c.from, &c.to); });
        const auto got =
            Drawn(c.viewport, c.clip, [&] { quick = eng::CopyClearOrOpaqueSoft(sdl(), tex, *picture, c.from, c.to); });
        EXPECT_TRUE(quick) << c.what;
        ExpectSame(c.what, got, want);
    }
    const auto before = Drawn({}, {}, [] {});
    const auto after = Drawn({}, {17, 9, 90, 60}, [&] {
        EXPECT_FALSE(eng::CopyClearOrOpaqueSoft(sdl(), softTex, *soft, {0, 0, 48, 40}, {20, 20, 48, 40}))
            << "a see-through texel";
        EXPECT_TRUE(eng::CopyClearOrOpaqueSoft(sdl(), softTex, *soft, {0, 0, 48, 25}, {20, 20, 48, 25}))
            << "the rows above it";
        EXPECT_FALSE(eng::CopyClearOrOpaqueSoft(sdl(), tex, *picture, {0, 0, 48, 40}, {20, 20, 40, 30})) << "scaled";
        EXPECT_FALSE(eng::CopyClearOrOpaqueSoft(sdl(), tex, *picture, {0, 0, 48, 40}, {10, 20, 48, 40}))
            << "past the clip";
        SDL_SetTextureAlphaMod(tex, 200);
        EXPECT_FALSE(eng::CopyClearOrOpaqueSoft(sdl(), tex, *picture, {0, 0, 48, 40}, {20, 20, 48, 40})) << "faded";
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureColorMod(tex, 255, 100, 255);
        EXPECT_FALSE(eng::CopyClearOrOpaqueSoft(sdl(), tex, *picture, {0, 0, 48, 40}, {20, 20, 48, 40})) << "tinted";
        SDL_SetTextureColorMod(tex, 255, 255, 255);
    });
    // Only the rows above the see-through texel were drawn, inside the clip.
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const int x = int(i % W), y = int(i / W);
        if (after[i] == before[i]) continue;
        ++changed;
        EXPECT_TRUE(x >= 20 && x < 68 && y >= 20 && y < 45) << "pixel " << x << "," << y;
    }
    EXPECT_GT(changed, 0);
}

// A picture copied turned (a tilted card), written straight into the screen in one pass, against SDL's
// turned copy on its scratch surfaces: scaled up and down or at its own size, mirrored, tinted, faded or
// added, part of the picture at fractional places, in an offset viewport and clip. A quarter turn, a box
// past the clip, a small copy, a smoothed picture and an unblended copy stay SDL's, with nothing drawn.
TEST_F(SoftTriangles, TurnedCopiesWrittenStraightIntoTheScreenTakeSdlsPixels) {
    std::vector<eng::Color32> texels;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 48; ++x)
            texels.push_back(eng::Color32(std::uint8_t(13 * x + 7 * y), std::uint8_t(200 - 9 * y), std::uint8_t(31 * x),
                                          std::uint8_t((x * 7 + y * 3) % 4 == 0 ? 0 : 255)));
    auto hard = eng::Texture::FromPixels(48, 40, texels.data(), "hard-edged");
    auto soft = Picture();
    ASSERT_NE(hard->sdl(), nullptr) << SDL_GetError();
    ASSERT_NE(soft->sdl(), nullptr) << SDL_GetError();
    struct Case {
        const char* what;
        eng::Texture* picture;
        SDL_Rect from;
        SDL_FRect to;
        double degrees;
        bool mirrored;
        SDL_Color mod;
        SDL_BlendMode blend;
        SDL_Rect viewport, clip;
    };
    const SDL_Color plain{255, 255, 255, 255};
    const Case cases[] = {
        {"hard-edged, scaled up",
         hard.get(),
         {0, 0, 48, 40},
         {30, 12, 61, 47},
         17.3,
         false,
         plain,
         SDL_BLENDMODE_BLEND,
         {},
         {}},
        {"hard-edged, its own size, mirrored",
         hard.get(),
         {0, 0, 48, 40},
         {40, 20, 48, 40},
         -8.6,
         true,
         plain,
         SDL_BLENDMODE_BLEND,
         {},
         {}},
        {"hard-edged part, scaled down at fractions",
         hard.get(),
         {5, 3, 37, 33},
         {50.7f, 18.4f, 34.6f, 31.2f},
         151.0,
         false,
         plain,
         SDL_BLENDMODE_BLEND,
         {},
         {}},
        {"see-through, unmodulated",
         soft.get(),
         {0, 0, 48, 40},
         {37.5f, 14, 51, 42},
         -14.0,
         false,
         plain,
         SDL_BLENDMODE_BLEND,
         {},
         {}},
        {"see-through, unmodulated, mirrored and shrunk",
         soft.get(),
         {1, 2, 46, 37},
         {44, 21, 39, 33},
         77.0,
         true,
         plain,
         SDL_BLENDMODE_BLEND,
         {},
         {}},
        {"see-through, tinted and faded",
         soft.get(),
         {0, 0, 48, 40},
         {35, 15, 55, 44},
         31.0,
         false,
         {230, 120, 60, 170},
         SDL_BLENDMODE_BLEND,
         {},
         {}},
        {"see-through, faded only, mirrored",
         soft.get(),
         {2, 1, 44, 36},
         {38.2f, 14.9f, 44.5f, 36.5f},
         5.0,
         true,
         {255, 255, 255, 99},
         SDL_BLENDMODE_BLEND,
         {},
         {}},
        {"see-through, added",
         soft.get(),
         {0, 0, 48, 40},
         {36, 16, 50, 40},
         200.0,
         false,
         plain,
         SDL_BLENDMODE_ADD,
         {},
         {}},
        {"in an offset viewport and clip",
         hard.get(),
         {0, 0, 48, 40},
         {14.5f, 8.5f, 40, 32},
         -23.0,
         false,
         {200, 255, 180, 255},
         SDL_BLENDMODE_BLEND,
         {17, 9, 100, 68},
         {3, 2, 80, 60}},
    };
    for (const Case& c : cases) {
        SDL_Texture* tex = c.picture->sdl();
        SDL_SetTextureColorMod(tex, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetTextureAlphaMod(tex, c.mod.a);
        SDL_SetTextureBlendMode(tex, c.blend);
        bool quick = false;
        const auto want = Drawn(c.viewport, c.clip, [&] {
            SDL_RenderCopyExF(sdl(), tex, &c.from, &c.to, c.degrees, nullptr,
                              c.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        });
        const auto got = Drawn(c.viewport, c.clip, [&] {
            quick = eng::CopyTurnedSoft(sdl(), tex, *c.picture, c.from, c.to, c.degrees, c.mirrored);
        });
        EXPECT_TRUE(quick) << c.what;
        ExpectSame(c.what, got, want);
    }
    SDL_Texture* tex = soft->sdl();
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    const SDL_Rect all{0, 0, 48, 40};
    const auto before = Drawn({}, {}, [] {});
    const auto after = Drawn({}, {17, 9, 90, 60}, [&] {
        EXPECT_FALSE(eng::CopyTurnedSoft(sdl(), tex, *soft, all, {40, 20, 48, 40}, 90.0, false)) << "a quarter turn";
        EXPECT_FALSE(eng::CopyTurnedSoft(sdl(), tex, *soft, all, {10, 20, 48, 40}, 12.0, false)) << "past the clip";
        EXPECT_FALSE(eng::CopyTurnedSoft(sdl(), tex, *soft, all, {40, 20, 30, 20}, 12.0, false)) << "small";
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        EXPECT_FALSE(eng::CopyTurnedSoft(sdl(), tex, *soft, all, {40, 20, 48, 40}, 12.0, false)) << "smoothed";
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        EXPECT_FALSE(eng::CopyTurnedSoft(sdl(), tex, *soft, all, {40, 20, 48, 40}, 12.0, false)) << "unblended";
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(tex, 255);
    });
    EXPECT_EQ(after, before) << "nothing was drawn";
}

// A see-through fill (a panel, a card's dark backdrop) blended straight into the screen or a target,
// against SDL's blended fill, and an unblended one against SDL's unblended fill: rectangles cut to whole
// pixels as SDL cuts them, in offset and clipped viewports, at every alpha a blend takes; and through
// DrawContext::Quad, against SDL's copy of the tinted white texel.
TEST_F(SoftTriangles, SeeThroughFillsBlendedStraightIntoTheScreenTakeSdlsPixels) {
    auto target = eng::RenderTexture::Create(W, H);
    ASSERT_NE(target, nullptr);
    auto fill = [&](const SDL_FRect& r, const SDL_Color& c, bool quick) {
        if (quick) {
            EXPECT_TRUE(eng::BlendFillSoft(sdl(), r, c));
            return;
        }
        SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl(), c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(sdl(), &r);
    };
    struct Case {
        const char* what;
        SDL_FRect rect;
        SDL_Rect viewport, clip;
    };
    const Case cases[] = {
        {"whole pixels", {10, 6, 90, 50}, {}, {}},
        {"fractions, cut toward zero", {3.7f, 2.2f, 60.9f, 33.5f}, {}, {}},
        {"a sliver less than a pixel high", {5, 40.5f, 100, 0.4f}, {}, {}},
        {"reaching past every edge", {-20.5f, -9.5f, 190, 120}, {}, {}},
        {"in an offset viewport, clipped", {-6, 3, 80, 70}, {17, 9, 90, 60}, {5, 4, 70, 41}},
    };
    for (const Case& c : cases) {
        const SDL_Color colour{201, 37, 118, 143};
        const auto want = Drawn(c.viewport, c.clip, [&] { fill(c.rect, colour, false); });
        const auto got = Drawn(c.viewport, c.clip, [&] { fill(c.rect, colour, true); });
        ExpectSame(c.what, got, want);
        ExpectSame((std::string(c.what) + ", onto a target").c_str(),
                   OnTarget(*target, c.viewport, c.clip, [&] { fill(c.rect, colour, true); }),
                   OnTarget(*target, c.viewport, c.clip, [&] { fill(c.rect, colour, false); }));
        // Unblended, the colour (its alpha too) written over the pixels, as SDL's unblended fill writes it, on
        // the screen or a target.
        for (const SDL_Color opaque : {SDL_Color{12, 200, 77, 255}, SDL_Color{90, 14, 240, 96}}) {
            auto sdlFill = [&] {
                SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(sdl(), opaque.r, opaque.g, opaque.b, opaque.a);
                SDL_RenderFillRectF(sdl(), &c.rect);
                SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
            };
            auto quick = [&] { EXPECT_TRUE(eng::FillSoft(sdl(), c.rect, opaque)) << c.what; };
            ExpectSame((std::string(c.what) + ", unblended").c_str(), Drawn(c.viewport, c.clip, quick),
                       Drawn(c.viewport, c.clip, sdlFill));
            ExpectSame((std::string(c.what) + ", unblended onto a target").c_str(),
                       OnTarget(*target, c.viewport, c.clip, quick), OnTarget(*target, c.viewport, c.clip, sdlFill));
        }
    }
    for (int a = 1; a < 255; ++a) {
        const SDL_Color colour{Uint8(255 - a), Uint8(a * 7), Uint8(a / 3), Uint8(a)};
        const SDL_FRect all{0, 0, float(W), float(H)};
        const auto want = Drawn({}, {}, [&] { fill(all, colour, false); });
        const auto got = Drawn({}, {}, [&] { fill(all, colour, true); });
        if (got != want) {
            ExpectSame("every alpha", got, want);
            FAIL() << "alpha " << a;
        }
    }
    const std::array<Vec2, 4> panel{Vec2(12, 70), Vec2(115, 70), Vec2(115, 8), Vec2(12, 8)};
    const auto want =
        Drawn({}, {}, [&] { WhiteQuad(panel, eng::Color(0.1f, 0.12f, 0.2f, 0.8f), SDL_BLENDMODE_BLEND, {}, false); });
    const auto got =
        Drawn({}, {}, [&] { WhiteQuad(panel, eng::Color(0.1f, 0.12f, 0.2f, 0.8f), SDL_BLENDMODE_BLEND, {}, true); });
    ExpectSame("a panel through DrawContext::Quad", got, want);
}

// Blended copies scaled or modulated, written straight into the screen or into a render target read back
// and written again (BlendCopySoft, from the picture's display copy): SDL's pixels either way, the target
// painted with distinct see-through pixels first as the screen is.
TEST_F(SoftTriangles, ScaledOrModulatedCopiesOntoTheScreenOrATargetTakeSdlsPixels) {
    auto picture = Picture();
    auto target = eng::RenderTexture::Create(W, H);
    SDL_Texture* tex = picture->sdl();
    ASSERT_NE(tex, nullptr) << SDL_GetError();
    ASSERT_NE(target, nullptr);
    auto onTarget = [&](const SDL_Rect& viewport, const SDL_Rect& clip, auto draw) {
        return OnTarget(*target, viewport, clip, draw);
    };
    using Case = CopyCase;
    const SDL_Color plain{255, 255, 255, 255};
    const Case cases[] = {
        {"grown", {0, 0, 20, 12}, {5, 3, 61, 47}, plain, SDL_BLENDMODE_BLEND, {}, {}},
        {"shrunk, part of it", {3, 2, 45, 36}, {40, 30, 37, 29}, plain, SDL_BLENDMODE_BLEND, {}, {}},
        {"unscaled, a shadow", {1, 2, 40, 36}, {50, 30, 40, 36}, {0, 0, 0, 128}, SDL_BLENDMODE_BLEND, {}, {}},
        {"unscaled, tinted", {0, 0, 48, 40}, {3, 7, 48, 40}, {250, 90, 120, 255}, SDL_BLENDMODE_BLEND, {}, {}},
        {"unscaled, added", {0, 0, 48, 40}, {70, 30, 48, 40}, {255, 255, 255, 170}, SDL_BLENDMODE_ADD, {}, {}},
        {"faded and tinted, down", {2, 0, 16, 12}, {100, 1, 16, 70}, {90, 200, 250, 140}, SDL_BLENDMODE_BLEND, {}, {}},
        // A sprite at its own size: SDL's unscaled blend, with its own sums.
        {"unscaled, unmodulated", {0, 0, 48, 40}, {9, 11, 48, 40}, plain, SDL_BLENDMODE_BLEND, {}, {}},
        {"unscaled, unmodulated, part of it, in a viewport",
         {5, 3, 37, 29},
         {4, 6, 37, 29},
         plain,
         SDL_BLENDMODE_BLEND,
         {17, 9, 90, 60},
         {2, 3, 80, 50}},
        {"in an offset viewport and clip",
         {0, 0, 20, 12},
         {6, 5, 50, 30},
         {200, 255, 255, 200},
         SDL_BLENDMODE_BLEND,
         {17, 9, 90, 60},
         {5, 4, 70, 41}},
    };
    for (const bool toTarget : {false, true})
        for (const Case& c : cases) {
            auto copy = [&](bool quick) {
                SDL_SetTextureColorMod(tex, c.mod.r, c.mod.g, c.mod.b);
                SDL_SetTextureAlphaMod(tex, c.mod.a);
                SDL_SetTextureBlendMode(tex, c.blend);
                if (quick) EXPECT_TRUE(eng::BlendCopySoft(sdl(), tex, c.from, c.to, c.blend)) << c.what;
                else SDL_RenderCopy(sdl(), tex, &c.from, &c.to);
            };
            const std::string what = std::string(c.what) + (toTarget ? ", onto a target" : ", onto the screen");
            if (toTarget)
                ExpectSame(what.c_str(), onTarget(c.viewport, c.clip, [&] { copy(true); }),
                           onTarget(c.viewport, c.clip, [&] { copy(false); }));
            else
                ExpectSame(what.c_str(), Drawn(c.viewport, c.clip, [&] { copy(true); }),
                           Drawn(c.viewport, c.clip, [&] { copy(false); }));
        }
    // What SDL adds with other sums, or clips, stays SDL's.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    const auto before = Drawn({}, {}, [] {});
    const auto after = Drawn({}, {17, 9, 90, 60}, [&] {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
        EXPECT_FALSE(eng::BlendCopySoft(sdl(), tex, {0, 0, 40, 30}, {20, 20, 40, 30}, SDL_BLENDMODE_ADD))
            << "unscaled, unmodulated, added";
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        EXPECT_FALSE(eng::BlendCopySoft(sdl(), tex, {0, 0, 40, 30}, {10, 20, 40, 31}, SDL_BLENDMODE_BLEND))
            << "past the clip";
        EXPECT_FALSE(eng::BlendCopySoft(sdl(), tex, {0, 0, 40, 30}, {20, 20, 40, 31}, SDL_BLENDMODE_NONE))
            << "unblended";
        EXPECT_FALSE(eng::BlendCopySoft(sdl(), target->sdl(), {0, 0, 40, 30}, {20, 20, 40, 31}, SDL_BLENDMODE_BLEND))
            << "from a render target";
    });
    EXPECT_EQ(after, before) << "nothing was drawn";
}

// Quads of a picture of distinct texels whose texels run slanted across the screen (a sheared, flattened
// shadow, a turned picture, a trapezoid, one mirrored and past the screen's edge), blended or added, onto the
// screen or a target, in an offset viewport and clip: their two triangles drawn the quick way against SDL's.
TEST_F(SoftTriangles, SlantedQuadsOntoTheScreenOrATargetTakeSdlsPixels) {
    auto picture = Picture();
    auto target = eng::RenderTexture::Create(W, H);
    SDL_Texture* tex = picture->sdl();
    ASSERT_NE(tex, nullptr) << SDL_GetError();
    ASSERT_NE(target, nullptr);
    struct Case {
        const char* what;
        std::array<SDL_FPoint, 4> corners;  // bottom-left, bottom-right, top-right, top-left
        std::array<float, 4> texels;        // u0 v0 u1 v1, the texels at the top-left and bottom-right
        SDL_Color colour;
        SDL_BlendMode blend;
        SDL_Rect viewport, clip;
    };
    const Case cases[] = {
        {"a shadow, flattened and sheared",
         {{{70.4f, 60.7f}, {10.3f, 61.2f}, {2.6f, 44.3f}, {62.8f, 43.9f}}},
         {0.0f, 0.0f, 1.0f, 1.0f},
         {0, 0, 0, 26},
         SDL_BLENDMODE_BLEND,
         {},
         {}},
        {"turned, tinted",
         {{{30.5f, 70.2f}, {75.1f, 50.6f}, {60.3f, 12.9f}, {15.7f, 32.4f}}},
         {0.1f, 0.05f, 0.9f, 0.95f},
         {230, 140, 60, 255},
         SDL_BLENDMODE_BLEND,
         {},
         {}},
        {"a trapezoid, added",
         {{{5.0f, 75.0f}, {120.0f, 70.0f}, {90.0f, 30.0f}, {30.0f, 34.0f}}},
         {0.0f, 0.0f, 1.0f, 1.0f},
         {255, 255, 255, 150},
         SDL_BLENDMODE_ADD,
         {},
         {}},
        {"mirrored, past the edges",
         {{{-20.0f, 90.0f}, {80.0f, 85.0f}, {95.0f, -10.0f}, {-5.0f, -3.0f}}},
         {1.0f, 0.0f, 0.0f, 1.0f},
         {255, 255, 255, 200},
         SDL_BLENDMODE_BLEND,
         {},
         {}},
        {"in an offset viewport and clip",
         {{{70.4f, 60.7f}, {10.3f, 61.2f}, {2.6f, 24.3f}, {62.8f, 23.9f}}},
         {0.0f, 0.0f, 1.0f, 1.0f},
         {40, 60, 80, 120},
         SDL_BLENDMODE_BLEND,
         {13, 7, 90, 60},
         {4, 3, 50, 40}},
    };
    for (const bool toTarget : {false, true})
        for (const Case& c : cases) {
            const auto [u0, v0, u1, v1] = c.texels;
            const auto& p = c.corners;
            const std::array<SDL_Vertex, 4> quad{{{p[0], c.colour, {u0, v1}},
                                                  {p[1], c.colour, {u1, v1}},
                                                  {p[2], c.colour, {u1, v0}},
                                                  {p[3], c.colour, {u0, v0}}}};
            const int idx[6] = {0, 1, 2, 0, 2, 3};
            auto draw = [&](bool quick) {
                SDL_SetTextureBlendMode(tex, c.blend);
                if (quick) EXPECT_TRUE(eng::BlitSoftQuad(sdl(), tex, quad, c.blend)) << c.what;
                else SDL_RenderGeometry(sdl(), tex, quad.data(), 4, idx, 6);
                SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            };
            const std::string what = std::string(c.what) + (toTarget ? ", onto a target" : ", onto the screen");
            if (toTarget)
                ExpectSame(what.c_str(), OnTarget(*target, c.viewport, c.clip, [&] { draw(true); }),
                           OnTarget(*target, c.viewport, c.clip, [&] { draw(false); }));
            else
                ExpectSame(what.c_str(), Drawn(c.viewport, c.clip, [&] { draw(true); }),
                           Drawn(c.viewport, c.clip, [&] { draw(false); }));
        }
    // A tinted texture, or a texel outside it, stays SDL's.
    const std::array<SDL_Vertex, 4> outside{{{{10, 60}, {255, 255, 255, 255}, {0.0f, 1.2f}},
                                             {{70, 60}, {255, 255, 255, 255}, {1.0f, 1.2f}},
                                             {{60, 20}, {255, 255, 255, 255}, {1.0f, 0.0f}},
                                             {{0, 20}, {255, 255, 255, 255}, {0.0f, 0.0f}}}};
    std::array<SDL_Vertex, 4> inside = outside;
    for (SDL_Vertex& v : inside) v.tex_coord.y = std::min(v.tex_coord.y, 1.0f);
    const auto before = Drawn({}, {}, [] {});
    const auto after = Drawn({}, {}, [&] {
        EXPECT_FALSE(eng::BlitSoftQuad(sdl(), tex, outside, SDL_BLENDMODE_BLEND)) << "a texel outside";
        SDL_SetTextureAlphaMod(tex, 128);
        EXPECT_FALSE(eng::BlitSoftQuad(sdl(), tex, inside, SDL_BLENDMODE_BLEND)) << "a faded texture";
        SDL_SetTextureAlphaMod(tex, 255);
        EXPECT_FALSE(eng::BlitSoftQuad(sdl(), tex, inside, SDL_BLENDMODE_NONE)) << "unblended";
    });
    EXPECT_EQ(after, before) << "nothing was drawn";
}

TEST_F(SoftTriangles, WhatIsNotCertainToMatchIsLeftToSdl) {
    auto picture = eng::Texture::Solid(8, 8, eng::Color32(255, 255, 255, 200), "glyph");
    auto target = eng::RenderTexture::Create(16, 16);
    SDL_Texture* tex = picture->sdl();
    ASSERT_NE(tex, nullptr) << SDL_GetError();
    const SDL_Color white{255, 255, 255, 255};
    auto quad = [](std::array<SDL_FPoint, 4> p, SDL_Color top, SDL_Color bottom, float u1) {
        return std::vector<SDL_Vertex>{
            {p[0], bottom, {0, 1}}, {p[1], bottom, {u1, 1}}, {p[2], top, {u1, 0}}, {p[3], top, {0, 0}}};
    };
    const std::vector<int> idx{0, 1, 2, 0, 2, 3};
    const std::array<SDL_FPoint, 4> upright{SDL_FPoint{4, 20}, {12, 20}, {12, 12}, {4, 12}};
    struct Case {
        const char* what;
        std::vector<SDL_Vertex> v;
        bool toTarget;
    } cases[] = {
        {"sheared", quad({SDL_FPoint{4, 20}, {12, 20}, {14, 12}, {6, 12}}, white, white, 1), false},
        {"a texel outside", quad(upright, white, white, 1.5f), false},
        {"onto a render target", quad(upright, white, white, 1), true},
    };
    for (const Case& c : cases) {
        const auto before = Drawn({}, {}, [] {});
        bool quick = true;
        const auto after = Drawn({}, {}, [&] {
            if (c.toTarget) SDL_SetRenderTarget(sdl(), target->sdl());
            quick = eng::BlitSoftTriangles(sdl(), tex, *picture, c.v, idx, SDL_BLENDMODE_BLEND);
            SDL_SetRenderTarget(sdl(), nullptr);
        });
        EXPECT_FALSE(quick) << c.what;
        EXPECT_EQ(after, before) << c.what << ": nothing was drawn";
    }
    // Fills SDL does not blend.
    const auto before = Drawn({}, {}, [] {});
    const SDL_FRect r{2, 2, 20, 20};
    const auto after = Drawn({}, {}, [&] {
        EXPECT_FALSE(eng::BlendFillSoft(sdl(), r, SDL_Color{10, 20, 30, 255})) << "opaque";
        EXPECT_FALSE(eng::BlendFillSoft(sdl(), r, SDL_Color{10, 20, 30, 0})) << "clear";
    });
    EXPECT_EQ(after, before) << "nothing was drawn";
}

// A frame of opaque texels from an atlas with clear room, drawn at its own size and unmodulated through the
// sprite program, is copied unblended: every pixel must be SDL's blend of it all the same, inside, reaching past the screen
// and in a viewport and clip; with one see-through texel the blend stays SDL's.
TEST_F(SoftTriangles, OpaqueTexelsBlendedAtTheirOwnSizeTakeSdlsPixels) {
    for (const bool seeThrough : {false, true}) {
        std::vector<eng::Color32> texels;
        for (int y = 0; y < 72; ++y)
            for (int x = 0; x < 80; ++x) {
                const bool room = x >= 70 || y >= 64;
                const std::uint8_t a = room ? 0 : seeThrough && x == 33 && y == 20 ? 90 : 255;
                texels.push_back(eng::Color32(std::uint8_t(7 * x + y), std::uint8_t(3 * y), std::uint8_t(x * y), a));
            }
        auto atlas = eng::Texture::FromPixels(80, 72, texels.data(), "atlas");
        SDL_Texture* tex = atlas->sdl();
        ASSERT_NE(tex, nullptr) << SDL_GetError();
        struct Case {
            const char* what;
            SDL_Rect from;
            float x, y;  // where the copy's top-left corner goes in the viewport
            SDL_Rect viewport, clip;
        } cases[] = {
            {"the frame inside", {0, 0, 70, 64}, 9, 7, {}, {}},
            {"reaching past the screen", {0, 0, 70, 64}, 90, -20, {}, {}},
            {"in an offset viewport and clip", {2, 1, 66, 62}, 3, 2, {17, 9, 90, 60}, {5, 4, 70, 41}},
        };
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + (seeThrough ? ", a see-through texel" : "");
            const auto want = Drawn(c.viewport, c.clip, [&] {
                SDL_SetTextureColorMod(tex, 255, 255, 255);
                SDL_SetTextureAlphaMod(tex, 255);
                SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
                const SDL_FRect to{c.x, c.y, float(c.from.w), float(c.from.h)};
                SDL_RenderCopyF(sdl(), tex, &c.from, &to);
            });
            const auto got = Drawn(c.viewport, c.clip, [&] {
                eng::DrawContext ctx;
                ctx.sdl = sdl();
                const SDL_Rect vp = c.viewport.w > 0 ? c.viewport : SDL_Rect{0, 0, W, H};
                ctx.viewport = eng::Rect(0, 0, float(vp.w), float(vp.h));
                const float x0 = c.x, x1 = c.x + float(c.from.w), y0 = c.y, y1 = c.y + float(c.from.h);
                ctx.DrawSpritePixels(
                    atlas.get(), eng::Rect(float(c.from.x), float(c.from.y), float(c.from.w), float(c.from.h)),
                    {Vec2(x0, y1), Vec2(x1, y1), Vec2(x1, y0), Vec2(x0, y0)}, eng::Color::white(), nullptr);
            });
            ExpectSame(what.c_str(), got, want);
            SDL_BlendMode after = SDL_BLENDMODE_NONE;
            SDL_GetTextureBlendMode(tex, &after);
            EXPECT_EQ(after, SDL_BLENDMODE_BLEND) << what << ": the picture blends again";
        }
    }
}

}  // namespace
