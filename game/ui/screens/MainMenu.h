// The controller of the scene "MENU": resets what earlier play left behind, offers New Game or Continue
// as the progress says, switches between the menu's screens and leaves the menu for a level, a scene
// behind the loading screen, the credits or the desktop. The button and back actions are bound to the
// screens in the scene data.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class Renderer;
}  // namespace eng

namespace zot {

class GUIContainer;
class GUISelectableElement;

class MainMenu : public eng::Component {
public:
    // Set when the menu starts; never cleared (readers test it).
    static MainMenu* instance();

    eng::Ref<eng::Renderer> screenQuad;
    eng::Ref<eng::GameObject> menu;
    eng::Ref<GUIContainer> mainWindow;
    eng::Ref<GUIContainer> levelSelectionWindow;
    eng::Ref<GUIContainer> optionsWindow;
    eng::Ref<GUIContainer> quitWindow;
    eng::Ref<GUIContainer> leaderboardWindow;
    eng::Ref<GUIContainer> wikiWindow;
    eng::Ref<GUIContainer> videoWindow;
    eng::Ref<GUIContainer> audioWindow;
    eng::Ref<GUIContainer> partygameSelectionWindow;
    eng::Ref<GUIContainer> difficultySelectionWindow;
    eng::Ref<eng::GameObject> characterSelector;
    eng::Ref<eng::GameObject> keyboardRemapScreen;
    eng::Ref<eng::GameObject> logo;
    eng::Ref<eng::GameObject> continueButton;
    eng::Ref<eng::GameObject> continueButtonDemo;
    eng::Ref<eng::GameObject> newGameButton;
    eng::Ref<eng::GameObject> newGameButtonDemo;
    // The Party entry of the main window: out of reach while the build has no party scene.
    eng::Ref<eng::GameObject> partyGameButton;

    // Gamepad behaviour (true) or touch behaviour (false) for the menus; decided once at start.
    bool MobileControllerConnected() const { return mobileControllerConnected; }
    bool mobileControllerConnected = false;
    bool fromNewGame = false;
    // The pages the three link buttons open; only "https:" addresses are opened.
    std::string kickstarterURL;
    std::string wishListURL;
    std::string reportABugURL;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void DelayEnableInput();
    void SyncInvertY();
    void ToggleMainMenu(bool toggle);

    void hClickOnNewGame();
    void OpenDifficultySelection();
    void SetDifficulty(int id);
    void hBackFromDifficultySelection();
    void hClickOnContinue();
    void hBackFromLevelSelection();
    void LoadScene(std::string sceneName);
    void hBackFromCharacterSelector();
    void hClickOnOptions();
    void hBackFromOptions();
    void hClickOnVideoOptions();
    void hBackFromVideoOptions();
    void hClickOnAudioOptions();
    void hBackFromAudioOptions();
    void hClickOnLeaderboards();
    void hBackFromLeaderboard();
    void hClickOnWiki();
    void hBackFromWiki();
    void hClickOnPartyGame();
    void hBackFromPartyGame();
    void hClickOnKeyboardRemap();
    void hBackFromKayboardRemap();
    void hClickOnJukebox();
    void LoadColors();
    void hClickOnCredits();
    void hClickOnQuit();
    void hQuitDo();
    void hBackFromQuit();
    void TestAchievements();
    void hClickOnKickstarter();
    void hClickOnWishList();
    void hClickOnReportABug();

    // The fade-out and the way out of the menu towards `levelName`.
    eng::Routine LoadLevel(std::string levelName, bool goToPlayerSelector, bool async);
    bool loadingLevel() const { return loading_; }

private:
    void Reselect();
    // Closes the main window, keeping the entry the cursor was on; `OpenMainAtLastEntry` opens it again there.
    void LeaveMain();
    void OpenMainAtLastEntry();
    // The same for the options screen, left for its audio, video and key pages.
    void LeaveOptions();
    void OpenOptionsAtLastEntry();
    void SetFade(float value);
    eng::Routine ReselectLater();

    bool loading_ = false;
    eng::Ref<GUISelectableElement> lastMainEntry_;
    eng::Ref<GUISelectableElement> lastOptionsEntry_;
    eng::Ref<GUISelectableElement> lastLevelEntry_;  // the board's entry a level was loaded from
};

}  // namespace zot
