// The screen camera's copy of the game camera's picture, as every level has it: the picture doubled to
// the screen pixel for pixel, and the screen's clear left out only where the copy covers all of it.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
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

}  // namespace
