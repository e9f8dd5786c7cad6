// Pixels of the looks and overlays the game's shaders register: icon pulse and
// bar sweep direction ("_Side"), text glow shimmer on its own clock and speed
// ("_CustomTime", "_Speed"), the opened balloon net ("_Open"), panel flash
// colours, the power-up glow of its kind ("_FXType", "_HpFlash") and its ring
// from the character's viewport position ("_VSpos").
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "support/RenderFixture.h"

namespace {

using eng::Color;
using eng::Color32;
using test::Describe;

const Color32 kWhite(255, 255, 255), kRed(255, 0, 0);

class MaterialEffectTest : public test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        atlas = MakeAtlas({SolidBlock(10, 10, kWhite), SolidBlock(40, 6, kWhite), SolidBlock(10, 10, kRed)});
        MakeCamera();
    }
    // A white block drawn through `shader`, tinted grey so that brightening
    // shows.
    eng::ToolkitSprite* Grey(const char* shader, float grey, int frame = 0, eng::Vec3 pos = {}) {
        auto* s = MakeSprite(atlas, frame, pos);
        s->SetSharedMaterial(eng::Material::Create(shader));
        s->material()->SetColor("_Color", Color(grey, grey, grey, 1));
        return s;
    }
    eng::CollectionPtr atlas;
};

TEST_F(MaterialEffectTest, SidePulseScalesIconBrightness) {
    auto* icon = Grey("Zot/GenericGUIFX", 0.4f);
    Step();
    const int plain = At(0, 0).r;
    EXPECT_NEAR(plain, 102, 3) << "no pulse value: the icon is untouched";
    struct Case {
        float side;
        int expected;
    };
    // abs(cos(t)·1.5) runs from 0 to 1.5; a negative value pulses by its size.
    const Case cases[] = {{0.0f, 0}, {0.5f, 51}, {1.0f, 102}, {1.5f, 153}, {-1.5f, 153}, {3.0f, 255}};
    for (const Case& c : cases) {
        icon->material()->SetFloat("_Side", c.side);
        Step();
        Color32 px = At(0, 0);
        EXPECT_NEAR(px.r, c.expected, 4) << c.side << " " << Describe(px);
        EXPECT_EQ(px.r, px.b) << "brightness only, no colour shift";
    }
    // Outside the icon nothing lights up, even when it brightens past 1.
    EXPECT_EQ(At(8, 0).r, 0);
}

TEST_F(MaterialEffectTest, SideMirrorsTheBarSweep) {
    // Two bars in the same frame, so both see the same clock: early in the
    // second the band sits at the start of the fill, on the left for +1 and on
    // the right for -1.
    auto* fwd = Grey("Zot/HUDBar", 0.2f, 1, {0, 8, 0});
    auto* back = Grey("Zot/HUDBar", 0.2f, 1, {0, -8, 0});
    fwd->material()->SetFloat("_FlashH", 1);
    back->material()->SetFloat("_FlashH", 1);
    back->material()->SetFloat("_Side", -1);
    Step();
    const float left = -18.5f, right = 18.5f, mid = 0.5f;
    EXPECT_GT(At(left, 8).r, 150) << Describe(At(left, 8));
    EXPECT_NEAR(At(right, 8).r, 51, 3);
    EXPECT_NEAR(At(mid, 8).r, 51, 3);
    EXPECT_GT(At(right, -8).r, 150) << Describe(At(right, -8));
    EXPECT_NEAR(At(left, -8).r, 51, 3);
    EXPECT_NEAR(At(mid, -8).r, 51, 3);
}

