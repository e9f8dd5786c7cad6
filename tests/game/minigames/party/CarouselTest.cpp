// The party's minigame carousel in single play, in the party scene: the first player's stick turns it one
// card a step (as many steps as cards bring the first card back), back closes it and makes the player
// unready, and confirm picks the centre card, whose scene the countdown then starts. Each card's title is
// the minigame's name in the current language.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/World.h"
#include "engine/text/TextMesh.h"
#include "game/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/party/PartyGameManager.h"
#include "game/minigames/party/PartyGameMenuPanels.h"
#include "game/minigames/party/PartyGame_MinigameSelection.h"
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
    PartyGame_MinigameSelection* Open() {
        zot::PartyGameManager::partyGameMode = zot::PartyGameManager::MODE::SINGLE;
        EXPECT_TRUE(eng::SceneManager::LoadScene("MG_PARTYGAME"));
        Run(5);
        Tap(SDL_SCANCODE_G);  // joins
        Tap(SDL_SCANCODE_G);  // takes the hero: everybody is ready, the carousel opens
        eng::GameObject* go = eng::World::FindByName("MinigameSelection");
        auto* c = go ? go->GetComponent<PartyGame_MinigameSelection>() : nullptr;
        EXPECT_TRUE(c && go->activeInHierarchy());
        Run(150);  // the cards fly in
        return c;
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

TEST_F(Carousel, EachCardIsTitledWithItsMinigamesNameInTheCurrentLanguage) {
    ASSERT_TRUE(zot::Localization::SetLanguage("eng"));
    PartyGame_MinigameSelection* c = Open();
    ASSERT_NE(c, nullptr);
    auto titleOf = [&](const char* scene) -> std::string {
        for (const auto& card : c->minigamePreviewList)
            if (card && card->levelName == scene && card->minigamePreviewText) return card->minigamePreviewText->text();
        return "(no card)";
    };
    EXPECT_EQ(titleOf("MG_FOOTBALL"), "Football");
    EXPECT_EQ(titleOf("MG_BINGE"), "Eating contest");
    ASSERT_TRUE(zot::Localization::SetLanguage("ita"));
    EXPECT_EQ(titleOf("MG_FOOTBALL"), "Calcio");
    ASSERT_TRUE(zot::Localization::SetLanguage("eng"));
}

TEST_F(Carousel, ConfirmPicksTheCentreCardAndTheCountdownStartsIt) {
    PartyGame_MinigameSelection* c = Open();
    ASSERT_NE(c, nullptr);
    Tap(SDL_SCANCODE_G);
    Run(40);  // the pick's punch
    EXPECT_EQ(c->selectedMinigame, "MG_FOOTBALL");
    EXPECT_FALSE(c->gameObject()->activeInHierarchy());
    Run(220);  // the countdown
    EXPECT_EQ(CountLogged("PARTY LOAD SCENE MG_FOOTBALL"), 1);
}

}  // namespace
