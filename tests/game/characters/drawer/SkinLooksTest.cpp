// Looks set from outside the drawer: the players' skin colours kept in sync with the skin menu, the
// scene's one-time swap of sprite sets, and the alien's shield and electricity.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/Texture.h"
#include "game/HeroesLevel.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawerUserDefinedSkinDecorator.h"
#include "game/characters/drawer/CharactersSkinsSwitcher.h"
#include "game/enemies/alien/CharacterDrawer_ALIEN.h"
#include "game/save/CharacterSkinSetsLibrary.h"

namespace {

using zot::CharacterDrawerUserDefinedSkinDecorator;
using zot::CharacterSkinSetsLibrary;
using Decorator = CharacterDrawerUserDefinedSkinDecorator;

// The strings of a colour are its index, then red, green, blue and alpha. With INDEX "0" the
// shirt's {"0", "1", "0", "0", "1"} is picked and reads as (1, 0, 0, 1), plain red; INDEX "1"
// picks {"1", "0", "0", "1", "1"}, blue.
zot::CharacterSkinSetElement Element(const char* id, const char* index,
                                     std::vector<zot::CharacterSkinSetElementColor> colors) {
    zot::CharacterSkinSetElement e;
    e.ID = id;
    e.INDEX = index;
    e.colors = std::move(colors);
    return e;
}

// Gives every test an enemy whose drawer takes the decorator, and a skin set of known colours in
// the shared library. The set lacks several parts on purpose, so that the tests can tell a part
// painted with a default from one left alone.
class SkinLooks : public test::CharacterLevel {
protected:
    void SetUp() override {
        CharacterLevel::SetUp();
        lib = CharacterSkinSetsLibrary::instance();
        ASSERT_NE(lib, nullptr);
        // A shirt with two choices and a hat; no trousers, shoes, waist or item of its own.
        zot::CharacterSkinSet set;
        set.ID = "TEST_SET";
        set.elements = {Element("SHIRT", "0", {{"0", "1", "0", "0", "1"}, {"1", "0", "0", "1", "1"}}),
                        Element("HAT", "0", {{"0", "0", "1", "0", "1"}})};
        // The library gets a copy, so later changes have to go through GetSetByID; editing the
        // local set would reach no listener.
        lib->sets.push_back(set);
        enemy = Spawn("Characters/ENEMY_BASE", {0, 0, 0});
        ASSERT_NE(enemy, nullptr);
        Step(1);
    }
    void TearDown() override {
        // The library is shared rather than owned by the fixture, so the set is taken out by its
        // ID and the sets it already held stay as they were.
        std::erase_if(lib->sets, [](const zot::CharacterSkinSet& s) { return s.ID == "TEST_SET"; });
        CharacterLevel::TearDown();
    }
    // The cast gives null for any other kind of drawer, and the helpers and tests here use the
    // result unchecked: the spawned enemy must have a default drawer.
    zot::CharacterDrawer_DEFAULT* Drawer() { return dynamic_cast<zot::CharacterDrawer_DEFAULT*>(enemy->drawer.Get()); }
    eng::Material* Body() { return Drawer()->renderers().front()->material(); }
    // The ID is filled in only after the component has been added, so tests that read colours let
    // a frame pass first.
    Decorator* Decorate(const char* setID) {
        auto* d = enemy->drawer->gameObject()->AddComponent<Decorator>();
        d->colorSetID = setID;
        return d;
    }
    // Alpha is compared like the other channels, so a colour that is right but transparent still
    // fails.
    static void ExpectColor(const eng::Color& got, const eng::Color& want, const char* what) {
        EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
        EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
        EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
        EXPECT_NEAR(got.a, want.a, 1e-4f) << what;
    }

