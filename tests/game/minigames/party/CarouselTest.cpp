// The party's minigame carousel in single play, in the party scene: the first player's stick turns it one
// card a step (as many steps as cards bring the first card back), back closes it and makes the player
// unready, and confirm picks the centre card, whose scene the countdown then starts. Each card's title is
// the minigame's name in the current language.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/core/Main.h"
#include "game/localization/Localization.h"
#include "game/minigames/party/PartyGameManager.h"
#include "game/minigames/party/PartyGameMenuPanels.h"
#include "game/minigames/party/PartyGame_MinigameSelection.h"
#include "game/ui/menu/GUIFX.h"
#include "support/DirectLevelRun.h"
#include "support/HeldKey.h"

namespace {

using zot::PartyGame_MinigameSelection;

class Carousel : public test::DirectLevelRun {
protected:
    Carousel() : DirectLevelRun("zot-party-carousel") {}
    void TearDown() override {
        zot::PartyGameManager::DestroyInstance();
        DirectLevelRun::TearDown();
    }
    void Run(int frames) { Step(frames, 0.02f); }
    void Tap(SDL_Scancode key, int held = 2, int after = 8) {
        test::HoldKey(true, key);
        Run(held);
        test::HoldKey(false, key);
        Run(after);
    }
    PartyGame_MinigameSelection* Open(int introFrames = 150) {
        zot::PartyGameManager::partyGameMode = zot::PartyGameManager::MODE::SINGLE;
        EXPECT_TRUE(eng::SceneManager::LoadScene("MG_PARTYGAME"));
        Run(5);
        Tap(SDL_SCANCODE_G);        // joins
        Tap(SDL_SCANCODE_G, 2, 0);  // takes the hero: everybody is ready, the carousel opens
        eng::GameObject* go = eng::World::FindByName("MinigameSelection");
        auto* c = go ? go->GetComponent<PartyGame_MinigameSelection>() : nullptr;
        EXPECT_TRUE(c && go->activeInHierarchy());
        Run(introFrames);  // the cards fly in
        return c;
    }
    static float ScaleOf(const eng::Ref<eng::GameObject>& o) { return o->transform()->localScale().x; }
    static eng::Color ColourOf(const std::vector<eng::Ref<eng::SpriteRendererBase>>& sprites) {
        return sprites.at(0)->color();
    }
};

TEST_F(Carousel, StepsComeRoundAndBackMakesThePlayerUnready) {
    PartyGame_MinigameSelection* c = Open();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->state, PartyGame_MinigameSelection::MinigameSelectionState::RUNNING);
    const std::size_t n = c->minigamePreviewList.size();
    ASSERT_GE(n, 3u);
    const auto* first = c->minigamePreviewList[0].Get();
    for (std::size_t i = 0; i < n; ++i) {
        Tap(SDL_SCANCODE_D, 5, 20);  // one step
        EXPECT_EQ(c->minigamePreviewList[0].Get() == first, i + 1 == n) << i;
    }
    Tap(SDL_SCANCODE_H);
    EXPECT_FALSE(c->gameObject()->activeInHierarchy());
    EXPECT_TRUE(c->selectedMinigame.empty());
    auto* panel = eng::World::FindByName("PlayerSelection1")->GetComponent<zot::PartyGameMenu_SelectCharacter>();
    EXPECT_FALSE(panel->isSelected);
}

TEST_F(Carousel, TheArrowTheStickPointsToShrinksAndReddensAndBothRelaxWithin) {
    PartyGame_MinigameSelection* c = Open();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->rightArrow && c->leftArrow && !c->rightArrowToColor.empty() && !c->leftArrowToColor.empty());
    EXPECT_FLOAT_EQ(ScaleOf(c->rightArrow), PartyGame_MinigameSelection::ARROW_SCALE);
    test::HoldKey(true, SDL_SCANCODE_D);
    Run(3);
    // At 66.666 a second a frame of 0.02 s reaches the goal at once.
    EXPECT_NEAR(ScaleOf(c->rightArrow), PartyGame_MinigameSelection::ARROW_PRESSED_SCALE, 1e-3);
    EXPECT_NEAR(ColourOf(c->rightArrowToColor).g, 0.0f, 1e-3);
    EXPECT_NEAR(ScaleOf(c->leftArrow), PartyGame_MinigameSelection::ARROW_SCALE, 1e-3);
    EXPECT_NEAR(ColourOf(c->leftArrowToColor).g, 1.0f, 1e-3);
    test::HoldKey(false, SDL_SCANCODE_D);
    Run(1);
    // Back at 6.666 a second: an eighth of the way a frame.
    const float first = ScaleOf(c->rightArrow);
    EXPECT_GT(first, PartyGame_MinigameSelection::ARROW_PRESSED_SCALE + 0.3f);
    EXPECT_LT(first, PartyGame_MinigameSelection::ARROW_PRESSED_SCALE + 1.0f);
    Run(60);
    EXPECT_NEAR(ScaleOf(c->rightArrow), PartyGame_MinigameSelection::ARROW_SCALE, 0.01f);
    EXPECT_NEAR(ColourOf(c->rightArrowToColor).g, 1.0f, 0.01f);
}

