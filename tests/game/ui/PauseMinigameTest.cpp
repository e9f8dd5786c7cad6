// The paused minigame's screen: back into the minigame, out to the menu from the level's start, and
// menu input for every player, pads plugged in meanwhile included.
#include <gtest/gtest.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLevel.h"
#include "game/core/Main.h"
#include "game/levels/LevelLogic.h"
#include "game/minigames/Minigame.h"
#include "game/ui/GUIManager.h"
#include "game/ui/HUDPauseMinigame.h"
#include "support/EngineFixture.h"

namespace {

// Stands in for a minigame that pauses: counts the toggles it is asked for.
class TogglingMinigame : public zot::Minigame {
public:
    int toggles = 0;
    void TogglePause() { ++toggles; }
};
const auto kReg = eng::Register<TogglingMinigame, zot::Minigame>("TEST_TogglingMinigame")
                      .Method("TogglePause", &TogglingMinigame::TogglePause);

// True as soon as one enabled map of the "Menu" category is found for that player. A disabled one
// does not end the search, and a player without such maps gives false.
bool MenuOn(int player) {
    const int menu = eng::Input::CategoryId("Menu");
    for (const auto& m : eng::Input::Player(player)->maps())
        if (m->categoryId() == menu && m->enabled()) return true;
    return false;
}

class PauseMinigame : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        ASSERT_TRUE(level.Load());
        game = eng::GameObject::Create("MG")->AddComponent<TogglingMinigame>();
        screen = eng::GameObject::Create("HUDPauseMinigame")->AddComponent<zot::HUDPauseMinigame>();
        // Set before any test takes its first Step, so the screen already has its minigame when
        // frames start to run.
        screen->minigame = game;
    }
    test::GameLevel level;
    TogglingMinigame* game = nullptr;
    zot::HUDPauseMinigame* screen = nullptr;
};

TEST_F(PauseMinigame, ResumeHandsTheToggleBackToTheMinigameAndRetryDoesNothing) {
    Step();
    // Retry goes first, while the count is still 0, so a toggle from it could not be mistaken for
    // the one Resume makes.
    screen->Retry();
    EXPECT_EQ(game->toggles, 0);
    screen->Resume();
    EXPECT_EQ(game->toggles, 1);
    screen->minigame = nullptr;
    screen->Resume();  // nothing to resume
    EXPECT_EQ(game->toggles, 1);
}

TEST_F(PauseMinigame, BackToTheMenuStartsTheNextLevelFromItsBeginning) {
    Step();
    // Starts from a checkpoint other than the expected one, so the check below passes only if
    // BackToMainMenu itself writes "TR_START".
    zot::LevelLogic::currentCheckpoint = "TR_BRIDGE";
    screen->BackToMainMenu();
    EXPECT_EQ(zot::LevelLogic::currentCheckpoint, "TR_START");
    EXPECT_TRUE(eng::SceneManager::IsLoadPending());
}

TEST_F(PauseMinigame, MenuInputIsOnForEveryoneAndComesBackWithEachPadPluggedIn) {
    zot::GUIManager::DisableMenuInputs();
    Step();
    EXPECT_TRUE(MenuOn(0));
    EXPECT_TRUE(MenuOn(1));
    // Off again with no Step before the check, so it is Raise itself that must switch player 1
    // back on, not a later frame of the screen.
    zot::GUIManager::DisableMenuInputs();
    zot::Main::OnGamePadConnection().Raise();
    EXPECT_TRUE(MenuOn(1));

    // The Step lets the destruction finish before menu input goes off. The event outlives the
    // screen, so a handler left behind would turn player 1 on again here.
    eng::Destroy(screen->gameObject());
    Step();
    zot::GUIManager::DisableMenuInputs();
    zot::Main::OnGamePadConnection().Raise();
    EXPECT_FALSE(MenuOn(1)) << "a destroyed screen no longer listens";
}

}  // namespace
