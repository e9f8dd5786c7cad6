// Tutorial cards opened through the HUD: the game nearly stops while one is up, input is ignored until the
// card has been shown for two real seconds, a locked card waits for its opener, and closing gives the clock
// and the pause menu back. The scene-bound opener and the minigame board's highlighter come with them.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/text/TextMesh.h"
#include "game/GameLevel.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Game.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/hud/tutorials/HUDTutorialMinigame.h"
#include "game/ui/hud/tutorials/HUDTutorialSplash.h"
#include "game/ui/hud/tutorials/ShowSplash.h"
#include "support/EngineFixture.h"
#include "support/HeldKey.h"

namespace {

using zot::HUDTutorialSplash;

// One step's length in seconds. Seconds() divides by it and adds a half before cutting to a whole
// number, so 1.9 s gives 114.5 and runs 114 steps.
constexpr float kDt = 1.0f / 60.0f;

// Opens real card templates through a HUDManager in a loaded level, since a card changes both the
// global time scale and the game's canPause.
class TutorialCards : public test::EngineFixture {
protected:
    // The level is loaded before the HUD exists. If loading fails, the assertion leaves SetUp
    // early with hud still null, and gtest then skips the test body.
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(level.Load());
        eng::Input::Initialize();
        hud = eng::GameObject::Create("HUD")->AddComponent<zot::HUDManager>();
        Step();
    }
    // The time scale is global, so a test that ends with a card still up would hand its frozen
    // clock to the next test.
    void TearDown() override {
        eng::Time::SetScale(1.0f);
        EngineFixture::TearDown();
    }
    // The key stays down until the opposite call, so a test can hold it across many steps.
    static void Key(bool down) { test::HoldKey(down); }
    // Real (unscaled) seconds: the card's own clock while the game is frozen.
    void Seconds(float s) { Step(static_cast<int>(s / kDt + 0.5f), kDt); }
    // Returns null when no card could be opened, so callers assert on the result before using it.
    // With the default delay of 0 the card freezes the game within this call.
    HUDTutorialSplash* Open(const char* templatePath = "Hud/HUDTutorialSplashScreen",
                            const char* clip = "tutorial_throwItems", float delay = 0.0f) {
        return hud->ShowTutorial("TUTORIAL_THROW_TITLE", "TUTORIAL_THROW_DESC", -1, delay, templatePath, clip);
    }
    static std::size_t Cards() { return eng::World::FindAll<HUDTutorialSplash>().size(); }

    test::GameLevel level;
    zot::HUDManager* hud = nullptr;
};

TEST_F(TutorialCards, ACardFreezesPlayIgnoresKeysForTwoSecondsThenAHeldKeyClosesIt) {
    HUDTutorialSplash* card = Open();
    ASSERT_NE(card, nullptr);
    // The raw pointer dangles once the card is destroyed. The Ref reads null then, so it is the
    // one to ask whether the card is gone.
    eng::Ref<HUDTutorialSplash> ref(card);
    EXPECT_EQ(card->transform()->parent(), hud->transform());
    EXPECT_FLOAT_EQ(eng::Time::Scale(), HUDTutorialSplash::FROZEN_TIME_SCALE) << "no delay: frozen at once";
    EXPECT_FALSE(level.game->canPause);
    EXPECT_NE(card->titleText->text().find("Throw"), std::string::npos);
    EXPECT_TRUE(card->image->gameObject()->activeSelf());

    // Pressed before the card accepts input and held on, so one press covers both the ignored and
    // the accepted case.
    Key(true);
    Seconds(1.9f);
    EXPECT_FALSE(card->DoneShowing());
    EXPECT_FALSE(card->IsHiding()) << "a key during the first two seconds is ignored";
    // 12 steps on top of the 114 make 126, or 2.1 s, just past the two-second mark.
    Seconds(0.2f);
    ASSERT_TRUE(ref.Get());
    EXPECT_TRUE(card->IsHiding()) << "the key still held once the card is shown closes it";
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
    EXPECT_TRUE(level.game->canPause);
    Key(false);
    Seconds(1.1f);
    EXPECT_EQ(ref.Get(), nullptr) << "gone a second after it began to hide";
}