TEST_F(MaterialEffectTest, CustomTimeAndSpeedDriveTheTextGlowShimmer) {
    // Grey 0.2 (51) plus the selection brightening 0.3 (76) times the shimmer
    // 0.75 + 0.25·sin(2π·t).
    auto* text = Grey("Zot/Text", 0.2f);
    text->material()->SetFloat("_SelectedFX", 1);
    const eng::Material selected(*text->material());
    Step();
    EXPECT_NEAR(At(0, 0).r, 127, 3) << "on the engine clock with no speed the glow stays steady";
    Step(7, 0.1f);
    EXPECT_NEAR(At(0, 0).r, 127, 3);

    struct Case {
        float customTime;
        bool setSpeed;
        float speed;
        int expected;
    };
    const Case cases[] = {
        {0.25f, false, 0, 127},  // sin = 1
        {0.75f, false, 0, 89},   // sin = -1
        {1.25f, false, 0, 127},  // a whole period on
        {0.5f, false, 0, 108},   // sin = 0
        {0.125f, true, 2, 127},  // speed scales the time input: 0.25
        {0.125f, true, 6, 89},   // 0.75
        {0.75f, true, 0, 108},   // stopped at t = 0
    };
    for (const Case& c : cases) {
        eng::Material fresh(selected);
        fresh.SetFloat("_CustomTime", c.customTime);
        if (c.setSpeed) fresh.SetFloat("_Speed", c.speed);
        text->SetMaterial(std::make_shared<eng::Material>(fresh));
        for (int frames : {1, 13}) {  // the engine clock moves on; the custom time holds the look
            Step(frames, 0.037f);
            EXPECT_NEAR(At(0, 0).r, c.expected, 3) << c.customTime << " speed " << c.speed << " " << Describe(At(0, 0));
        }
    }

    // The combo label's increase glow shimmers at its speed too: strength
    // 0.6 / 3 = 0.2 (51) times the shimmer.
    auto* label = Grey("Zot/Text", 0.2f, 0, {-20, 0, 0});
    label->material()->SetFloat("_IncreaseFXIntensity", 0.6f);
    Step();
    EXPECT_NEAR(At(-20, 0).r, 102, 3);
    label->material()->SetFloat("_CustomTime", 0.125f);
    label->material()->SetFloat("_Speed", 6);
    Step();
    EXPECT_NEAR(At(-20, 0).r, 76, 3) << Describe(At(-20, 0));
    label->material()->SetFloat("_Speed", 2);
    Step();
    EXPECT_NEAR(At(-20, 0).r, 102, 3);
}

TEST_F(MaterialEffectTest, SpeedOnTheEngineClockAnimatesTheShimmer) {
    auto* text = Grey("Zot/Text", 0.2f);
    text->material()->SetFloat("_SelectedFX", 1);
    text->material()->SetFloat("_Speed", 3);
    int lo = 255, hi = 0;
    for (int i = 0; i < 30; ++i) {
        Step(1, 0.05f);
        lo = std::min(lo, int(At(0, 0).r));
        hi = std::max(hi, int(At(0, 0).r));
    }
    // Over 1.5 s at speed 3 the shimmer runs several periods, between 0.5 and 1.
    EXPECT_LE(lo, 95);
    EXPECT_GE(hi, 122);
}

TEST_F(MaterialEffectTest, OpenedNetIsNotDrawn) {
    auto* net = MakeSprite(atlas, 2, {0, 0, 0});
    net->SetSharedMaterial(eng::Material::Create("Zot/Net"));
    struct Case {
        bool set;
        float open;
        bool drawn;
    };
    const Case cases[] = {{false, 0, true},    {true, 0, true},  {true, 0.49f, true},
                          {true, 0.5f, false}, {true, 1, false}, {true, 0, true}};  // closing again shows it again
    for (const Case& c : cases) {
        if (c.set) net->material()->SetFloat("_Open", c.open);
        Step();
        EXPECT_EQ(At(0, 0).r, c.drawn ? 255 : 0) << c.open << " " << Describe(At(0, 0));
    }
    // The same value on a shader without the property changes nothing.
    auto* plain = MakeSprite(atlas, 2, {-20, 0, 0});
    plain->SetSharedMaterial(eng::Material::Create("Sprite/Default"));
    plain->material()->SetFloat("_Open", 1);
    Step();
    EXPECT_EQ(At(-20, 0).r, 255);
}

