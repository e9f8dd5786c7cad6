// The outlines the game's shaders ask the renderer for: which material values give which outline, how
// wide, how strong, and how far they tint the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Material.h"

namespace {

using eng::Color;
using eng::Material;
using eng::Outline;

// The rows for mind control and telekinesis share this value, as outline colour and as tint, so a
// changed purple in the shaders fails all of them together.
const Color kPurple(0.62f, 0.2f, 0.95f, 1.0f);

// Compares all four channels, alpha included, each within 0.001, because the shaders work their
// colours out in floats. A NaN in any channel makes its comparison false, so it counts as a
// mismatch.
bool Close(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f &&
           std::fabs(a.a - b.a) < 1e-3f;
}

std::string Str(const Color& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// What one outline of a shader should come to; `text` tells whether texts get it too.
struct Seen {
    // Rows fill this by position, so the order of the fields matters. Colour and width are given
    // in every row; a row that stops there, such as {shield, 2}, expects no tint and no outline
    // around texts.
    Color colour;
    int width;
    float tintAmount = 0.0f;
    // Compared only when tintAmount is above zero, since a tint of no strength has no visible
    // colour to check.
    Color tint = Color::clear();
    bool text = false;
};

// Each row builds its own material, sets just the values it lists, asks every pass of the shader
// for its look at the row's time and compares the visible results, in pass order, with `seen`.
TEST(ShaderOutlines, MaterialValuesGiveTheGamesOutlines) {
    const char* const character = "Zot/CharacterBase_LIT";
    const char* const pickable = "Zot/PickableItem_LIT";
    const char* const panel = "Zot/GenericGUIFX";
    const char* const text = "Zot/Text";
    struct Case {
        const char* what;
        const char* shader;
        std::vector<std::pair<const char*, float>> floats;
        std::vector<std::pair<const char*, Color>> colours;
        float time;
        std::vector<Seen> seen;  // the outlines drawn, in order
    };
    const Color red(1, 0, 0, 1), white(1, 1, 1, 1), shield(0.2f, 0.4f, 0.6f, 0.8f);
    // The rows also pin down the arithmetic. _PsychicFX at 0.4 gives alpha 0.4 and a tint of 0.2,
    // half the value, while _Telekinetic at 1 tints by 0.25. _BorderMul at 0.5 halves the border's
    // alpha. _SelectedFX at 3 still gives alpha 1, so strength is capped. A blink or border whose
    // colour is not set comes out white.
    const Case cases[] = {
        {"nothing set", character, {}, {}, 0.3f, {}},
        {"mind controlled", character, {{"_PsychicFX", 1}}, {}, 0, {{kPurple, 1, 0.5f, kPurple}}},
        {"mind control fading",
         character,
         {{"_PsychicFX", 0.4f}},
         {},
         0,
         {{kPurple.WithAlpha(0.4f), 1, 0.2f, kPurple}}},
        {"shielded", character, {}, {{"_ShieldFXColor", shield}}, 0, {{shield, 2}}},
        // Two half-periods a second: full at a quarter second, gone at a half.
        {"blinking at its peak", character, {{"_BorderBlink", 2}}, {{"_BorderBlinkColor", red}}, 0.25f, {{red, 1}}},
        {"blinking, dark", character, {{"_BorderBlink", 2}}, {{"_BorderBlinkColor", red}}, 0.5f, {}},
        {"carried by telekinesis after a blink",
         character,
         {{"_Telekinetic", 1}, {"_BorderBlink", 2}},
         {},
         0.25f,
         {{white, 1}, {kPurple, 1, 0.25f, kPurple}}},
        {"item in reach", pickable, {{"_Pickable", 1}}, {}, 0, {{white.WithAlpha(0.55f), 1}}},
        {"item in reach, pulse at its brightest", pickable, {{"_Pickable", 1}}, {}, 1.0f / 6.0f, {{white, 1}}},
        {"power-up carried", "Zot/PowerupItem_LIT", {{"_Telekinetic", 1}}, {}, 0, {{kPurple, 1, 0.25f, kPurple}}},
        {"items know no psychic outline", pickable, {{"_PsychicFX", 1}}, {}, 0, {}},
        {"panel with both borders",
         panel,
         {{"_BorderMul", 0.5f}, {"_OuterBorder", 1}, {"_InnerBorder", 1}},
         {{"_BorderColor", Color(0, 1, 0, 1)}},
         0,
         {{Color(0, 1, 0, 0.5f), 2, 0, Color::clear(), true}, {Color(0, 1, 0, 0.5f), 1, 0, Color::clear(), true}}},
        {"portrait of a mind-controlled hero", panel, {{"_PsychicFX", 1}}, {}, 0, {{kPurple, 1, 0.5f, kPurple}}},
        {"selected text",
         text,
         {{"_SelectedFX", 0.5f}},
         {{"_BorderColor", red}},
         0,
         {{red.WithAlpha(0.5f), 1, 0, Color::clear(), true}}},
        {"selected text, default border", text, {{"_SelectedFX", 3}}, {}, 0, {{white, 1, 0, Color::clear(), true}}},
        {"bars blink too", "Zot/HUDBar", {{"_BorderBlink", 2}}, {}, 0.25f, {{white, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = Material::Create(c.shader);
        // Checked before anything else because a row that expects no outlines would also pass on a
        // wrong shader that has none.
        ASSERT_EQ(m->shader()->name(), c.shader);
        for (const auto& [name, v] : c.floats) m->SetFloat(name, v);
        for (const auto& [name, v] : c.colours) m->SetColor(name, v);
        std::vector<std::pair<Outline, bool>> drawn;
        for (const eng::OutlinePass& p : m->shader()->outlines()) {
            ASSERT_TRUE(p.look);
            const Outline o = p.look(*m, c.time);
            // A fully dark blink can leave a tiny remainder in float arithmetic, so alpha up to
            // 0.0001 counts as not drawn. Such passes are left out of `drawn`, which means the
            // index below counts visible outlines and not passes.
            if (o.colour.a > 1e-4f) {
                drawn.push_back({o, p.aroundText});
            } else {
                EXPECT_LE(o.tintAmount, 0.0f) << "a pass that draws no outline tints nothing";
            }
        }
        // Has to stop the test on a mismatch: the loop below reads c.seen at the same index and
        // would run past its end if more outlines were drawn than expected.
        ASSERT_EQ(drawn.size(), c.seen.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const Outline& o = drawn[i].first;
            const Seen& s = c.seen[i];
            EXPECT_TRUE(Close(o.colour, s.colour)) << i << " " << Str(o.colour);
            EXPECT_EQ(o.width, s.width) << i;
            EXPECT_NEAR(o.tintAmount, s.tintAmount, 1e-4f) << i;
            if (s.tintAmount > 0.0f) {
                EXPECT_TRUE(Close(o.tint, s.tint)) << i << " " << Str(o.tint);
            }
            EXPECT_EQ(drawn[i].second, s.text) << i;
        }
    }
}

}  // namespace
