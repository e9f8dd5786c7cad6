// The stretch a tram cuts in two: the level's switches while it lasts, the computer partner's strength
// (his own, not a boost's) raised and given back, the two-player loss, and the figures' overlapping fades.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/core/Game.h"
#include "game/items/powerups/CharacterPowerupManager.h"
#include "game/levels/setpieces/filmset/TramSplitArea.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"
#include "game/ui/touch/MultiTouchButton.h"
#include "tests/game/GameLevel.h"
#include "tests/game/HeroesLevel.h"
#include "tests/support/EngineFixture.h"

namespace {

using zot::Player;
using zot::PlayerManager;
using zot::TramSplitArea;

// Puts two heroes on the stretch and compares the level's switches, the partner's strength and the
// figures as it begins and ends. Make lets the second hero be a person or the computer, which
// decides whether Begin lends him strength or a fallen hero ends the game. Begin and End are a
// pair, as End gives back the strength that Begin saved. The touch buttons have their own fixture,
// since they need an input manager and a gamepad flag instead of heroes.
class TramSplit : public test::HeroesLevel {
protected:
    void Make(bool twoPlayers) {
        // The players join before Build, so the level is built with their controllers known. Quab
        // is a person in both forms; orvanel is the one who changes.
        PlayerManager::Join(0, Player::CONTROLLER::HUMAN, Player::CHARACTER::QUAB);
        PlayerManager::Join(1, twoPlayers ? Player::CONTROLLER::HUMAN : Player::CONTROLLER::CPU,
                            Player::CHARACTER::ORVANEL);
        Build();
        eng::GameObject* go = eng::GameObject::Create("TRAM_SPLIT");
        tram = go->AddComponent<TramSplitArea>();
        tram->tramObstacle = eng::GameObject::Create("Tram", go->transform());
        tram->tramObstacle->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            auto* s = eng::GameObject::Create("Figure", go->transform())->AddComponent<eng::ToolkitSprite>();
            tram->evilChars.emplace_back(s);
        }
        Step(1);
    }
    float Fade(int i) const { return tram->evilChars[std::size_t(i)]->material()->GetFloat("_FadeOut"); }
    TramSplitArea* tram = nullptr;
};

TEST_F(TramSplit, TheStretchLocksTheSwitchesAndLendsThePartnerHisStrengthBack) {
    Make(false);
    // 7 is his own strength, and the boost moves it away. Begin has to end the boost, save the
    // strength and then set the partner's value; saved any earlier, the boosted number would be
    // given back for good at the end.
    orvanel->stats->strength = 7.0f;
    auto boost = std::make_shared<zot::Powerup_Strength>();
    orvanel->stats->powerups().Add(boost);
    orvanel->stats->powerups().Use();
    ASSERT_NE(orvanel->stats->strength, 7.0f) << "the boost is on";

    tram->Begin();
    EXPECT_TRUE(tram->tramObstacle->activeSelf());
    EXPECT_FALSE(lm->canSwitchCharacters);
    EXPECT_FALSE(lm->canPlayerJoinOrLeave);
    EXPECT_TRUE(lm->canCPUAutoRes);
    EXPECT_FLOAT_EQ(tram->_aiStrenght, 7.0f) << "the boost went before his strength was saved";
    EXPECT_FLOAT_EQ(orvanel->stats->strength, TramSplitArea::kPartnerStrength);
    EXPECT_NE(quab->stats->strength, TramSplitArea::kPartnerStrength) << "the human's hero is left alone";

    // One player: the partner down is the level manager's business, not the stretch's.
    orvanel->stats->health = 0.0f;
    // Frames have to run here, since the loss is noticed by a check made while stepping and not by
    // the change of health itself.
    Step(2);
    EXPECT_FALSE(lm->isGameOver());

    tram->End();
    EXPECT_FALSE(tram->tramObstacle->activeSelf());
    EXPECT_TRUE(lm->canSwitchCharacters);
    EXPECT_TRUE(lm->canPlayerJoinOrLeave);
    EXPECT_FALSE(lm->canCPUAutoRes);
    EXPECT_FLOAT_EQ(orvanel->stats->strength, 7.0f);
}

