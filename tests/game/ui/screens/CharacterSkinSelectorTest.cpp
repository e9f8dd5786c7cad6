// The shipped skin selection scene over a temporary save: the swatch grid of the part shown, a choice
// recorded, told and saved at once, and the outfit and part switches wrapping round.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/save/CharacterSkinSetsLibrary.h"
#include "game/save/SaveTestSupport.h"
#include "game/ui/menu/GUIButton.h"
#include "game/ui/menu/GUIColorButton.h"
#include "game/ui/screens/CharacterSkinSelector.h"

namespace {

using namespace zot;

// Each test runs on the shipped scene with the save kept in the fixture's own store. The tests
// press swatches and call the switches directly, then compare the screen, the live sets and the
// stored text.
class SkinSelection : public test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        eng::Input::Initialize();
        StartManager();
        // The sets are static, so they are dropped before the scene loads and again in TearDown;
        // otherwise one test's colours would show up in the next.
        CharacterSkinSetsLibrary::Empty();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MENU_SKINCOLORSELECTOR"));
        Step(1, 0.02f);
        selector = eng::World::FindFirst<CharacterSkinSelector>();
        ASSERT_NE(selector, nullptr);
    }
    void TearDown() override {
        CharacterSkinSetsLibrary::Empty();
        eng::Input::Shutdown();
        SaveFixture::TearDown();
    }
    // Parses the saved text into a new object each time, so a check on it proves that the choice
    // was written out and not merely changed in memory.
    std::unique_ptr<CharacterSkinSetsLibrary> Stored() {
        return Serializer::FromString<CharacterSkinSetsLibrary>(store.GetString(CharacterSkinSetsLibrary::FILE_NAME));
    }
    eng::Vec3 Place(int k) const { return selector->colorButtons[std::size_t(k)]->transform()->localPosition(); }
    // A hero model by name (inactive ones are found through the selector's list).
    bool Active(const char* name) const {
        // A name that is not in the list gives false, the same answer as a hidden model.
        for (const auto& m : selector->characters)
            if (m.Get() && m->name() == name) return m->activeSelf();
        return false;
    }
    CharacterSkinSelector* selector = nullptr;
};

TEST_F(SkinSelection, AChosenSwatchIsRecordedToldAndSavedAtOnce) {
    EXPECT_EQ(selector->setSwticher->textMesh->text(), "Quab's outfit");
    EXPECT_EQ(selector->elementSwitcher->textMesh->text(), "Shirt");
    EXPECT_TRUE(Active("Quab"));
    EXPECT_FALSE(Active("Orvanel"));
    ASSERT_EQ(selector->colorButtons.size(), 4u);
    for (int k = 0; k < 4; ++k) test::ExpectVec3(Place(k), {float(k), 0, 0});
    EXPECT_EQ(selector->darkQuad->color().a, 0.0f) << "no backdrop of its own: the tint stays clear";

    int told = 0;
    // The handler captures a local counter by reference, so it is removed again before the test
    // ends.
    const eng::EventToken token = CharacterSkinSetsLibrary::OnChanged().Add([&] { ++told; });
    GUIColorButton* green = selector->colorButtons[2].Get();
    green->ConfirmDown();
    CharacterSkinSetsLibrary::OnChanged().Remove(token);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(selector->element()->INDEX, "2");
    EXPECT_EQ(Stored()->GetSetByID("Quab")->GetElementByID("SHIRT", true)->INDEX, "2");
    EXPECT_NEAR(green->quad->color().g, 0.706f, 1e-3f);
}

TEST_F(SkinSelection, SwitchesWrapToTheFirstOutfitAndPartAndSixColoursMakeTwoRows) {
    // There are three parts, so two switches from the shirt reach the last and a third wraps to
    // index 0.
    selector->SwitchElement();
    selector->SwitchElement();
    EXPECT_EQ(selector->elementSwitcher->textMesh->text(), "Shoes");
    selector->SwitchElement();
    EXPECT_EQ(selector->elementIndex(), 0);

    // Moves off the first part beforehand, so that index 0 after SwitchSet shows that a new outfit
    // resets the part.
    selector->SwitchElement();
    selector->SwitchSet();
    EXPECT_EQ(selector->set()->ID, "Orvanel");
    EXPECT_EQ(selector->elementIndex(), 0);
    EXPECT_TRUE(Active("Orvanel"));
    EXPECT_FALSE(Active("Quab"));
    selector->SwitchSet();
    EXPECT_EQ(selector->set()->ID, "Quab");
    EXPECT_EQ(selector->elementSwitcher->textMesh->text(), "Shirt");

    CharacterSkinSetElement* shirt = selector->element();
    // Two more colours make six. A row holds four, so swatch k stands at column k % 4 and row k /
    // 4 downwards: swatch 5 lands at (1, -1).
    shirt->colors.push_back(shirt->colors[0]);
    shirt->colors.push_back(shirt->colors[1]);
    // The grid does not follow the colour list by itself; it is rebuilt by this call.
    selector->CreateSetElementColorsWindow();
    ASSERT_EQ(selector->colorButtons.size(), 6u);
    test::ExpectVec3(Place(3), {3, 0, 0});
    test::ExpectVec3(Place(4), {0, -1, 0});
    test::ExpectVec3(Place(5), {1, -1, 0});
    // The root's children are counted after a frame, once the replaced swatches have left it.
    Step(1, 0.02f);
    EXPECT_EQ(selector->colorsRoot->childCount(), 6) << "the earlier swatches are gone";
}

}  // namespace