TEST_F(MaterialEffectTest, PanelFlashColourCoversAndPowerupsGlowInTheColourOfTheirKind) {
    const eng::Color32 kBlue(0, 0, 255);
    auto* s = MakeSprite(atlas, 2, {0, 0, 0});
    s->SetSharedMaterial(eng::Material::Create("Zot/GenericGUIFX"));
    s->material()->SetColor("_FlashColor", Color(0, 0, 1, 1));
    Step();
    EXPECT_EQ(At(0, 0), kBlue) << "a flash colour covers the picture by its alpha " << Describe(At(0, 0));
    // Health glows green (additive) at the top of the "_HpFlash" ramp, rage red.
    struct Case {
        float type, x;
        bool green;
    };
    for (const Case c : {Case{0, -20, true}, Case{2, 20, false}}) {
        auto* p = Grey("Zot/PowerupItem_LIT", 0.2f, 2, {c.x, 0, 0});
        p->material()->SetFloat("_FXType", c.type);
        p->material()->SetFloat("_HpFlash", 0.5f);
        Step();
        const Color32 px = At(c.x, 0);
        EXPECT_EQ(px.g > 200 && px.r < 120, c.green) << c.type << " " << Describe(px);
        EXPECT_EQ(px.r > 200 && px.g < 120, !c.green) << c.type << " " << Describe(px);
    }
}

TEST_F(MaterialEffectTest, PowerupRingSweepsOutFromTheViewportPositionInsideThePicture) {
    // A black 40x40 character: the power-up overlay alone lifts its green to
    // about 79 at "_HpFlash" 0.1; the ring adds most of the rest where it passes.
    auto black = MakeAtlas({SolidBlock(40, 40, Color32(0, 0, 0))}, "black");
    auto* s = MakeSprite(black, 0, {0, 0, 0});
    s->SetSharedMaterial(eng::Material::Create("Zot/CharacterBase_LIT"));
    s->material()->SetFloat("_FXType", 0);
    auto viewport = [](float wx, float wy) { return eng::Vec4((wx + W / 2) / W, (wy + H / 2) / H, 10, 0); };
    s->material()->SetFloat("_HpFlash", 0.1f);
    Step();
    const int overlay = At(3, 0).g;
    EXPECT_NEAR(overlay, 79, 6) << "no ring before the effect has a position";
    struct Case {
        float hp;
        eng::Vec2 onRing, offRing;
    };
    // The ring's radius is hp × the distance to the farthest corner (28.3 here).
    const Case cases[] = {{0.1f, {3, 0}, {10, 0}}, {0.25f, {7, 0}, {2, 0}}, {0.25f, {0, -8}, {0, -13}}};
    s->material()->SetVector("_VSpos", viewport(0, 0));
    for (const Case& c : cases) {
        s->material()->SetFloat("_HpFlash", c.hp);
        Step();
        Color32 on = At(c.onRing.x, c.onRing.y), off = At(c.offRing.x, c.offRing.y);
        EXPECT_GT(on.g, off.g + 60) << c.hp << " on " << Describe(on) << " off " << Describe(off);
        EXPECT_LT(on.r, on.g) << "the overlay colour of health power-ups";
    }
    // Started at the picture's left edge, the ring stays inside the picture.
    s->material()->SetVector("_VSpos", viewport(-20, 0));
    s->material()->SetFloat("_HpFlash", 0.5f);
    Step();
    // The overlay alone saturates green at 0.5; the ring shows in blue.
    EXPECT_GT(int(At(-10, 19).b), int(At(-18, 18).b) + 20) << Describe(At(-10, 19)) << Describe(At(-18, 18));
    EXPECT_LT(int(At(-18, 21).g), 10) << "on the ring but above the picture " << Describe(At(-18, 21));
    // At the end of the ramp the ring is gone with the flash.
    s->material()->SetFloat("_HpFlash", 1.0f);
    Step();
    EXPECT_LT(int(At(-10, 19).g), 10) << Describe(At(-10, 19));
}

}  // namespace
