// The paused minigame's screen: back into the minigame, out to the menu from the level's start, and
// menu input for every player, pads plugged in meanwhile included; the menu button that pauses a running
// minigame, and the running minigame itself.
#include <gtest/gtest.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLevel.h"
#include "game/bosses/fight/BossFight.h"
#include "game/core/Main.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/base/HUDPauseMinigame.h"
#include "game/minigames/base/Minigame.h"
#include "game/minigames/base/MinigameTrigger.h"
#include "game/ui/menu/GUIManager.h"
#include "support/EngineFixture.h"

namespace {

// True when at least one enabled map belongs to the Menu category; a player without maps gives
// false. The index counts from 0.
bool MenuOn(int player) {
    const int menu = eng::Input::CategoryId("Menu");
    for (const auto& m : eng::Input::Player(player)->maps())
        if (m->categoryId() == menu && m->enabled()) return true;
    return false;
}

// A loaded level with a minigame and a pause screen tied together by hand, so a test can drive
// either one directly.
class PauseMinigame : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        ASSERT_TRUE(level.Load());
        game = eng::GameObject::Create("MG")->AddComponent<zot::Minigame>();
        screen = eng::GameObject::Create("HUDPauseMinigame")->AddComponent<zot::HUDPauseMinigame>();
        screen->minigame = game;
    }
    // An ASSERT in a helper returns from the helper only, so a test goes on after a script that
    // failed to load.
    void Script(const std::string& text) { ASSERT_TRUE(eng::Input::LoadScriptText(text)); }
    // Player 1 taps the menu button in the next frame; the level's own pause stays out of it.
    void TapMenu() {
        level.game->canPause = false;
        // Script lines are timed by absolute frame number, so the current frame is added: at frame
        // 10 the line reads "11 P0 tap OpenMenu". P0 is the first player.
        Script(std::to_string(eng::Time::Frame() + 1) + " P0 tap OpenMenu");
        Step(3);
    }
    test::GameLevel level;
    // Both objects live in the world, and these are plain pointers: a test that destroys one must
    // not use it afterwards.
    zot::Minigame* game = nullptr;
    zot::HUDPauseMinigame* screen = nullptr;
};

TEST_F(PauseMinigame, PausingOpensTheScreenBoundToTheMinigameAndItsResumeUnpauses) {
    // Destroy is deferred, and the Step below carries it out before the pause, so the screen found
    // later is the one the minigame opened.
    eng::Destroy(screen->gameObject());  // the minigame opens its own
    auto* tutorial = eng::GameObject::Create("Tutorial");
    tutorial->SetActive(false);
    game->tutorialGo = tutorial;
    Step();
    game->TogglePause();
    ASSERT_TRUE(game->isPaused());
    EXPECT_LT(eng::Time::Scale(), 1e-5f);
    EXPECT_GT(eng::Time::Scale(), 0.0f) << "nearly stopped, never stopped";
    EXPECT_TRUE(tutorial->activeSelf());
    ASSERT_NE(game->pauseScreen(), nullptr);
    // Held as a Ref because the resume closes the screen, and the check after the next Step needs
    // a handle that turns null.
    eng::Ref<eng::GameObject> openedGo(game->pauseScreen());
    auto* opened = openedGo->GetComponent<zot::HUDPauseMinigame>();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->minigame.Get(), game);
    Step();

    // Retry alone must not lift the pause; the Resume after it does.
    opened->Retry();
    EXPECT_TRUE(game->isPaused());
    opened->Resume();
    EXPECT_FALSE(game->isPaused());
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
    // Exactly 0.5 because no frame has run since the resume set it.
    EXPECT_FLOAT_EQ(game->pauseCooldown(), 0.5f);
    EXPECT_FALSE(tutorial->activeSelf());
    Step();
    EXPECT_EQ(openedGo, nullptr) << "the screen closes with the resume";
    EXPECT_EQ(game->pauseScreen(), nullptr);
}

// Resume has to tolerate a missing minigame and leave the pause state and the time scale alone.
TEST_F(PauseMinigame, AScreenWithoutAMinigameResumesNothing) {
    Step();
    screen->minigame = nullptr;
    screen->Resume();
    EXPECT_FALSE(game->isPaused());
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
}