    CharacterSkinSetsLibrary* lib = nullptr;
    zot::Character* enemy = nullptr;
};

TEST_F(SkinLooks, TheDecoratorColoursTheBodyAndFollowsEveryChange) {
    const eng::Color untouched{0.3f, 0.3f, 0.3f, 1};
    // A grey that no element of the set uses, put on before the decorator exists: if the waist
    // were painted at all, even with a default, the check below would see it.
    Body()->SetColor("_WaistColor", untouched);
    Decorate("TEST_SET");
    Step(1);
    ExpectColor(Body()->GetColor("_ShirtColor"), {1, 0, 0, 1}, "the selected shirt");
    ExpectColor(Body()->GetColor("_HatColor"), {0, 1, 0, 1}, "an own hat");
    ExpectColor(Body()->GetColor("_TrousersColor"), {0, 0, 0, 0}, "no trousers: the default element");
    ExpectColor(Body()->GetColor("_WaistColor"), untouched, "no waist of its own: left alone");

    // No frame passes between the new index and the check, so the decorator has to repaint from
    // within the change itself and not at its next update.
    lib->GetSetByID("TEST_SET")->GetElementByID("SHIRT", true)->SetIndex("1");
    ExpectColor(Body()->GetColor("_ShirtColor"), {0, 0, 1, 1}, "re-coloured on the change");
}

TEST_F(SkinLooks, ADestroyedDecoratorNoLongerListensAndOneWithNothingToColourGoes) {
    Decorator* d = Decorate("TEST_SET");
    Step(1);
    eng::Destroy(d);
    // The frame lets the destruction take effect before the index changes; the shirt then has to
    // keep the red it got from index "0".
    Step(1);
    lib->GetSetByID("TEST_SET")->GetElementByID("SHIRT", true)->SetIndex("1");
    ExpectColor(Body()->GetColor("_ShirtColor"), {1, 0, 0, 1}, "not re-coloured after it is gone");

    eng::GameObject* bare = eng::GameObject::Create("Bare");
    bare->AddComponent<Decorator>()->colorSetID = "TEST_SET";
    // The object has no drawer or sprite. The decorator gets two frames to find that out and
    // remove itself, while the object stays and can still be asked for it.
    Step(2);
    EXPECT_EQ(bare->GetComponent<Decorator>(), nullptr) << "nothing to colour";
}

TEST_F(SkinLooks, TheSwitcherSwapsOnlyOnceAndCarriesTheSkinSet) {
    // Starts on an ID different from the template's, so that the one carried over by the switch
    // can be seen.
    Decorator* mine = Decorate("OTHER");
    eng::GameObject* skin = eng::GameObject::Create("Skin");
    skin->AddComponent<eng::ToolkitSprite>();
    auto* animator = skin->AddComponent<eng::SpriteAnimator>();
    // The template borrows the enemy's own animation library, so the swap hands the enemy frames
    // that it already knows and only the skin set differs.
    animator->SetLibrary(Drawer()->animators().front()->library());
    skin->AddComponent<Decorator>()->colorSetID = "TEST_SET";
    skin->SetActive(false);  // a template object, never drawn itself
    auto* switcher = eng::GameObject::Create("Switcher")->AddComponent<zot::CharactersSkinsSwitcher>();
    switcher->characters = {enemy};
    switcher->templates = {skin};
    Step(1);

    switcher->SwitchSkin();
    EXPECT_TRUE(switcher->SkinChanged);
    EXPECT_EQ(mine->colorSetID, "TEST_SET");
    ExpectColor(Body()->GetColor("_ShirtColor"), {1, 0, 0, 1}, "synced at once");
    // Puts the old ID back by hand: if the second call did the swap again, it would turn into
    // "TEST_SET" once more.
    mine->colorSetID = "OTHER";
    switcher->SwitchSkin();
    EXPECT_EQ(mine->colorSetID, "OTHER") << "a second call changes nothing";
}

TEST_F(SkinLooks, TheAlienShieldFadesInAndOutAndItsElectricityFollowsTheFlags) {
    zot::Character* alien = Spawn("Characters/TEST_Alien", {4, 0, 0});
    ASSERT_NE(alien, nullptr);
    Step(1);
    auto* drawer = dynamic_cast<zot::CharacterDrawer_ALIEN*>(alien->drawer.Get());
    ASSERT_NE(drawer, nullptr);
    eng::Material* body = drawer->renderers().front()->material();
    // Three different channels with alpha at zero: the fade may move only the alpha, and a fade
    // that overwrote the colour would show in the check after fading out.
    body->SetColor("_ShieldFXColor", {0.2f, 0.4f, 0.6f, 0});

    drawer->ShieldEffect(true);
    // Six frames must land inside the fade and the twenty used below must outlast it. A change to
    // the fade's duration or to the frame step can break these counts without the effect being
    // wrong.
    Step(6);
    const float halfway = body->GetColor("_ShieldFXColor").a;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    drawer->ShieldEffect(false);  // turned off mid-fade: the fade in stops
    Step(20);
    ExpectColor(body->GetColor("_ShieldFXColor"), {0.2f, 0.4f, 0.6f, 0}, "faded out, colour kept");
    drawer->ShieldEffect(true);
    Step(20);
    EXPECT_NEAR(body->GetColor("_ShieldFXColor").a, 1.0f, 1e-4f);

    ASSERT_TRUE(drawer->electricityStart && drawer->electricityLoop);
    // The first flag drives the start object and the second the loop object, each switched off
    // again when its flag is false. What the third flag does is not checked here.
    drawer->ElectricityEffect(true, false, false);
    EXPECT_TRUE(drawer->electricityStart->activeSelf());
    EXPECT_FALSE(drawer->electricityLoop->activeSelf());
    drawer->ElectricityEffect(false, true, true);
    EXPECT_FALSE(drawer->electricityStart->activeSelf());
    EXPECT_TRUE(drawer->electricityLoop->activeSelf());
}

}  // namespace

