// The market's lessons that do not stop play: when a hero's icon shows over its spot, the back-kick
// prompt by a low wall and not by a tall one, the kick prompt forced again after the hint manager took
// it, and the see-saw lesson's icon that goes once the agile hero stands under his edge.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/ClimbRig.h"
#include "game/HeroesLevel.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/devices/SeeSawItem.h"
#include "game/levels/setpieces/market/LVL02_MARKET_Tutorial00.h"
#include "game/levels/setpieces/market/LVL02_MARKET_Tutorial02.h"
#include "game/ui/prompts/HintManager.h"

namespace {

using eng::Vec3;
using zot::RangeCharacterHint;

// Builds the lessons by hand in an empty level. The heroes are moved by setting their positions,
// with a step after each move so that the lesson can react.
class MarketHints : public test::HeroesLevel {
protected:
    eng::GameObject* Spot(const char* name, const Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go;
    }
    // One hint per spot, for the heavy hero, in range up to 6.
    zot::LVL02_MARKET_Tutorial00* Lesson(std::initializer_list<eng::GameObject*> spots, eng::GameObject* back,
                                         eng::GameObject* kick) {
        eng::GameObject* go = eng::GameObject::Create("Tutorial00");
        // Inactive until all fields are set, so the lesson does not start with empty templates or
        // an empty list of hints. Its start makes the icons from both.
        go->SetActive(false);
        auto* t = go->AddComponent<zot::LVL02_MARKET_Tutorial00>();
        t->quabIcon = eng::TemplateRef("HUD/HUDTutorialIconQUAB");
        t->orvanelIcon = eng::TemplateRef("HUD/HUDTutorialIconORVANEL");
        for (eng::GameObject* s : spots) {
            RangeCharacterHint h;
            h.target = s;
            h.character = quab;
            h.rangeShowHint = 6.0f;
            t->rangeHints.push_back(h);
        }
        t->backKickObject = back;
        t->pickableKickObject = kick;
        go->SetActive(true);
        // The step after switching it on lets the lesson start. Callers may then rely on the icons
        // being there.
        Step(1);
        return t;
    }
    // Null when nothing is forced on the hero. The pointer leads into the hint manager's own map
    // and may not be kept past an Erase, which is why the tests ask again each time.
    std::vector<std::string>* Forced(zot::Character* c) { return lm->hintManager->forceHintOnCharacter.Find(c); }
    // A hint whose icon was never made counts as not shown, so the checks need no null test of
    // their own.
    static bool IconOn(const RangeCharacterHint& h) { return h.characterIcon && h.characterIcon->activeSelf(); }
};

TEST_F(MarketHints, TheIconShowsFromItsRangeInToTheSpotAndOnlyWhileTheLessonRuns) {
    Build();
    eng::GameObject* spot = Spot("Spot", {10, 0, 0});
    auto* t = Lesson({spot}, nullptr, nullptr);
    ASSERT_TRUE(t->rangeHints[0].characterIcon) << "made at start from the heavy hero's template";
    quab->transform()->SetPosition({4, 0, 0});
    Step(1);
    EXPECT_FALSE(IconOn(t->rangeHints[0])) << "not before the level turns the lesson on";
    t->ActivateTutorial(true);
    struct Case {
        Vec3 at;
        bool shown;
    };
    // Distance is taken on the ground. At (10, 5, 3.5) the hero is 3.5 from the spot; with the
    // height counted it would be about 6.1 and out of range. Near the spot the icon is hidden at 2
    // and shown at 2.7, so the inner limit lies between the two.
    const Case cases[] = {
        {{4, 0, 0}, true},      // exactly at the range
        {{3.9f, 0, 0}, false},  // beyond it
        {{10, 5, 3.5f}, true},  // height does not count, depth does
        {{8, 0, 0}, false},     // on the spot
        {{10, 0, 2.7f}, true},  // just off it
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.at.x + k.at.z);
        quab->transform()->SetPosition(k.at);
        Step(1);
        EXPECT_EQ(IconOn(t->rangeHints[0]), k.shown);
    }
    t->ActivateTutorial(false);
    // No step runs in between: switching the lesson off has to hide the icon within the call
    // itself.
    EXPECT_FALSE(IconOn(t->rangeHints[0]));
}

