// The screen camera's copy of the game camera's picture, as every level has it: the picture doubled to
// the screen pixel for pixel, and the screen's clear left out only where the copy covers all of it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/DisplayFixture.h"
#include "support/RenderFixture.h"

namespace {

using eng::Color32;

constexpr int kScreenLayer = 6;
const Color32 kScreenBg(0, 0, 0);

// Every texel of the picture its own colour: a copy from the wrong texel shows.
Color32 Texel(int x, int y) { return Color32(std::uint8_t(7 * x), std::uint8_t(9 * y), 77, 255); }

class ScreenPicture : public test::RenderFixture {
protected:
    // The game camera draws a block of W/2 × H/2 distinct texels over its whole W/2 × H/2 target; the
    // screen camera sees only the screen layer, where a quad of `size` pixels centred at `x` shows it.
    void Build(eng::Vec2 size, float x) {
        picture = eng::RenderTexture::Create(W / 2, H / 2);
        ASSERT_NE(picture, nullptr);
        eng::Camera* game = MakeCamera(eng::Color(0.1f, 0.8f, 0.4f, 1.0f), "Game");
        game->SetOrthographicSize(H / 4.0f);
        game->SetTargetTexture(picture);
        game->SetCullingMask(~(1u << kScreenLayer));
        game->SetDepth(-5);
        MakeSprite(MakeAtlas({{W / 2, H / 2, Texel}}), 0, {0, 0, 0}, "Block");

        eng::Camera* screen = MakeCamera(eng::Color(0, 0, 0, 1), "Screen");
        screen->SetCullingMask(1u << kScreenLayer);
        eng::GameObject* quad = eng::GameObject::Create("Quad");
        quad->SetLayer(kScreenLayer);
        quad->transform()->SetPosition({x, 0, 2});
        auto* r = quad->AddComponent<eng::MeshRenderer>();
        r->mesh = eng::Mesh::Quad(size.x, size.y);
        auto m = eng::Material::Create("Sprite/Default");
        m->SetMainTexture(picture);
        r->SetSharedMaterial(m);
    }
    // The picture's texel that screen pixel (x, y) (bottom-left origin) shows at twice the size.
    static Color32 Doubled(int x, int y) { return Texel(x / 2, (H - 1 - y) / 2); }

    std::shared_ptr<eng::RenderTexture> picture;
};

TEST_F(ScreenPicture, ACopyCoveringTheScreenShowsEachTexelAsTwoByTwoPixels) {
    Build({float(W), float(H)}, 0.0f);
    Step();
    int wrong = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!(Px(x, y) == Doubled(x, y)) && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << test::Describe(Px(x, y)) << ", not "
                              << test::Describe(Doubled(x, y));
    EXPECT_EQ(wrong, 0);
    Step();
    EXPECT_EQ(Px(W - 1, 0), Doubled(W - 1, 0)) << "the next frame the same";
}

TEST_F(ScreenPicture, WhereTheCopyLeavesSomeScreenTheClearIsKept) {
    // The left half only, at twice the picture's height but its own width.
    Build({float(W / 2), float(H)}, -W / 4.0f);
    Step();
    for (int y : {0, H / 2, H - 1}) {
        EXPECT_EQ(Px(W - 1, y), kScreenBg) << "row " << y;
        EXPECT_EQ(Px(W / 2, y), kScreenBg) << "row " << y;
        EXPECT_EQ(Px(0, y), Texel(0, (H - 1 - y) / 2)) << "row " << y;
    }
}

// A render target doubled onto the screen blended, as the level-complete screen's backdrop shows the game
// picture: written straight into the screen, copied where every texel is opaque and blended with SDL's
// scaled sums where one is not; the pixels are SDL's either way, over a screen of distinct see-through
// pixels.
class BlendedPicture : public test::DisplayFixture<96, 64> {
protected:
    static Uint32 Screen(int x, int y) {
        return (Uint32(30 + (x + y) % 200) << 24) | (Uint32(5 * x & 0xff) << 16) | (Uint32(3 * y & 0xff) << 8) | 99u;
    }
    // The screen painted, `draw` done onto it, its pixels read.
    template <class DrawFn>
    std::vector<Uint32> Drawn(DrawFn draw) {
        SDL_Renderer* sdl = eng::Display::renderer();
        SDL_Surface* screen = eng::Display::headlessSurface();
        auto* px = static_cast<Uint32*>(screen->pixels);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) px[y * screen->pitch / 4 + x] = Screen(x, y);
        SDL_SetRenderTarget(sdl, nullptr);
        draw();
        SDL_RenderFlush(sdl);
        std::vector<Uint32> out;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) out.push_back(px[y * screen->pitch / 4 + x]);
        return out;
    }
};

TEST_F(BlendedPicture, DoubledOntoTheScreenItTakesSdlsPixels) {
    SDL_Renderer* sdl = eng::Display::renderer();
    struct Case {
        const char* what;
        int w, h;          // the picture's size
        SDL_Rect from;     // its texels copied
        int x, y;          // where the doubled copy goes
        int seeThroughAt;  // the one texel of alpha 90 (-1: none)
    } cases[] = {
        {"the whole screen", W / 2, H / 2, {0, 0, W / 2, H / 2}, 0, 0, -1},
        {"part of a picture, inside", 40, 24, {3, 2, 30, 17}, 9, 7, -1},
        {"a see-through texel", W / 2, H / 2, {0, 0, W / 2, H / 2}, 0, 0, 5 * (W / 2) + 7},
    };
    for (const Case& c : cases) {
        auto target = eng::RenderTexture::Create(c.w, c.h);
        ASSERT_NE(target, nullptr);
        SDL_Texture* tex = target->sdl();
        SDL_SetRenderTarget(sdl, tex);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const bool seeThrough = y * c.w + x == c.seeThroughAt;
                SDL_SetRenderDrawColor(sdl, Uint8(11 * x), Uint8(13 * y), Uint8(x * y), seeThrough ? 90 : 255);
                SDL_RenderDrawPoint(sdl, x, y);
            }
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        const SDL_Rect to{c.x, c.y, 2 * c.from.w, 2 * c.from.h};
        const auto want = Drawn([&] {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            SDL_RenderCopy(sdl, tex, &c.from, &to);
        });
        const auto got = Drawn([&] {
            eng::DrawContext ctx;
            ctx.sdl = sdl;
            ctx.viewport = eng::Rect(0, 0, float(W), float(H));
            const float x0 = float(to.x), x1 = float(to.x + to.w), y0 = float(to.y), y1 = float(to.y + to.h);
            ctx.Quad(tex, c.w, c.h, eng::Rect(float(c.from.x), float(c.from.y), float(c.from.w), float(c.from.h)),
                     {eng::Vec2(x0, y1), eng::Vec2(x1, y1), eng::Vec2(x1, y0), eng::Vec2(x0, y0)}, eng::Color::white(),
                     SDL_BLENDMODE_BLEND);
        });
        int differ = 0, changed = 0;
        for (std::size_t i = 0; i < want.size(); ++i) {
            if (got[i] != want[i] && differ++ < 3)
                ADD_FAILURE() << c.what << ": pixel " << i % W << "," << i / W << " is " << std::hex << got[i]
                              << ", not " << want[i];
            changed += want[i] != Screen(int(i % W), int(i / W));
        }
        EXPECT_EQ(differ, 0) << c.what;
        EXPECT_GT(changed, 4 * c.from.w * c.from.h / 2) << c.what << ": the picture was drawn";
    }
}

}  // namespace