TEST_F(TutorialCards, ALockedCardWaitsForItsOpenerAndASecondHideIsIgnored) {
    HUDTutorialSplash* card = Open();
    ASSERT_NE(card, nullptr);
    // Set before any step runs, so the card never updates unlocked.
    card->lockHide = true;
    Key(true);
    Seconds(3.0f);
    EXPECT_TRUE(card->DoneShowing());
    EXPECT_FALSE(card->IsHiding());
    EXPECT_FLOAT_EQ(eng::Time::Scale(), HUDTutorialSplash::FROZEN_TIME_SCALE);
    Key(false);
    // An explicit Hide works on a locked card, because lockHide only keeps keys from closing it.
    // The second call must not disturb the hide already running.
    card->Hide();
    card->Hide();
    EXPECT_TRUE(card->IsHiding());
    // DoneShowing is true only while the card is fully shown and not yet closing, so it drops back
    // to false here.
    EXPECT_FALSE(card->DoneShowing());
    Seconds(1.1f);
    EXPECT_EQ(Cards(), 0u);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
}

TEST_F(TutorialCards, ADelayedCardWithoutPictureWaitsOnTheGameClockThenFreezes) {
    HUDTutorialSplash* card = Open("Hud/HUDTutorialSplashScreen", "", 0.5f);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->image->gameObject()->activeSelf()) << "an empty clip hides the picture";
    EXPECT_FALSE(level.game->canPause) << "no pausing while a card is on its way";
    // 24 steps are short of the 0.5 s delay. The 12 that follow bring the total to 36, or 0.6 s,
    // and the freeze must have come by then.
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), HUDTutorialSplash::FROZEN_TIME_SCALE);
}

TEST_F(TutorialCards, ACardTakenAwayWithoutClosingDoesNotLeaveTheGameFrozen) {
    HUDTutorialSplash* card = Open();
    ASSERT_NE(card, nullptr);
    Seconds(0.5f);
    // Destroyed without Hide, so the clock and the pause menu have to be given back by some way
    // other than closing.
    eng::Destroy(card->gameObject());
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
    EXPECT_TRUE(level.game->canPause);
}

TEST_F(TutorialCards, AMissingTemplateOpensNothing) {
    EXPECT_EQ(Open("Hud/NoSuchCard"), nullptr);
    EXPECT_EQ(Cards(), 0u);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
    // Whatever the failed load reported is expected in this test, so it is dropped.
    errors.clear();
}

TEST_F(TutorialCards, TheSwitchCardPulsesItsIconAndHidesItWithTheCard) {
    HUDTutorialSplash* card = Open("Hud/HUDTutorialSplashScreenSwitchCharacter", "tutorial_switch");
    // The cast gives null if the template carries only the plain card, so it also checks which
    // component the template holds.
    auto* sw = dynamic_cast<zot::HUDTutorialSplashSwitchCharacter*>(card);
    ASSERT_NE(sw, nullptr);
    EXPECT_TRUE(sw->lockHide) << "its level script closes it when the heroes have been switched";
    Seconds(0.5f);
    eng::GameObject* group = sw->iconSprite->transform()->parent()->gameObject();
    EXPECT_TRUE(group->activeSelf());
    sw->Hide();
    // No step runs after Hide, so the icon's group must be switched off inside the call and not at
    // the end of the fade.
    EXPECT_FALSE(group->activeSelf());
}