// These statics survive a scene change, so each gets a telling value first and must be reset by
// the screen. The load is only requested: no frame is stepped, and the test ends with it pending.
TEST_F(PauseMinigame, BackToTheMenuStartsTheNextLevelFromItsBeginning) {
    Step();
    zot::LevelLogic::currentCheckpoint = "TR_BRIDGE";
    zot::BossFight::restartFromPhaseID = 2;  // a boss fight retried from its second checkpoint phase
    zot::BossFight::lastPlayedNodeWasABossFight = true;
    screen->BackToMainMenu();
    EXPECT_EQ(zot::LevelLogic::currentCheckpoint, "TR_START");
    EXPECT_EQ(zot::BossFight::restartFromPhaseID, 0) << "the next fight begins at its first phase";
    EXPECT_FALSE(zot::BossFight::lastPlayedNodeWasABossFight);
    EXPECT_TRUE(eng::SceneManager::IsLoadPending());
}

TEST_F(PauseMinigame, TheMenuButtonPausesAStartedMinigameButNotJustAfterItResumed) {
    TapMenu();
    EXPECT_FALSE(game->isPaused()) << "not yet started";

    // Set directly to skip the card and intro; the menu button is ignored until this is true.
    game->isStarted = true;
    TapMenu();
    ASSERT_TRUE(game->isPaused());
    // Resumes and starts the half-second cooldown, so the tap in the next frame falls inside it
    // and is ignored.
    game->TogglePause();
    TapMenu();
    EXPECT_FALSE(game->isPaused()) << "the same press that resumed";
    Step(30);  // the half second after a resume is over
    TapMenu();
    EXPECT_TRUE(game->isPaused());
}

TEST_F(PauseMinigame, AnEnteredMinigameIsTheRunningOneUntilItGoes) {
    game->Enter();
    EXPECT_EQ(zot::Minigame::currentMinigame.Get(), game);
    // Takes effect in the Step below, after which the static must no longer lead to the destroyed
    // minigame.
    eng::Destroy(game->gameObject());
    Step();
    EXPECT_EQ(zot::Minigame::currentMinigame, nullptr);
}

// A party minigame's scene has neither a game controller nor a level manager.
TEST_F(PauseMinigame, OutsideALevelTheScreenAndZonesAskForNothingTheSceneLacks) {
    // The level manager goes along with the game controller, which the next line confirms before
    // the zone is tried.
    eng::DestroyImmediate(level.game->gameObject());
    ASSERT_FALSE(zot::LevelManager::exists());
    eng::GameObject::Create("Zone")->AddComponent<zot::MinigameTrigger>();
    Step();
    // Searches the world itself, to catch a manager created on demand by the zone's first frame.
    EXPECT_EQ(eng::World::FindFirst<zot::LevelManager>(), nullptr) << "a zone makes no level manager";
    screen->BackToMainMenu();
    EXPECT_TRUE(eng::SceneManager::IsLoadPending());
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? std::string() : errors.front());
}

// Menu input is switched off before each check, so finding it on again shows that the screen did
// it: first when it starts, then on the pad event.
TEST_F(PauseMinigame, MenuInputIsOnForEveryoneAndComesBackWithEachPadPluggedIn) {
    zot::GUIManager::DisableMenuInputs();
    Step();
    EXPECT_TRUE(MenuOn(0));
    EXPECT_TRUE(MenuOn(1));
    zot::GUIManager::DisableMenuInputs();
    // Raise calls its listeners at once, so no Step is needed before the check.
    zot::Main::OnGamePadConnection().Raise();
    EXPECT_TRUE(MenuOn(1));

    eng::Destroy(screen->gameObject());
    // The screen must be gone before the event is raised again, since its listener is dropped with
    // it.
    Step();
    zot::GUIManager::DisableMenuInputs();
    zot::Main::OnGamePadConnection().Raise();
    EXPECT_FALSE(MenuOn(1)) << "a destroyed screen no longer listens";
}

}  // namespace
