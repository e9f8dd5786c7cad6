// The markup parser: what each tag turns into, and how bad markup degrades.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/RichText.h"

namespace {

using eng::ParsedText;
using eng::RichText;
using eng::TextElement;

// The glyphs of a parse as UTF-32 text, sprites as '@', breaks as '|'.
std::u32string Visible(const ParsedText& p) {
    std::u32string out;
    for (const TextElement& e : p.elements)
        out += e.kind == TextElement::Kind::Glyph ? e.ch : e.kind == TextElement::Kind::Sprite ? U'@' : U'|';
    return out;
}

std::u32string U(std::string_view s) {
    std::u32string out;
    RichText::Decode(s, out);
    return out;
}

TEST(RichText, TagsBecomeColoursSpritesAndBreaksAndBadMarkupStaysText) {
    struct Case {
        const char* text;
        const char* visible;  // what is drawn, in the notation of Visible()
    };
    const Case cases[] = {
        {"<color=#FF0000>ab</color>c", "abc"},
        {"<color=#FF000080>ab</color>", "ab"},
        {"<color=\"#00FF00\">a</color>", "a"},
        {"<#AA7100>0000<#FFD300>123", "0000123"},
        {"a<sprite name=\"Xbox_A\">b", "a@b"},
        {"<sprite name=\"CAB_Jump\" color=#FF0000FF >", "@"},
        {"<sprite index=3><sprite=2>", "@@"},
        {"<nobr>a b</nobr>", "a b"},
        {"a\nb<br>c", "a|b|c"},
        // Unknown, unbalanced or malformed: drawn as written.
        {"<b>x</b>", "<b>x</b>"},
        {"</color>x", "</color>x"},
        {"</nobr>", "</nobr>"},
        {"<color=#GG0000>x", "<color=#GG0000>x"},
        {"<#12345>x", "<#12345>x"},
        {"<sprite name=>x", "<sprite name=>x"},
        {"<sprite name=\"open>x", "<sprite name=\"open>x"},
        {"a < b > c", "a < b > c"},
        {"<<#FF0000>x", "<x"},
        {"<color=#FF0000", "<color=#FF0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParsedText p;
        RichText::Parse(c.text, true, false, p);
        EXPECT_EQ(Visible(p), U(c.visible));
    }
}

TEST(RichText, ColourRunsNestAndPopAndSpritesKeepTheirAttributes) {
    ParsedText p;
    RichText::Parse("<#FF0000>r<color=#00FF00>g</color>r</color>w<sprite name=\"P1\" color=#0000FF80>", true, false, p);
    ASSERT_EQ(p.elements.size(), 5u);
    EXPECT_TRUE(p.elements[0].tinted);
    EXPECT_FLOAT_EQ(p.elements[0].color.r, 1.0f);
    EXPECT_FLOAT_EQ(p.elements[1].color.g, 1.0f);
    EXPECT_FLOAT_EQ(p.elements[2].color.r, 1.0f);  // back to the outer run
    EXPECT_FALSE(p.elements[3].tinted);
    ASSERT_EQ(p.sprites.size(), 1u);
    EXPECT_EQ(p.sprites[0].name, "P1");
    EXPECT_TRUE(p.sprites[0].hasColor);
    EXPECT_NEAR(p.sprites[0].color.a, 128 / 255.0f, 1e-3f);

    RichText::Parse("a<nobr>b c</nobr>d", true, false, p);
    ASSERT_EQ(p.elements.size(), 5u);
    EXPECT_FALSE(p.elements[0].noBreak);
    EXPECT_TRUE(p.elements[2].noBreak);
    EXPECT_FALSE(p.elements[4].noBreak);
}

TEST(RichText, PlainModeUpperCaseAndMalformedUtf8) {
    ParsedText p;
    RichText::Parse("<#FF0000>x", false, false, p);
    EXPECT_EQ(Visible(p), U("<#FF0000>x"));

    // Upper case outside tags only: the sprite name keeps its case.
    EXPECT_EQ(RichText::ToUpperInvariant("press <sprite name=\"Xbox_a\"> to jump é ß <b>"),
              "PRESS <sprite name=\"Xbox_a\"> TO JUMP É ß <B>");
    RichText::Parse("straße ñ я", true, true, p);
    EXPECT_EQ(Visible(p), U("STRAßE Ñ Я"));

    // Broken bytes become replacement characters, never a crash.
    RichText::Parse(std::string("a\xC3") + "\xFF" + "b\xE4\xB8", true, false, p);
    EXPECT_EQ(Visible(p), (std::u32string{U'a', 0xFFFD, 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
}

}  // namespace
