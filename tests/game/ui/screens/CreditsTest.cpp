// The shipped credits scene: when confirm is heard, what holds the end back, the fade back to the menu and
// the order of the shuffled names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/ui/screens/Credits.h"
#include "support/EngineFixture.h"

namespace {

using zot::Credits;

class CreditsScene : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("CREDITS_ZOT2"));
        credits = eng::World::FindFirst<Credits>();
        ASSERT_NE(credits, nullptr);
    }
    void TearDown() override {
        eng::Input::Shutdown();
        EngineFixture::TearDown();
    }
    // Frames are counted from the current one, so 1 is the next frame stepped. The tests load
    // several lines in a row and rely on each load adding to the script instead of replacing it.
    void Script(int from, const std::string& rest) {
        ASSERT_TRUE(eng::Input::LoadScriptText(std::to_string(eng::Time::Frame() + from) + " " + rest));
    }
    Credits* credits = nullptr;
};

TEST_F(CreditsScene, ConfirmInTheFirstSecondIsIgnoredLaterItFadesBackToTheMenu) {
    EXPECT_FLOAT_EQ(credits->fadePanel->color().a, 1.0f);
    // At 0.05 s a frame this press falls at 0.05 s, well inside the deaf first second, and the ten
    // frames end at 0.5 s.
    Script(1, "key Return down");
    Script(3, "key Return up");
    Step(10, 0.05f);
    EXPECT_FALSE(credits->toMainMenu);
    Step(20, 0.05f);  // 1.5 s: the panel has faded out
    EXPECT_LT(credits->fadePanel->color().a, 0.6f);
    Script(1, "key Return down");
    Script(3, "key Return up");
    Step(12, 0.05f);  // past 2 s the fade out is over
    EXPECT_TRUE(credits->toMainMenu);
    EXPECT_GT(credits->fadePanel->color().a, 0.3f);
    // Confirm only starts the fade: at 2.1 s the credits are still the active scene, and the menu
    // comes once the panel has closed, before 2.85 s.
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "CREDITS_ZOT2");
    Step(15, 0.05f);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MENU");
}

TEST_F(CreditsScene, ADragHoldsTheEndBackUntilThePointerRests) {
    // 1.5 s go by first, which takes the test past the opening fade's deaf second.
    Step(30, 0.05f);
    Script(1, "mouse move 100 100");
    Script(2, "mouse 0 down");
    // The pointer moves one pixel in each frame from 3 to 11 with the button held. The seven
    // frames below stop at frame 10, still moving; three more reach 13, where it has rested since
    // 12.
    for (int f = 3; f < 12; ++f) Script(f, "mouse move 100 " + std::to_string(100 - f));
    Step(3, 0.05f);
    eng::Transform* text = credits->text->transform();
    // Puts the text 10 units past its end by hand, so that only the drag can be holding the screen
    // open.
    text->SetPosition({0, credits->endPosition->position().y + 10, 0});
    Step(7, 0.05f);
    EXPECT_FALSE(credits->toMainMenu) << "while the drag moves the text, it does not end";
    Step(3, 0.05f);
    EXPECT_TRUE(credits->toMainMenu) << "the pointer rests: the text is past its end";
}

TEST_F(CreditsScene, TheNamesOrderDependsOnlyOnTheSeedAndEveryTextShowsItsName) {
    // Swizzle reorders the list in place, so the starting order is kept and put back before the
    // second run; shuffling an already shuffled list would give another order.
    const std::vector<std::string> start = credits->codersNames;
    ASSERT_EQ(start.size(), 4u);
    credits->Swizzle(17);  // 17 minutes and 0 seconds, 0 and 17, 8 and 9: one order
    const std::vector<std::string> order = credits->codersNames;
    credits->codersNames = start;
    credits->Swizzle(17);
    EXPECT_EQ(credits->codersNames, order);
    std::vector<std::string> a = order, b = start;
    // Sorting both lists takes the order away: they match only if no name was lost or doubled.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b) << "every name once";
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(credits->codersTexts[i]->text(), order[i]);
}

}  // namespace
