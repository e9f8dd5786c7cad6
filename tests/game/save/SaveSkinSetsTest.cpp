// Skin set lookups with the shared default element, the selected colour, colour parsing and the change
// notification.
#include "game/save/SaveTestSupport.h"

#include "game/save/CharacterSkinSetsLibrary.h"

using zot::CharacterSkinSetsLibrary;

namespace {

// Runs the skin library on the shipped defaults: SetUp starts a manager over an empty store and
// keeps the loaded library for the tests. A lookup goes from library to set to element to selected
// colour, and the colour's texts become numbers at the end. Selecting another colour changes the
// element in memory and notifies listeners, while storing it takes a separate Save().
class SkinSets : public test::SaveFixture {
protected:
    void SetUp() override {
        // The base set-up opens the store, which StartManager() needs, so it has to run first.
        SaveFixture::SetUp();
        StartManager();
        lib = CharacterSkinSetsLibrary::instance();
        ASSERT_TRUE(lib);
    }
    CharacterSkinSetsLibrary* lib = nullptr;
};

TEST_F(SkinSets, LookupsFallBackToTheSharedDefaultElementWhenAsked) {
    zot::CharacterSkinSet* quab = lib->GetSetByID("Quab");
    ASSERT_TRUE(quab);
    EXPECT_EQ(lib->GetSetByID("Nobody"), nullptr);

    zot::CharacterSkinSetElement* shirt = quab->GetElementByID("SHIRT", true);
    ASSERT_TRUE(shirt);
    EXPECT_EQ(shirt->ID, "SHIRT");
    // With true a missing element gives null, with false the shared default element.
    EXPECT_EQ(quab->GetElementByID("WAIST", true), nullptr);

    zot::CharacterSkinSetElement* fallback = quab->GetElementByID("WAIST", false);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->ID, "DEFAULT");
    EXPECT_EQ(fallback, &CharacterSkinSetsLibrary::defaultSet()) << "one shared element";
    const zot::CharacterSkinSetElementColor* c = fallback->GetSelectedColor();
    ASSERT_TRUE(c);
    const eng::Color black = c->GetColor();
    EXPECT_EQ(black.r, 0.0f);
    EXPECT_EQ(black.a, 0.0f) << "transparent black";
}

TEST_F(SkinSets, SetIndexSelectsAColourAndTellsTheListenersWithoutSaving) {
    int changes = 0;
    eng::EventToken token = CharacterSkinSetsLibrary::OnChanged().Add([&] { ++changes; });
    zot::CharacterSkinSetElement* shirt = lib->GetSetByID("Quab")->GetElementByID("SHIRT", true);
    shirt->SetIndex("2");
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(shirt->GetSelectedColor());
    // The selected colour is the one whose INDEX equals the element's, compared as text.
    EXPECT_EQ(shirt->GetSelectedColor()->INDEX, "2");
    // No colour has this index. The element keeps it all the same and the listeners are told, but
    // there is no selected colour.
    shirt->SetIndex("99");
    EXPECT_EQ(shirt->GetSelectedColor(), nullptr);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(store.HasKey("CHARACTERS_SKINS")) << "the selector saves, not the element";

    CharacterSkinSetsLibrary::OnChanged().Remove(token);
    CharacterSkinSetsLibrary::FireChanged();
    EXPECT_EQ(changes, 2);

    lib->Save();
    // Drops the loaded library, so the next line asks instance() again and does not go through
    // lib. The "99" it finds comes from the saved text.
    CharacterSkinSetsLibrary::Empty();
    EXPECT_EQ(CharacterSkinSetsLibrary::instance()->GetSetByID("Quab")->GetElementByID("SHIRT", true)->INDEX, "99");
}

TEST_F(SkinSets, ColourTextsParseAsDecimalsAndZeroWhenUnreadable) {
    struct Case {
        const char *r, *g, *b, *a;
        eng::Color expected;
    };
    // The second row shows what is accepted: spaces around the number, a plus sign and an
    // exponent. In the third row a decimal comma, NaN and INF all give 0, so no such value gets
    // into a colour.
    const Case cases[] = {
        {"1", "0.5", "0.25", "1", {1, 0.5f, 0.25f, 1}},
        {" 0.5 ", "+0.75", "1e-1", "", {0.5f, 0.75f, 0.1f, 0}},
        {"red", "0,5", "NaN", "INF", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        zot::CharacterSkinSetElementColor colour{"0", c.r, c.g, c.b, c.a};
        const eng::Color got = colour.GetColor();
        EXPECT_FLOAT_EQ(got.r, c.expected.r) << c.r;
        EXPECT_FLOAT_EQ(got.g, c.expected.g) << c.g;
        EXPECT_FLOAT_EQ(got.b, c.expected.b) << c.b;
        EXPECT_FLOAT_EQ(got.a, c.expected.a) << c.a;
    }
}

}  // namespace