TEST_F(TramSplit, WithTwoPlayersEitherHeroDownEndsTheGameOnlyDuringTheStretch) {
    Make(true);
    const float own = orvanel->stats->strength;
    orvanel->stats->health = 0.0f;
    Step(2);
    EXPECT_FALSE(lm->isGameOver()) << "outside the stretch one hero down is not the end";
    // He fell before the stretch began and nothing hits him again. The check looks at health as it
    // stands, so the first frame after Begin ends the game.
    tram->Begin();
    EXPECT_FLOAT_EQ(orvanel->stats->strength, own) << "no computer partner to strengthen";
    Step(1);
    EXPECT_TRUE(lm->isGameOver());
}

TEST_F(TramSplit, TheFiguresFadeOneAfterAnotherOverlappingAndAreSwitchedOff) {
    Make(false);
    tram->TramCharactersFade();
    // Each fades over 0.5 s, the next starting 0.4 s after the one before: 0 not started, 1 done, 0.5 under
    // way.
    struct Case {
        float at;
        float fade0, fade1, fade2;
    };
    // Folds whatever lies between 0 and 1 into 0.5, so the rows do not depend on the curve of the
    // fade.
    const auto phase = [](float v) { return v <= 0.0f ? 0.0f : v >= 1.0f ? 1.0f : 0.5f; };
    float now = 0.0f;
    // The fades start at 0, 0.4 and 0.8 s and end at 0.5, 0.9 and 1.3. At 0.45 the first two
    // overlap, at 0.85 the last two, and by 1.4 nothing is left to fade.
    for (const Case c : {Case{0.25f, 0.5f, 0, 0}, Case{0.45f, 0.5f, 0.5f, 0}, Case{0.55f, 1, 0.5f, 0},
                         Case{0.85f, 1, 0.5f, 0.5f}, Case{1.4f, 1, 1, 1}}) {
        Step(static_cast<int>((c.at - now) * 60.0f + 0.5f));
        now = c.at;
        EXPECT_EQ(phase(Fade(0)), c.fade0) << c.at;
        EXPECT_EQ(phase(Fade(1)), c.fade1) << c.at;
        EXPECT_EQ(phase(Fade(2)), c.fade2) << c.at;
    }
    for (const auto& f : tram->evilChars) EXPECT_FALSE(f->gameObject()->activeSelf());
}

class TramTouchButtons : public test::EngineFixture {};

TEST_F(TramTouchButtons, TheFirstFourTouchButtonsMoveUpAndBackOnlyWithoutAGamepad) {
    test::GameLevel level;
    ASSERT_TRUE(level.Load());
    eng::GameObject* controls = eng::GameObject::Create("MobileInput");
    controls->SetActive(false);
    auto* manager = controls->AddComponent<zot::MobileInputManager>();
    auto* list =
        eng::GameObject::Create("Buttons", controls->transform())->AddComponent<zot::MobileMultiTouchButtons>();
    manager->mobileMultiTouchButtons = list;
    // The fifth button is there to show that the move stops after the fourth.
    for (int i = 0; i < 5; ++i)
        list->buttons.emplace_back(
            eng::GameObject::Create("Button", list->transform())->AddComponent<zot::MultiTouchButton>());
    controls->SetActive(true);
    auto* tram = eng::GameObject::Create("TRAM_SPLIT")->AddComponent<TramSplitArea>();
    Step(1);
    // The tram is handed no manager, so the instance has to be this one for the heights below to
    // mean anything.
    ASSERT_EQ(zot::MobileInputManager::instance(), manager);
    const auto heights = [&] {
        std::vector<float> y;
        for (const auto& b : list->buttons) y.push_back(b->transform()->position().y);
        return y;
    };
    struct Case {
        bool gamepad;
        float moved;  // the first four's rise while the stretch lasts
    };
    // With a gamepad both calls must leave the buttons alone: moving them back without having
    // moved them up would put them below 0.
    for (const Case c : {Case{true, 0.0f}, Case{false, TramSplitArea::kButtonsOffset}}) {
        level.game->controllerConnected = c.gamepad;
        tram->MobileButtonsOffset(true);
        const std::vector<float> up = heights();
        for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(up[std::size_t(i)], i < 4 ? c.moved : 0.0f) << i << c.gamepad;
        tram->MobileButtonsOffset(false);
        for (float y : heights()) EXPECT_FLOAT_EQ(y, 0.0f) << c.gamepad;
    }
}

}  // namespace
