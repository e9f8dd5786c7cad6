// Text meshes drawn headless: layout results straight after a change, colour
// runs and inline sprites in the picture, bad markup and CJK text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "TextFixture.h"
#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/UI.h"

namespace {

using eng::Color32;
using eng::TextAnchor;

class TextMeshTest : public test::TextFixture {};

TEST_F(TextMeshTest, WrappedParagraphHasItsLineCountAndBoundsAtOnce) {
    auto* t = MakeText("");
    t->SetFontSize(16);
    EXPECT_EQ(t->lineCount(), 0);
    t->SetText("one line");
    EXPECT_EQ(t->lineCount(), 1);
    const float oneLineHeight = t->textRect().height;
    const float lineWidth = t->textRect().width;
    EXPECT_GT(lineWidth, 0.0f);

    t->SetWrapWidth(120.0f);
    t->SetText("The quick brown fox jumps over the lazy dog and keeps on running far away");
    ASSERT_GT(t->lineCount(), 2);  // read in the same frame, before any draw
    eng::Rect r = t->textRect();
    EXPECT_LE(r.width, 120.0f);
    EXPECT_GT(r.width, 60.0f);
    for (float w : t->layout().lineWidths) EXPECT_LE(w, 120.0f);
    EXPECT_NEAR(r.height, oneLineHeight * t->lineCount(), 1.0f);
    // Renderer bounds follow the transform and the anchor.
    t->transform()->SetPosition({10, 5, 0});
    eng::Bounds b = t->bounds();
    EXPECT_NEAR(b.min().x, 10.0f, 0.5f);
    EXPECT_NEAR(b.max().y, 5.0f, 0.5f);  // upper-left anchor: the block hangs below the origin
    t->SetAnchor(TextAnchor::MiddleCenter);
    EXPECT_NEAR(t->bounds().center.x, 10.0f, 0.5f);
    EXPECT_NEAR(t->bounds().center.y, 5.0f, 0.5f);

    // A forced break and a word longer than the width.
    t->SetText("a\n\nb");
    EXPECT_EQ(t->lineCount(), 3);
    t->SetText("Supercalifragilisticexpialidociousandthensome");
    EXPECT_GT(t->lineCount(), 1);
    // No break inside <nobr>, even at its spaces.
    t->SetRichText(true);
    t->SetText("<nobr>aa bb cc dd ee ff gg hh ii jj kk ll</nobr>");
    EXPECT_EQ(t->lineCount(), 1);
    // Larger line spacing, taller block.
    t->SetText("a\nb");
    float h1 = t->textRect().height;
    t->SetLineSpacing(2.0f);
    EXPECT_GT(t->textRect().height, h1 * 1.4f);
}

TEST_F(TextMeshTest, ColourRunsAppearInTheirColours) {
    MakeCamera();
    // Full blocks, so every glyph's box is solid ink.
    auto* t = MakeText<eng::RichTextMesh>("<#FF0000>\u2588\u2588<#00FF00>\u2588\u2588</color>\u2588");
    t->SetFontSize(24);
    t->SetColor(eng::Color(0, 0, 1, 1));
    t->SetAnchor(TextAnchor::MiddleCenter);
    Step();
    const auto& quads = t->layout().quads;
    ASSERT_EQ(quads.size(), 5u);
    const Color32 expect[] = {{255, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 255, 0}, {255, 0, 0}};
    for (std::size_t i = 0; i < quads.size(); ++i) {
        SCOPED_TRACE(i);
        eng::Vec2 c = quads[i].box.center();
        EXPECT_TRUE(test::Close(At(c.x, c.y), expect[i]))
            << int(At(c.x, c.y).r) << "," << int(At(c.x, c.y).g) << "," << int(At(c.x, c.y).b);
    }
    // Plain text outside any run takes the mesh colour.
    t->SetText("\u2588<#FF0000>\u2588");
    Step();
    eng::Vec2 c0 = t->layout().quads[0].box.center();
    EXPECT_TRUE(test::Close(At(c0.x, c0.y), Color32(0, 0, 255)));
}

TEST_F(TextMeshTest, InlineSpriteTakesItsPlaceInTheLine) {
    MakeCamera();
    auto asset = eng::SpriteAsset::FromCollection(BlockAtlas(8, 8, Color32(0, 0, 255), "Xbox_A"));
    auto* t = MakeText<eng::RichTextMesh>("");
    t->SetSpriteAsset(asset);
    t->SetFontSize(24);
    t->SetAnchor(TextAnchor::MiddleCenter);
    t->SetText("AB");
    const float plainWidth = t->textRect().width;
    t->SetText("A<sprite name=\"Xbox_A\">B");
    const auto& q = t->layout().quads;
    ASSERT_EQ(q.size(), 3u);
    ASSERT_EQ(q[1].sprite, 0);
    // Between the two letters, as tall as the line's ink area and square.
    EXPECT_GE(q[1].box.x, q[0].box.xMax() - 1.0f);  // ink may overhang its advance a little
    EXPECT_LE(q[1].box.xMax(), q[2].box.x + 1.0f);
    EXPECT_NEAR(q[1].box.width, q[1].box.height, 0.01f);
    EXPECT_NEAR(t->textRect().width, plainWidth + q[1].box.width, 2.0f);
    Step();
    eng::Vec2 c = q[1].box.center();
    EXPECT_TRUE(test::Close(At(c.x, c.y), Color32(0, 0, 255), 10));

    // A name the asset lacks: skipped with one warning, the text still lays out.
    t->SetText("A<sprite name=\"Nope\">B<sprite name=\"Nope\">");
    EXPECT_EQ(t->layout().quads.size(), 2u);
    EXPECT_EQ(CountLogged("Nope"), 1);
}

TEST_F(TextMeshTest, MalformedMarkupDrawsAsPlainText) {
    MakeCamera();
    auto* t = MakeText<eng::RichTextMesh>("");
    t->SetFontSize(16);
    const std::string bad = "<color=#XYZ>hi</color></nobr><sprite><#FF0000";
    t->SetText(bad);
    auto* plain = MakeText(bad);
    plain->SetFontSize(16);
    // The same glyphs as the same text with markup off.
    EXPECT_EQ(t->layout().quads.size(), plain->layout().quads.size());
    EXPECT_NEAR(t->textRect().width, plain->textRect().width, 0.01f);
    Step();
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextMeshTest, LongCjkStringLaysOutAndDraws) {
    MakeCamera();
    std::string cjk;
    for (int i = 0; i < 200; ++i) cjk += (i % 3 == 0) ? "中文字" : "日本語のテキスト";
    auto* t = MakeText(cjk);
    t->SetFontSize(14);
    t->SetWrapWidth(280.0f);
    EXPECT_GT(t->lineCount(), 10);
    for (float w : t->layout().lineWidths) EXPECT_LE(w, 280.0f);
    // Every character got a quad: its own glyph from a CJK face, or a box.
    EXPECT_EQ(t->layout().quads.size(), std::size_t(200 / 3 + 1) * 3 + std::size_t(200 - (200 / 3 + 1)) * 8);
    Step(2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextMeshTest, GradientRunsFromTopColourToBottomColour) {
    MakeCamera();
    auto* t = MakeText("\u2588");
    t->SetFontSize(40);
    t->SetAnchor(TextAnchor::MiddleCenter);
    t->SetColor(eng::Color(1, 0, 0, 1));
    t->SetBottomColor(eng::Color(0, 0, 1, 1));
    t->SetUseGradient(true);
    Step();
    eng::Rect box = t->layout().quads.at(0).box;
    Color32 top = At(box.center().x, box.yMax() - 2), bottom = At(box.center().x, box.y + 2);
    EXPECT_GT(top.r, top.b);
    EXPECT_GT(bottom.b, bottom.r);
}

TEST_F(TextMeshTest, TextMaterialSelectionDrawsAnOutlineInTheBorderColour) {
    MakeCamera();
    auto* t = MakeText("\u2588");
    t->SetFontSize(30);
    t->SetAnchor(TextAnchor::MiddleCenter);
    t->SetSharedMaterial(eng::Material::Create("Test/Text"));
    Step();
    eng::Rect box = t->layout().quads.at(0).box;
    const float mid = box.center().y;
    for (float d : {0.25f, 0.75f, 1.25f}) EXPECT_FALSE(test::Close(At(box.xMax() + d, mid), Color32(255, 0, 0), 10));
    t->material()->SetFloat("_SelectedFX", 1.0f);
    t->material()->SetColor("_BorderColor", eng::Color(1, 0, 0, 1));
    Step();
    // One pixel wide just right of the glyph (where exactly depends on pixel snapping).
    bool red = false;
    for (float d : {0.25f, 0.75f, 1.25f}) red = red || test::Close(At(box.xMax() + d, mid), Color32(255, 0, 0), 10);
    EXPECT_TRUE(red);
    EXPECT_TRUE(test::Close(At(box.xMax() + 2.5f, mid), Color32(0, 0, 0), 10));
    EXPECT_TRUE(test::Close(At(box.center().x, mid), Color32(255, 255, 255), 10));
    // Faded out: nothing at all.
    t->material()->SetFloat("_FadeOut", 1.0f);
    Step();
    EXPECT_TRUE(test::Close(At(box.center().x, mid), Color32(0, 0, 0), 10));
}

TEST_F(TextMeshTest, FieldsSetByContentAreLaidOutWhenTheComponentWakes) {
    for (const char* cls : {"TextMesh", "TextMesh2D", "RichTextMesh", "UIText"}) {
        SCOPED_TRACE(cls);
        auto made = eng::Registry::Create<eng::Component>(cls);
        ASSERT_TRUE(made);
        ASSERT_TRUE(eng::FieldOf(*made, "text").Set<std::string>("first\nsecond\nthird"));
        ASSERT_TRUE(eng::FieldOf(*made, "upperCase").Set<bool>(true));
        eng::GameObject* go = eng::GameObject::Create(cls);
        eng::Component* c = go->AddComponent(std::move(made));
        if (auto* t = dynamic_cast<eng::TextMesh*>(c)) {
            EXPECT_EQ(t->lineCount(), 3);
            EXPECT_EQ(t->layout().quads.size(), std::string("FIRSTSECONDTHIRD").size());
        } else {
            EXPECT_EQ(static_cast<eng::UIText*>(c)->lineCount(), 3);
        }
    }
}

TEST_F(TextMeshTest, ScrambledMarkupNeverBreaksLayout) {
    // Pieces of real tags shuffled into nonsense, with a fixed seed.
    const char* pieces[] = {"<",
                            ">",
                            "/",
                            "#",
                            "=",
                            "\"",
                            "color",
                            "sprite",
                            " name=",
                            "nobr",
                            "FF00FF",
                            "a",
                            " ",
                            "\n",
                            "\xE4\xB8\xAD",
                            "\xC3",
                            "<#00FF00>",
                            "</color>",
                            "<nobr>",
                            "</nobr>",
                            "<sprite name=\"Xbox_A\">",
                            "<sprite index=0>",
                            "<br>"};
    auto asset = eng::SpriteAsset::FromCollection(BlockAtlas(4, 4, Color32(255, 255, 255), "Xbox_A"));
    auto* t = MakeText<eng::RichTextMesh>("");
    t->SetSpriteAsset(asset);
    t->SetFontSize(12);
    t->SetWrapWidth(40.0f);
    std::uint32_t seed = 12345;
    auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int n = int(next() % 40);
        for (int i = 0; i < n; ++i) text += pieces[next() % (sizeof pieces / sizeof *pieces)];
        t->SetText(text);
        ASSERT_EQ(t->layout().lineWidths.size(), std::size_t(t->lineCount())) << text;
        for (float w : t->layout().lineWidths) ASSERT_GE(w, 0.0f);
        ASSERT_GE(t->textRect().height, 0.0f);
    }
}

TEST_F(TextMeshTest, BitmapFontDrawsItsOwnPixelsAtTheirOwnSize) {
    MakeCamera();
    // Two glyphs side by side in one picture: "A" red 6×8, "B" green 4×8.
    std::vector<Color32> px(11 * 8, Color32(0, 0, 0, 0));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 6; ++x) px[std::size_t(y) * 11 + x] = Color32(255, 0, 0);
        for (int x = 7; x < 11; ++x) px[std::size_t(y) * 11 + x] = Color32(0, 255, 0);
    }
    auto col = std::make_shared<eng::SpriteCollection>("pixfont", eng::Texture::FromPixels(11, 8, px.data()), 1.0f);
    for (auto [name, x, w] : {std::tuple{"A", 0, 6}, std::tuple{"B", 7, 4}}) {
        eng::SpriteFrame f;
        f.name = name;
        f.rect = eng::Rect(float(x), 0, float(w), 8);
        f.sourceSize = {float(w), 8};
        col->AddFrame(f);
    }
    auto font = eng::Font::FromSprites(col, "pixfont");
    ASSERT_TRUE(font);
    auto* t = MakeText("AB?A");
    t->SetFont(font);
    const auto& q = t->layout().quads;
    ASSERT_EQ(q.size(), 3u);  // "?" has no glyph: it only advances
    EXPECT_FLOAT_EQ(q[0].box.width, 6.0f);
    EXPECT_FLOAT_EQ(q[0].box.height, 8.0f);
    EXPECT_FLOAT_EQ(q[1].box.x - q[0].box.x, 7.0f);  // width plus one pixel of spacing
    Step();
    EXPECT_TRUE(test::Close(At(q[0].box.center().x, q[0].box.center().y), Color32(255, 0, 0), 5));
    EXPECT_TRUE(test::Close(At(q[1].box.center().x, q[1].box.center().y), Color32(0, 255, 0), 5));
    // The text colour tints the picture.
    t->SetColor(eng::Color(0, 0, 0, 1));
    Step();
    EXPECT_TRUE(test::Close(At(q[0].box.center().x, q[0].box.center().y), Color32(0, 0, 0), 5));
}

}  // namespace

// A glyph atlas changes in place as glyphs are added or it starts over; each change gives it a serial no
// texture had. Stepping the old one took the next texture's, and the caches and pictures kept under it
// (a sprite sheet still decoding, its file to read again) went to the atlas: glyphs came out as pieces
// of other pictures.
TEST(GlyphAtlas, EveryChangeTakesASerialNoOtherTextureHas) {
    eng::GlyphAtlasTexture atlas(16, 16, "atlas");
    eng::GlyphAtlasTexture next(8, 8, "next");
    eng::GlyphAtlasTexture last(8, 8, "last");
    const std::uint8_t ink[4] = {255, 255, 255, 255};
    std::vector<std::uint64_t> seen{atlas.serial()};
    for (int change = 0; change < 3; ++change) {
        if (change == 2) atlas.Clear();
        else atlas.Put(change * 2, 0, 2, 2, ink, 2);
        SCOPED_TRACE(change);
        EXPECT_NE(atlas.serial(), next.serial());
        EXPECT_NE(atlas.serial(), last.serial());
        EXPECT_EQ(std::count(seen.begin(), seen.end(), atlas.serial()), 0);
        seen.push_back(atlas.serial());
    }
}