TEST_F(TutorialCards, TheBaseballCardRunsItsDemoAndTakesInputEarlyOnlyWhenUnlocked) {
    // Both passes share one world, so each card must be gone before the next one opens.
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "unlocked");
        auto* card = dynamic_cast<zot::HUDTutorialSplashBaseBall*>(Open("Hud/HUDTutorialSplashScreenBaseBall", ""));
        ASSERT_NE(card, nullptr);
        eng::Ref<HUDTutorialSplash> ref(card);
        card->lockHide = locked;
        // 192 steps: past the two seconds of ignored input, yet well inside the demo, so the key
        // below arrives while it is still running.
        Seconds(3.2f);
        EXPECT_EQ(card->_state, zot::HUDTutorialSplashBaseBall::STATE::ITEM_IN_QUAB_HAND);
        ASSERT_NE(card->quab, nullptr);
        auto* heavy = card->quab->gameObject()->GetComponentInChildren<eng::SpriteAnimator>(true);
        ASSERT_NE(heavy, nullptr);
        EXPECT_TRUE(heavy->IsPlaying("throw_R_charge")) << "the heavy hero winds up while the game stands still";
        EXPECT_GT(heavy->clipTime(), 0.1f) << "on real time: the game clock stands almost still";
        Key(true);
        Step();
        Key(false);
        EXPECT_EQ(card->IsHiding(), !locked) << "a key after the card is shown closes an unlocked one early";
        if (locked) {
            Seconds(7.0f);  // the demo runs about ten seconds in all
            EXPECT_EQ(card->_state, zot::HUDTutorialSplashBaseBall::STATE::DONE);
            EXPECT_EQ(card->_dots.size(), std::size_t(zot::HUDTutorialSplashBaseBall::DOTS));
            Key(true);
            Step();
            Key(false);
            EXPECT_TRUE(card->IsHiding()) << "the finished demo takes any key";
        }
        // Either way the card began to hide a moment ago, and a hiding card is gone after a
        // second.
        Seconds(1.2f);
        EXPECT_EQ(ref.Get(), nullptr);
        Seconds(8.0f);  // the demo of a closed card ends without touching it
    }
}

TEST_F(TutorialCards, ShowSplashSkipsAnEmptyTitleAndTheRunCardWithoutAPad) {
    auto* opener = eng::GameObject::Create("Opener")->AddComponent<zot::ShowSplash>();
    EXPECT_EQ(opener->Show(), nullptr);
    opener->titleID = zot::ShowSplash::RUN_TITLE;
    opener->descriptionID = "TUTORIAL_RUN_DESC";
    // Written directly with no step before Show, because a running game updates this flag from the
    // devices in use.
    level.game->controllerConnected = false;
    EXPECT_EQ(opener->Show(), nullptr) << "the running card is for pads only";
    level.game->controllerConnected = true;
    HUDTutorialSplash* card = opener->Show();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->lockHide);
}

TEST_F(TutorialCards, TheMinigameBoardFlashesEachStepForASecondInTurnThenStops) {
    auto down = std::make_shared<eng::Material>();
    auto right = std::make_shared<eng::Material>();
    auto normal = std::make_shared<eng::Material>();
    auto* board = eng::GameObject::Create("Board");
    // Kept inactive until the materials and steps are filled in, so the highlighter does not begin
    // with an empty list.
    board->SetActive(false);
    auto* a = eng::GameObject::Create("A")->AddComponent<eng::PlainSprite>();
    auto* b = eng::GameObject::Create("B")->AddComponent<eng::PlainSprite>();
    auto* hl = board->AddComponent<zot::HUDTutorialMinigame>();
    hl->defaultMaterial = normal;
    hl->downMaterial = down;
    hl->rightMaterial = right;
    hl->steps = {{{a}, zot::HUDTutorialMinigameStep::DIRECTION::DOWN},
                 {{b}, zot::HUDTutorialMinigameStep::DIRECTION::RIGHT}};
    board->SetActive(true);
    Step(31, kDt);  // half a second: the first step at its brightest
    EXPECT_EQ(a->materials().front(), down);
    EXPECT_NEAR(a->material()->GetColor("_FlashColor1").a, 1.0f, 0.02f);
    EXPECT_NE(b->materials().front(), right) << "the second waits its turn";
    // 31 + 60 = 91 steps, about 1.5 s: the first flash is over and the second is halfway.
    Seconds(1.0f);
    EXPECT_EQ(a->materials().front(), normal);
    EXPECT_EQ(b->materials().front(), right);
    Seconds(1.0f);
    EXPECT_EQ(b->materials().front(), normal) << "after the last step it stops";
}

}  // namespace
