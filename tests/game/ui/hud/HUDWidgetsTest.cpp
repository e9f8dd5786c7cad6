// The HUD's widgets on objects built in the test: the two-layer health bar, the special-charge segments,
// the score labels, the combo counter, the HUD's slide, and the one rule that decides touch play.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "game/GameLevel.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/ui/hud/HUDComboCounter.h"
#include "game/ui/hud/HUDHpBar.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/hud/HUDPlayer.h"
#include "game/ui/hud/HUDSpecialChargeBar.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "support/EngineFixture.h"

namespace {

using zot::HUDHpBar;

// Builds each widget by hand from bare objects and wires its public fields, so no HUD template is
// needed. Only the touch test loads a level.
class HUDWidgets : public test::EngineFixture {
protected:
    // Both layers are assigned before the first step. Callers step once and then call Reset, so
    // the bar has started before it gets its first value.
    HUDHpBar* MakeBar() {
        auto* root = eng::GameObject::Create("Bar");
        auto* bar = root->AddComponent<HUDHpBar>();
        auto* pos = eng::GameObject::Create("Positive");
        auto* neg = eng::GameObject::Create("Negative");
        pos->transform()->SetParent(root->transform());
        neg->transform()->SetParent(root->transform());
        bar->positiveBar = pos->AddComponent<eng::SlicedSprite>();
        bar->negativeBar = neg->AddComponent<eng::SlicedSprite>();
        return bar;
    }
    // Sets the value every frame, the way the panels do.
    void Hold(HUDHpBar* bar, float v, int frames) {
        // The value is set before the step, so the frame that follows already works with it. At
        // 0.01 s a frame, 100 frames make one second.
        for (int i = 0; i < frames; ++i) {
            bar->SetValue(v);
            Step(1, 0.01f);
        }
    }
};

TEST_F(HUDWidgets, HealthBarTrailsALossForASecondThenDrains) {
    HUDHpBar* bar = MakeBar();
    Step(1, 0.01f);
    bar->Reset(1.0f);
    Hold(bar, 1.0f, 2);
    Hold(bar, 0.6f, 50);  // half a second in: the fill has shrunk, the strip has not moved
    EXPECT_LT(bar->_positiveValue, 0.7f);
    EXPECT_FLOAT_EQ(bar->_negativeValue, 1.0f);
    // 228 is the strip's full width. It still has it although the value has already fallen to 0.6.
    EXPECT_FLOAT_EQ(bar->negativeBar->dimensions().x, 228.0f);
    Hold(bar, 0.6f, 50);  // 1.0 s: still waiting out the flash and the delay
    EXPECT_FLOAT_EQ(bar->_negativeValue, 1.0f);
    Hold(bar, 0.6f, 20);  // past 1.1 s the strip drains towards the new value
    EXPECT_LT(bar->_negativeValue, 1.0f);
    Hold(bar, 0.6f, 300);
    EXPECT_NEAR(bar->_negativeValue, 0.6f, 1e-3f);
    // 228 * 0.6 + 4 = 140.8 units, with half a unit of tolerance.
    EXPECT_NEAR(bar->negativeBar->dimensions().x, 228.0f * 0.6f + 4.0f, 0.5f);

    bar->Reset(0.015f);  // 3.4 units of fill: both layers go
    // The layers are switched off in the bar's own update, so Reset needs a step before the check.
    Step(1, 0.01f);
    EXPECT_FALSE(bar->positiveBar->gameObject()->activeSelf());
    EXPECT_FALSE(bar->negativeBar->gameObject()->activeSelf());
}

TEST_F(HUDWidgets, ResetAfterALossLeavesNoTrailingStrip) {
    HUDHpBar* bar = MakeBar();
    Step(1, 0.01f);
    bar->Reset(1.0f);
    // Three frames are enough to register the loss and leave a delayed drain pending when Reset
    // comes.
    Hold(bar, 0.5f, 3);
    bar->Reset(0.5f);
    // 1.5 s, longer than the 1.1 s wait, so a drain left over from the loss would have shown
    // itself by now.
    Hold(bar, 0.5f, 150);
    EXPECT_FLOAT_EQ(bar->_negativeValue, 0.5f) << "the old loss's drain lands where the bar already is";
    EXPECT_FLOAT_EQ(bar->_positiveValue, 0.5f);
}

TEST_F(HUDWidgets, SpecialChargeFillsSegmentsInTurn) {
    auto* root = eng::GameObject::Create("Special");
    auto* bar = root->AddComponent<zot::HUDSpecialChargeBar>();
    for (int i = 0; i < 4; ++i)
        bar->pieces.push_back(eng::GameObject::Create("Piece")->AddComponent<zot::HUDSpecialChargeBarPiece>());
    struct Case {
        float charge;
        float expected[4];
    };
    // Each of the four segments covers a quarter of the charge: 0.6 / 0.25 = 2.4 gives two full,
    // one at 0.4 and one empty. The order also takes the bar from full to empty and back up, so no
    // old value may stay behind.
    const Case cases[] = {{0.6f, {1, 1, 0.4f, 0}}, {1.0f, {1, 1, 1, 1}}, {0.0f, {0, 0, 0, 0}}, {0.1f, {0.4f, 0, 0, 0}}};
    for (const Case& c : cases) {
        bar->value = c.charge;
        Step(1);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(bar->pieces[i]->value, c.expected[i], 1e-5f) << c.charge << " piece " << i;
    }
}

TEST_F(HUDWidgets, ASegmentFlashesWhenItBecomesFullAndEmptiesAtOnce) {
    auto* piece = eng::GameObject::Create("Piece")->AddComponent<zot::HUDSpecialChargeBarPiece>();
    auto* fill = eng::GameObject::Create("Fill")->AddComponent<eng::SlicedSprite>();
    auto* trail = eng::GameObject::Create("Trail")->AddComponent<eng::SlicedSprite>();
    piece->positiveSprite = fill;
    piece->negativeSprite = trail;
    piece->value = 0.5f;
    // Settles below full first, because the flash is tied to the change from partly filled to
    // full.
    Step(2);
    // Cleared by hand, so a high counter after the next step can only come from a restart.
    piece->_flashCounter = 0.0f;
    piece->value = 1.0f;
    Step(1);
    EXPECT_GT(piece->_flashCounter, 170.0f) << "becoming full restarts the flash";
    EXPECT_EQ(fill->color(), eng::Color::white());
    Step(30);
    piece->value = 0.0f;  // a spent special: the strip empties, it does not drain
    Step(1);
    EXPECT_FLOAT_EQ(piece->_negativeValue, 0.0f);
    piece->value = 0.03f;  // too little to show either layer
    Step(1);
    EXPECT_FALSE(fill->gameObject()->activeSelf());
    EXPECT_FALSE(trail->gameObject()->activeSelf());
    // The colour is still kept up to date while the sprite is hidden, so a segment that is not
    // full carries the off colour.
    EXPECT_EQ(fill->color(), zot::HUDSpecialChargeBarPiece::COLOR_OFF);
}

TEST_F(HUDWidgets, ScoreAndPendingLabels) {
    using P = zot::HUDCharacter_PLAYER;
    // The score is padded to seven digits, the zeros in a darker colour: four digits get three
    // zeros. Zero itself counts as one digit and gets six.
    EXPECT_EQ(P::ScoreText(1234.0f), "<#AA7100>000<#FFD300>1234");
    EXPECT_EQ(P::ScoreText(0.0f), "<#AA7100>000000<#FFD300>0");
    // Eight digits leave nothing to pad, so the colour tags are dropped too. The value is below
    // 2^24, so a float holds it exactly.
    EXPECT_EQ(P::ScoreText(12345678.0f), "12345678");
    EXPECT_EQ(P::ScoreText(1233.2f), "<#AA7100>000<#FFD300>1234") << "rounded up";
    // A pending score this small shows nothing, although rounding up would make it 1.
    EXPECT_EQ(P::PendingText(0.4f, 1.0f), "");
    EXPECT_EQ(P::PendingText(1.2f, 1.0f), "+2");
    // The multiplier appears only above 1 and without its fraction, unlike the combo counter,
    // which prints X2.5.
    EXPECT_EQ(P::PendingText(1.2f, 2.5f), "+2  X2");
}

TEST_F(HUDWidgets, AnEnemyBarShowsTheCharactersDisplayNameNotItsObjectsName) {
    auto* bar = eng::GameObject::Create("EnemyBar")->AddComponent<zot::HUDCharacter>();
    bar->isEnemy = true;
    bar->textCharacterName = eng::GameObject::Create("Name")->AddComponent<eng::TextMesh>();
    auto* thug = eng::GameObject::Create("ENEMY_BALLROOM_HENCHMAN(Clone)")->AddComponent<zot::Character>();
    // Set before Initialize, which reads the name and writes it in capitals at once. No step runs
    // in between.
    thug->characterName = "Thug";
    bar->Initialize(thug);
    EXPECT_EQ(bar->textCharacterName->text(), "THUG");
}

TEST_F(HUDWidgets, ComboPopsHoldsAndFades) {
    auto* go = eng::GameObject::Create("Combo");
    auto* text = go->AddComponent<eng::TextMesh>();
    text->SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    auto* combo = go->AddComponent<zot::HUDComboCounter>();
    combo->text = text;
    Step(1);
    // Switched off after the counter has started, so the checks can tell whether SetMultiplier
    // switches it on. The text is updated even while the object is off.
    go->SetActive(false);
    combo->SetMultiplier(1.0f);
    EXPECT_EQ(text->text(), "COMBO X1");
    EXPECT_FALSE(go->activeSelf()) << "a multiplier of 1 does not show";
    combo->SetMultiplier(2.5f);
    EXPECT_EQ(text->text(), "COMBO X2.5");
    EXPECT_TRUE(go->activeSelf());
    EXPECT_GT(go->transform()->localScale().x, 38.0f) << "pops in at 40, already one frame into the shrink";
    Step(30, 0.02f);  // 0.6 s: shrunk to 20 and holding
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 20.0f);
    EXPECT_TRUE(combo->_state);
    // 1.5 s more, 2.1 s after the pop: the hold is over and the fade is under way.
    Step(75, 0.02f);  // into the fade
    EXPECT_FALSE(combo->_state);
    EXPECT_LT(text->color().a, 1.0f);
    combo->SetMultiplier(3.0f);  // a new multiplier restarts the pop at full colour
    EXPECT_GT(go->transform()->localScale().x, 38.0f);
    EXPECT_FLOAT_EQ(text->color().a, 1.0f);
    Step(200, 0.02f);
    EXPECT_NEAR(text->color().a, 0.0f, 1e-4f);
    EXPECT_TRUE(go->activeSelf()) << "the counter stays active but invisible";
}