namespace {

// The heroes' sheets carry their recolouring mask: a picked shirt colour changes the shirt's pixels, and
// the eye, the outline and everything outside the figure keep theirs.
TEST(HeroSheets, TheirMasksRecolourTheShirtAndNothingElse) {
    // Needs no level: the sheets and their masks are loaded directly by name.
    for (const char* hero : {"quab", "orvanel"}) {
        auto sheet = eng::SpriteCollection::Load(hero);
        auto mask = eng::SpriteCollection::Load(std::string(hero) + "_mask");
        ASSERT_TRUE(sheet && mask && sheet->texture() && mask->texture()) << hero;
        const eng::Texture& picture = *sheet->texture();
        // Picture and mask are read at the same x and y below, so their sizes must match exactly.
        ASSERT_EQ(mask->texture()->width(), picture.width()) << hero;
        ASSERT_EQ(mask->texture()->height(), picture.height()) << hero;
        const eng::Color pick(0.1f, 0.9f, 0.2f, 1.0f);
        auto recoloured = picture.Recoloured(*mask->texture(), {{3, pick, 1.0f}});  // 3: the shirt
        ASSERT_TRUE(recoloured) << hero;
        eng::Texture::View before(picture), after(*recoloured), parts(*mask->texture());
        ASSERT_TRUE(before.valid() && after.valid() && parts.valid());
        int shirt = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                // Rounds the mask's red to the nearest multiple of 25, which tolerates small
                // deviations: 75 gives 87 / 25 = 3, and every red from 63 to 87 is still part 3,
                // while 88 gives 100 / 25 = 4.
                const int part = (parts.at(x, y).r + 12) / 25;
                if (part == 3) {
                    ++shirt;
                    // The picked colour has green 0.9 against red 0.1, so a shaded shirt pixel is
                    // still greener than it is red; comparing the two avoids fixing exact shades.
                    EXPECT_GT(after.at(x, y).g, after.at(x, y).r) << hero << " shirt at " << x << "," << y;
                } else if (before.at(x, y) != after.at(x, y)) {
                    // Leaves the whole test at the first wrong pixel instead of reporting
                    // thousands, so the heroes after this one are not looked at in that run.
                    ADD_FAILURE() << hero << ": part " << part << " changed at " << x << "," << y;
                    return;
                }
            }
        // With an empty or misnumbered mask the loop would find no shirt and have nothing to
        // complain about; the count rules that out.
        EXPECT_GT(shirt, 1000) << hero;
    }
}

}  // namespace