TEST_F(MarketHints, ALowWallBehindTheHeroOnTheSpotForcesTheBackKickButtonsATallOneDoesNot) {
    Build();
    eng::GameObject* spot = Spot("BackKickSpot", {0, 0, 0});
    // One object serves as the hint's target and as the back-kick place, so standing on it is what
    // allows the prompt.
    auto* t = Lesson({spot}, spot, nullptr);
    t->ActivateTutorial(true);
    eng::GameObject* wall = eng::GameObject::Create("Wall");
    wall->SetLayer(zot::ZotCONSTS::Get().LAYER_GROUND);
    auto* box = wall->AddComponent<eng::BoxCollider>();
    struct Case {
        float height;
        bool forced;
    };
    // The two heights lie on either side of the limit and do not fix its exact value.
    const Case cases[] = {{4.5f, true}, {6.0f, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.height);
        // Without this the entry left by the low wall would still be there and make the tall one
        // seem to force the prompt too.
        lm->hintManager->forceHintOnCharacter.Erase(quab);
        box->SetSize({1, k.height, 4});
        // Half the height as its centre sets the wall's foot on the ground at either size. It is 1
        // wide, so its near face lies at x 1.3, which is 0.8 from the hero.
        wall->transform()->SetPosition({1.8f, k.height * 0.5f, 0});
        quab->transform()->SetPosition({0.5f, 0, 0});
        quab->currentState()->ForceDirection({1, 0, 0});
        Step(1);
        std::vector<std::string>* f = Forced(quab);
        // Stops the test on a mismatch. Null is the right answer for the tall wall, hence the
        // condition before the buttons are read.
        ASSERT_EQ(f != nullptr, k.forced);
        if (f) {
            EXPECT_EQ(*f, (std::vector<std::string>{"Attack0", "Attack1"}));
        }
    }
}

TEST_F(MarketHints, TheKickPromptIsForcedAgainAfterItWasShownWhileTheHeroStaysByTheItem) {
    Build();
    eng::GameObject* spot = Spot("Pickable", {3, 0, 0});
    auto* t = Lesson({spot}, nullptr, spot);
    t->ActivateTutorial(true);
    // Three from the item: inside the range of 6 and outside the inner limit, so the icon is due
    // until the prompt takes its place.
    quab->transform()->SetPosition({0, 0, 0});
    Step(1);
    EXPECT_EQ(Forced(quab), nullptr) << "not until the item lies on the ground";
    EXPECT_TRUE(IconOn(t->rangeHints[0]));
    // Stands for the item's landing. The lesson has to remember it, because it is told only once
    // and the prompt must come back later.
    t->OnGrounded(true);
    Step(1);
    ASSERT_NE(Forced(quab), nullptr);
    EXPECT_EQ(*Forced(quab), std::vector<std::string>{"Attack0"});
    EXPECT_FALSE(IconOn(t->rangeHints[0])) << "the prompt stands in for the icon";
    lm->hintManager->forceHintOnCharacter.Erase(quab);  // the hint manager showed it
    Step(1);
    EXPECT_NE(Forced(quab), nullptr);
    lm->hintManager->forceHintOnCharacter.Erase(quab);
    // Eleven from the item, out of range. The entry was erased just before, so finding none shows
    // that the lesson did not force it again.
    quab->transform()->SetPosition({-8, 0, 0});
    Step(1);
    EXPECT_EQ(Forced(quab), nullptr);
}

TEST_F(MarketHints, TheSeeSawLessonLowersTheLeftEndAndHidesItsIconUnderTheEdge) {
    Build();
    eng::GameObject* board = eng::GameObject::Create("SeeSaw");
    auto* seesaw = board->AddComponent<zot::SeeSawItem>();
    // Set to the other side first, so that LEFT below can only come from the lesson.
    seesaw->SetSwingState(zot::SeeSawItem::SWING_STATE::RIGHT);
    auto* edge = test::ClimbRig::Edge(10.2f, 5, [](zot::ClimbableElement&) {});
    eng::GameObject* go = eng::GameObject::Create("Tutorial02");
    auto* t = go->AddComponent<zot::LVL02_MARKET_Tutorial02>();
    t->orvanelIcon = eng::GameObject::Create("Icon");
    t->seesaw = seesaw;
    t->climbable = edge;
    t->iconPosition = test::ClimbRig::Point("IconAt", nullptr, {10, 3, 0});
    // Hidden beforehand, so that the icon seen after the first step was switched on by the lesson.
    // Here it is a ready object, not a template as in the other lesson.
    t->orvanelIcon->SetActive(false);
    orvanel->transform()->SetPosition({0, 0, 0});
    t->ActivateTutorial(true);
    // Checked before any step: the board has to swing over within the call that turns the lesson
    // on.
    EXPECT_EQ(seesaw->swingState, zot::SeeSawItem::SWING_STATE::LEFT);
    Step(1);
    EXPECT_TRUE(t->orvanelIcon->activeSelf());
    orvanel->transform()->SetPosition({10, 0, 0});
    Step(1);
    EXPECT_FALSE(t->orvanelIcon->activeSelf());
    t->ActivateTutorial(false);
    // Back where the icon showed before. It must now stay hidden, which only the switched-off
    // lesson can explain.
    orvanel->transform()->SetPosition({0, 0, 0});
    Step(1);
    EXPECT_FALSE(t->orvanelIcon->activeSelf());
}

}  // namespace