TEST_F(HUDWidgets, TheHudSlidesOutAndBackIn) {
    auto* root = eng::GameObject::Create("HUD");
    auto* bars = eng::GameObject::Create("Bars");
    auto* extra = eng::GameObject::Create("Extra");
    bars->transform()->SetParent(root->transform());
    extra->transform()->SetParent(root->transform());
    auto* hud = root->AddComponent<zot::HUDManager>();
    hud->bars = bars->transform();
    hud->extraHud = extra->transform();
    // The instance is available as soon as the component is added, before any step.
    EXPECT_EQ(zot::HUDManager::instance(), hud);
    EXPECT_TRUE(hud->IsVisible);
    hud->Hide();
    // A repeated Hide must not add a second offset: the bars end at 300, not 600.
    hud->Hide();
    // IsVisible changes with the call, not when the slide ends.
    EXPECT_FALSE(hud->IsVisible);
    // 0.8 s, enough for the whole slide. The two groups leave in opposite directions, bars to +300
    // and the extra part to -300.
    Step(40, 0.02f);
    EXPECT_FLOAT_EQ(bars->transform()->localPosition().y, 300.0f);
    EXPECT_FLOAT_EQ(extra->transform()->localPosition().y, -300.0f);
    hud->Show();
    EXPECT_TRUE(hud->IsVisible);
    Step(40, 0.02f);
    EXPECT_FLOAT_EQ(bars->transform()->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(extra->transform()->localPosition().y, 0.0f);
}

TEST_F(HUDWidgets, TouchPlayNeedsTouchControlsAndNoPadOrKeyboard) {
    eng::Input::Initialize();
    test::GameLevel level;
    ASSERT_TRUE(level.Load());
    Step(1);
    EXPECT_FALSE(zot::Game::TouchPlay()) << "no touch controls in the scene";
    eng::GameObject::Create("TouchControls")->AddComponent<zot::MobileInputManager>();
    // TouchPlay looks at the present state on each call, so the new controls count without a step.
    EXPECT_TRUE(zot::Game::TouchPlay());
    eng::Input::LoadScriptText("0 key Space down\n", "test");
    Step(2);
    EXPECT_TRUE(level.game->controllerConnected) << "the keyboard in use";
    EXPECT_FALSE(zot::Game::TouchPlay());
    // Cleared by hand, so the check after the pad connects can see the flag turn true again.
    level.game->controllerConnected = false;
    eng::Input::ConnectVirtualPad("Xbox One Controller");
    Step(1);
    EXPECT_TRUE(level.game->controllerConnected) << "a pad arrived";
    EXPECT_FALSE(zot::Game::TouchPlay());
}

}  // namespace