TEST_F(Carousel, ItHidesThePulseOfTheJoinScreenAndFollowsControllersOnlyWhileItShows) {
    PartyGame_MinigameSelection* c = Open();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->joinPulseText);
    EXPECT_FALSE(c->joinPulseText->enabled());
    EXPECT_TRUE(c->gamePadEventAdded());
    zot::Main::OnGamePadDisconnection().Raise();  // a player's controller pulled out: back to the seats
    Run(2);
    EXPECT_FALSE(c->gameObject()->activeInHierarchy());
    EXPECT_TRUE(c->joinPulseText->enabled());
    EXPECT_FALSE(c->gamePadEventAdded());
}

// Closing stops the carousel's routines: one closed while its cards flew in, or in the middle of a step,
// must still turn when it is opened again.
TEST_F(Carousel, ClosedDuringItsIntroOrAStepItTurnsAgainWhenReopened) {
    for (const bool duringIntro : {true, false}) {
        SCOPED_TRACE(duringIntro ? "closed during the intro" : "closed during a step");
        PartyGame_MinigameSelection* c = Open(duringIntro ? 10 : 150);
        ASSERT_NE(c, nullptr);
        if (duringIntro) {
            ASSERT_EQ(c->state, PartyGame_MinigameSelection::MinigameSelectionState::INTRO);
            zot::Main::OnGamePadDisconnection().Raise();
        } else {
            test::HoldKey(true, SDL_SCANCODE_D);
            Run(2);
            test::HoldKey(false, SDL_SCANCODE_D);
            Tap(SDL_SCANCODE_H, 2, 0);  // backs out before the step ends
        }
        Run(2);
        ASSERT_FALSE(c->gameObject()->activeInHierarchy());
        Tap(SDL_SCANCODE_G, 2, 0);  // ready again: the carousel opens
        ASSERT_TRUE(c->gameObject()->activeInHierarchy());
        Run(150);
        ASSERT_EQ(c->state, PartyGame_MinigameSelection::MinigameSelectionState::RUNNING);
        const auto* centre = c->minigamePreviewList[0].Get();
        Tap(SDL_SCANCODE_D, 5, 20);
        EXPECT_NE(c->minigamePreviewList[0].Get(), centre) << "the carousel turns";
        EXPECT_FLOAT_EQ(c->minigamePreviewList[0]->transform()->localScale().x,
                        PartyGame_MinigameSelection::CENTRE_SCALE);
        zot::PartyGameManager::DestroyInstance();
    }
}

TEST_F(Carousel, EachCardIsTitledWithItsMinigamesNameInTheCurrentLanguage) {
    ASSERT_TRUE(zot::Localization::SetLanguage("eng"));
    PartyGame_MinigameSelection* c = Open();
    ASSERT_NE(c, nullptr);
    auto titleOf = [&](const char* scene) -> std::string {
        for (const auto& card : c->minigamePreviewList)
            if (card && card->levelName == scene && card->minigamePreviewText) return card->minigamePreviewText->text();
        return "(no card)";
    };
    EXPECT_EQ(titleOf("MG_BINGE"), "Eating contest");
    EXPECT_EQ(titleOf("MG_WALLBALL"), "Wall ball");
    ASSERT_TRUE(zot::Localization::SetLanguage("ita"));
    EXPECT_EQ(titleOf("MG_BINGE"), "Gara di mangiate");
    EXPECT_EQ(titleOf("MG_WALLBALL"), "Palla al muro");
    ASSERT_TRUE(zot::Localization::SetLanguage("eng"));
}

// The join seats and the hero panels made from them name their player in the current language.
TEST_F(Carousel, TheSeatsNameTheirPlayerInTheCurrentLanguage) {
    ASSERT_TRUE(zot::Localization::SetLanguage("ita"));
    zot::PartyGameManager::partyGameMode = zot::PartyGameManager::MODE::SINGLE;
    ASSERT_TRUE(eng::SceneManager::LoadScene("MG_PARTYGAME"));
    Run(5);
    const std::string player = zot::Localization::GetSentence("PARTY_PLAYER");
    ASSERT_NE(player, "Player");
    std::vector<std::string> seats, panels(4, "(no panel)");
    for (int i = 1; i <= 4; ++i) seats.push_back(player + " " + std::to_string(i));
    for (auto* p : eng::World::FindAll<zot::PartyGameMenu_SelectCharacter>(true))
        if (p->playerID >= 0 && p->playerID < 4 && p->playerText)
            panels[static_cast<std::size_t>(p->playerID)] = p->playerText->text();
    EXPECT_EQ(panels, seats);
    int joins = 0;
    for (auto* j : eng::World::FindAll<zot::PartyGameMenu_Join>(true)) {
        ASSERT_TRUE(j->playerText);
        EXPECT_EQ(j->playerText->text(), player + " " + std::to_string(j->playerIndex + 1));
        ++joins;
    }
    EXPECT_EQ(joins, 4);
    ASSERT_TRUE(zot::Localization::SetLanguage("eng"));
}

TEST_F(Carousel, ConfirmPicksTheCentreCardAndTheCountdownStartsIt) {
    PartyGame_MinigameSelection* c = Open();
    ASSERT_NE(c, nullptr);
    Tap(SDL_SCANCODE_G);
    Run(40);  // the pick's punch
    EXPECT_EQ(c->selectedMinigame, "MG_BINGE");
    EXPECT_FALSE(c->gameObject()->activeInHierarchy());
    Run(220);  // the countdown
    EXPECT_EQ(CountLogged("PARTY LOAD SCENE MG_BINGE"), 1);
}

}  // namespace
