/*
 * Runs the main menu: it prepares input, volumes and video when the scene starts, moves the player
 * between windows and sends a chosen level on to hero selection or to loading. A click handler
 * typically leaves one window and opens the next, and its hBack counterpart reverses that. The
 * cursor's entry is noted before a window is left; some back handlers return to that entry, while
 * others go to New Game or Continue through Reselect. LoadScene, hClickOnJukebox and LoadColors
 * share the LoadLevel routine, which fades the screen before it hands over.
 */
#include "game/ui/screens/MainMenu.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/audio/AudioManager.h"
#include "game/core/Main.h"
#include "game/core/Utils.h"
#include "game/core/ZotVARS.h"
#include "game/core/platform/Achievements.h"
#include "game/devtools/Cheats.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/save/GameConfig.h"
#include "game/save/KeyboardRemap.h"
#include "game/save/Options.h"
#include "game/ui/menu/GUIButton.h"
#include "game/ui/menu/GUIContainer.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/screens/CharacterSelector.h"
#include "game/ui/screens/boards/GUIPartygameSelectionContainer.h"

namespace zot {
namespace {

// The reference sits inside a function so that it is constructed on first use, whatever the order
// in which static objects of other source files are initialised.
eng::Ref<MainMenu>& Current() {
    static eng::Ref<MainMenu> m;
    return m;
}
// The comma expression registers the callback during static initialisation and then yields true;
// the constant exists only to make that call happen. The callback empties the reference, so
// instance() gives null until the next Start.
const bool kReset = (eng::Statics::Register([] { Current() = nullptr; }), true);

void CloseWindow(const eng::Ref<GUIContainer>& w) {
    if (GUIContainer* c = w.Get()) c->Close(true);
}
// Opening selects nothing by itself: the menu selects the screen's top-most element.
void OpenWindow(const eng::Ref<GUIContainer>& w) {
    GUIContainer* c = w.Get();
    if (!c) return;
    c->Open();
    GUISelectableElement* top = nullptr;
    // One pass keeps the best candidate so far. Disabled elements are passed over, so an entry
    // dimmed by MakeUnselectable is never the one selected; if no element qualifies, the selection
    // stays as it was.
    for (GUISelectableElement* e : c->gameObject()->GetComponentsInChildren<GUISelectableElement>(false))
        if (e->enabled() && (!top || GUISelectableElement::CompareMeY(e, top))) top = e;
    if (top) GUIManager::instance()->SelectElement(top);
}
bool IsActive(const eng::Ref<eng::GameObject>& o) { return o.Get() && o->activeInHierarchy(); }

// The presence of the party scene in the build is the only switch: it decides both the dimming in
// Start and whether hClickOnPartyGame does anything.
bool PartyModeShipped() { return eng::SceneManager::HasScene(GUIPartygameSelectionContainer::kPartyScene); }

// An entry that leads nowhere in this build stays in sight, dimmed, and the cursor passes it by.
void MakeUnselectable(const eng::Ref<eng::GameObject>& o) {
    eng::GameObject* go = o.Get();
    GUISelectableElement* element = go ? go->GetComponent<GUISelectableElement>() : nullptr;
    if (!element) return;
    // Disabling is what keeps OpenWindow and OpenAtEntry from choosing the element. The dimming
    // below needs a GUIButton with a text mesh; other selectable elements are disabled without a
    // change of look.
    element->SetEnabled(false);
    if (auto* button = dynamic_cast<GUIButton*>(element))
        if (eng::TextMesh* t = button->textMesh.Get()) t->SetAlpha(0.35f);
}

// Fingerprint readers on some phones register as joysticks; they are not gamepads.
bool IsFingerprintSensor(std::string name) {
    // The name is taken by value, so lower-casing it leaves the controller's own name alone. The
    // unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name == "uinput-fpc" || name.find("fpc") != std::string::npos;
}

// Remembers the entry of `w` the cursor is on, when it is on one of `w`'s.
void KeepEntry(const eng::Ref<GUIContainer>& w, eng::Ref<GUISelectableElement>& kept) {
    // When the cursor is outside `w`, or nothing is selected, `kept` keeps its earlier value.
    // Callers can therefore call this for several windows in a row, as hClickOnKeyboardRemap does.
    if (!GUIManager::exists() || !w.Get()) return;
    if (GUISelectableElement* e = GUIManager::instance()->currentElement.Get();
        e && e->transform()->IsChildOf(w->transform()))
        kept = e;
}
void OpenAtEntry(const eng::Ref<GUIContainer>& w, const eng::Ref<GUISelectableElement>& kept) {
    // The window is opened first because the remembered entry is tested for being active, which
    // depends on its parents being shown. If the entry is gone, hidden or disabled, the top-most
    // choice made by OpenWindow stands.
    OpenWindow(w);
    if (GUISelectableElement* e = kept.Get(); e && e->isActiveAndEnabled()) GUIManager::instance()->SelectElement(e);
}
}  // namespace

// Null until Start has run, so callers that may come earlier must check the result.
MainMenu* MainMenu::instance() { return Current().Get(); }

void MainMenu::Start() {
    Current() = this;

    // Starts from false on each run, so a pad unplugged since the last visit no longer counts.
    // Only controllers of type Joystick set the flag in the loop; a keyboard is judged separately,
    // by platform.
    mobileControllerConnected = false;
    for (eng::Controller* c : eng::Input::Controllers()) {
        if (!c || IsFingerprintSensor(c->name())) continue;
        if (c->type() == eng::ControllerType::Joystick) mobileControllerConnected = true;
    }
    // On a desktop the keyboard is the controller: the finger look is for phones and tablets.
    const eng::RuntimePlatform platform = eng::Application::Platform();
    if (platform != eng::RuntimePlatform::ANDROID && platform != eng::RuntimePlatform::IOS &&
        eng::Input::KeyboardController())
        mobileControllerConnected = true;
    eng::Audio::SetGlobalParameter("FromOtherRoom", 0.0f);

    PlayerManager::Clear();
    if (Main* m = Main::instance()) m->isFromMenu = true;
    eng::Application::SetCursorVisible(false);
    // Puts back the base time scale, so a scale left by the previous scene does not carry over to
    // the menu, whose fade and delays run on game time.
    eng::Time::SetScale(ZotVARS::timeScaleBase);
    if (KeyboardRemap* remap = KeyboardRemap::instance()) {
        remap->Apply(0, false);
        remap->Apply(1, false);
    }
    GUIManager::EnableMenuInputs();
    SyncInvertY();

    // Exactly one button of each pair is switched off: with firstPlay true Continue goes and New
    // Game stays, otherwise the reverse. Reselect relies on this to find the button that is left.
    const bool firstPlay = GameConfig::instance()->firstPlay;
    SetActive(firstPlay ? continueButton : newGameButton, false);
    SetActive(firstPlay ? continueButtonDemo : newGameButtonDemo, false);

    if (!PartyModeShipped()) MakeUnselectable(partyGameButton);

    // The method is given by its text name, which must stay equal to the one registered at the end
    // of the file.
    Invoke("DelayEnableInput", 1.0f);
    StartRoutine(ReselectLater());

    if (Options* o = Options::instance()) {
        o->SyncMusicVolume();
        o->SyncSfxVolume();
        o->SyncVoVolume();
        // The window takes the saved size and full-screen choice on every start of the game.
        o->ApplyVideoSettings();
    }
    // Clears whatever checkpoint the last level left behind, so that the next one does not begin
    // from it. hClickOnJukebox sets the same value again before its own load.
    LevelLogic::currentCheckpoint = "TR_START";
    AudioManager::SetMusicParam("Mute", 0.0f);
}

eng::Routine MainMenu::ReselectLater() {
    // The selection is made again a moment after Start, so the cursor ends on New Game or Continue
    // even if something else took it in the first frames.
    co_await eng::Seconds(0.2f);
    Reselect();
}

void MainMenu::Update() {
    if (Cheats::OnUnlockAll())
        if (GameConfig* config = GameConfig::instance()) config->UnlockAllLevels();
}

void MainMenu::OnDestroy() {
    // Pairs with the EnableMenuInputs call in Start. The check is needed because the manager may
    // already have been destroyed when the scene is torn down.
    if (GUIManager::exists()) GUIManager::DisableMenuInputs();
}

void MainMenu::DelayEnableInput() { GUIManager::EnableMenuInputs(); }

void MainMenu::SyncInvertY() { Options::SyncInvertY(); }

void MainMenu::ToggleMainMenu(bool toggle) {
    eng::GameObject* m = menu.Get();
    if (!m) return;
    // The parent is switched when there is one, not the menu object itself. LoadLevel hides `menu`
    // on its own flag, so coming back from hero selection has to restore both levels.
    if (eng::Transform* parent = m->transform()->parent()) parent->gameObject()->SetActive(toggle);
    else m->SetActive(toggle);
}

void MainMenu::Reselect() {
    GUIManager* manager = GUIManager::instance();
    // Continue is tried second, so it wins if both buttons are active. With neither active the
    // selection does not change.
    if (IsActive(newGameButton))
        if (auto* b = newGameButton->GetComponent<GUIButton>()) manager->SelectElement(b);
    if (IsActive(continueButton))
        if (auto* b = continueButton->GetComponent<GUIButton>()) manager->SelectElement(b);
}

void MainMenu::LeaveMain() {
    // The entry must be noted before the window closes, while the cursor is still on it.
    KeepEntry(mainWindow, lastMainEntry_);
    CloseWindow(mainWindow);
}

void MainMenu::OpenMainAtLastEntry() { OpenAtEntry(mainWindow, lastMainEntry_); }

void MainMenu::LeaveOptions() {
    KeepEntry(optionsWindow, lastOptionsEntry_);
    CloseWindow(optionsWindow);
}

void MainMenu::OpenOptionsAtLastEntry() { OpenAtEntry(optionsWindow, lastOptionsEntry_); }

void MainMenu::SetFade(float value) {
    // Does nothing without a renderer or material, so the fade still runs its time when no quad is
    // assigned. LoadLevel raises the value from 0 towards 1, and hBackFromCharacterSelector sets
    // it back to 0.
    if (eng::Renderer* r = screenQuad.Get())
        if (eng::Material* m = r->material()) m->SetFloat("_FadeOut", value);
}

void MainMenu::hClickOnNewGame() {
    OpenDifficultySelection();
    // Pressing New Game is what ends the first play, even when the player backs out of it.
    GameConfig* config = GameConfig::instance();
    // Saved at once, so the choice holds even if the game is closed on the difficulty screen.
    // Start reads the flag to decide between New Game and Continue.
    config->firstPlay = false;
    config->Save();
    fromNewGame = true;
}

void MainMenu::OpenDifficultySelection() {
    SetActive(logo, false);
    LeaveMain();
    OpenWindow(difficultySelectionWindow);
}

void MainMenu::SetDifficulty(int id) {
    if (Options* o = Options::instance(); o && o->difficultyLevel) {
        // Ids outside 0 to 2 are pulled to the nearest end: 5 becomes 2 and -1 becomes 0. The
        // value is stored and PostUpdateValue called before Save, so that the new level is what
        // gets written.
        o->difficultyLevel->valueInt = std::clamp(id, 0, 2);
        o->difficultyLevel->PostUpdateValue();
        o->Save();
    }
    CloseWindow(difficultySelectionWindow);
    // Level selection is entered the same way as from Continue, which also clears fromNewGame.
    // This happens even when there are no options to store the difficulty in.
    hClickOnContinue();
}

void MainMenu::hBackFromDifficultySelection() {
    ToggleMainMenu(true);
    SetActive(logo, true);
    CloseWindow(difficultySelectionWindow);
    OpenWindow(mainWindow);
    // Replaces the top-most entry chosen by OpenWindow with New Game or Continue, whichever is
    // shown.
    Reselect();
}

void MainMenu::hClickOnContinue() {
    LeaveMain();
    OpenWindow(levelSelectionWindow);
    SetActive(logo, false);
    fromNewGame = false;
}

void MainMenu::hBackFromLevelSelection() {
    CloseWindow(levelSelectionWindow);
    OpenWindow(mainWindow);
    SetActive(logo, true);
    Reselect();
}

void MainMenu::LoadScene(std::string sceneName) {
    // Must come before LoadLevel, which hides the menu and gives hero selection the cursor.
    // hBackFromCharacterSelector uses this entry to return to the chosen level.
    KeepEntry(levelSelectionWindow, lastLevelEntry_);
    StartRoutine(LoadLevel(std::move(sceneName), true, false));
}

// Fades for one second and then takes one of three ways out: hero selection, a load with a loading
// screen, or a direct load. The name is passed by value because the routine outlives its caller's
// string: it resumes on later frames.
eng::Routine MainMenu::LoadLevel(std::string levelName, bool goToPlayerSelector, bool async) {
    loading_ = true;
    float elapsed = 0.0f;
    SetActive(menu, false);
    if (goToPlayerSelector) {
        SetActive(logo, false);
        // Hero selection is already up while the fade runs, so the player can back out before the
        // routine has finished.
        SetActive(characterSelector, true);
    }
    while (elapsed < 1.0f) {
        // The time is added before the test, so the last value may pass 1 slightly: 0.99 plus a
        // frame of 0.016 gives 1.006 and ends the loop.
        elapsed += eng::Time::Delta();
        SetFade(elapsed);
        co_await eng::EndOfFrame;
    }
    loading_ = false;
    if (goToPlayerSelector) {
        // Hero selection binds the slots and loads the level when its countdown ends.
        CharacterSelector::nextLevelName = levelName;
        ToggleMainMenu(false);
    } else if (async) {
        Main::LoadLevelWithLoading(levelName, false);
    } else {
        Main::LoadLevel(levelName);
    }
}

void MainMenu::hBackFromCharacterSelector() {
    // Stops a fade still in progress. Left running, it would go on darkening the screen and then
    // hide the menu again through ToggleMainMenu(false).
    StopAllRoutines();
    loading_ = false;
    SetFade(0.0f);
    ToggleMainMenu(true);
    SetActive(characterSelector, false);
    SetActive(menu, true);
    // After a new game the player returns to the main window with its logo. Otherwise the logo
    // stays off, as hClickOnContinue left it for the level board.
    if (fromNewGame) {
        SetActive(logo, true);
        OpenWindow(mainWindow);
    } else if (GUISelectableElement* e = lastLevelEntry_.Get(); e && e->isActiveAndEnabled()) {
        // The board shows again as it was, with the cursor on the level that was chosen: the hero
        // selection's own buttons had it.
        GUIManager::instance()->SelectElement(e);
    }
}

void MainMenu::hClickOnOptions() {
    SetActive(logo, false);
    LeaveMain();
    lastOptionsEntry_ = nullptr;  // from the main screen the options open on their first entry
    OpenWindow(optionsWindow);
}

void MainMenu::hBackFromOptions() {
    SetActive(logo, true);
    CloseWindow(optionsWindow);
    OpenWindow(mainWindow);
    // Unlike the leaderboard, wiki and party screens, options return the cursor to New Game or
    // Continue and not to the entry that opened them.
    Reselect();
}

void MainMenu::hClickOnVideoOptions() {
    // The options entry is remembered here, so backing out of the video screen lands on the Video
    // entry again. The audio pair works the same way.
    LeaveOptions();
    OpenWindow(videoWindow);
}
void MainMenu::hBackFromVideoOptions() {
    CloseWindow(videoWindow);
    OpenOptionsAtLastEntry();
}
void MainMenu::hClickOnAudioOptions() {
    LeaveOptions();
    OpenWindow(audioWindow);
}
void MainMenu::hBackFromAudioOptions() {
    CloseWindow(audioWindow);
    OpenOptionsAtLastEntry();
}

void MainMenu::hClickOnLeaderboards() {
    SetActive(logo, false);
    // Remembers the main entry as well as closing the window; OpenMainAtLastEntry in the back
    // handler depends on it.
    LeaveMain();
    OpenWindow(leaderboardWindow);
}
void MainMenu::hBackFromLeaderboard() {
    SetActive(logo, true);
    CloseWindow(leaderboardWindow);
    OpenMainAtLastEntry();
}
void MainMenu::hClickOnWiki() {
    SetActive(logo, false);
    LeaveMain();
    OpenWindow(wikiWindow);
}
void MainMenu::hBackFromWiki() {
    SetActive(logo, true);
    CloseWindow(wikiWindow);
    OpenMainAtLastEntry();
}
void MainMenu::hClickOnPartyGame() {
    // Dimming the button only stops the cursor from choosing it. The handler can also be called by
    // its registered name, so it checks for the scene itself.
    if (!PartyModeShipped()) return;
    SetActive(logo, false);
    LeaveMain();
    OpenWindow(partygameSelectionWindow);
}
void MainMenu::hBackFromPartyGame() {
    ToggleMainMenu(true);
    SetActive(logo, true);
    CloseWindow(partygameSelectionWindow);
    OpenMainAtLastEntry();
}

void MainMenu::hClickOnKeyboardRemap() {
    // Neither window is closed here: ToggleMainMenu hides them through the parent, so their own
    // active flags still show which one the remap was opened from. Both entries are offered for
    // keeping, and only a window that holds the cursor updates its own.
    KeepEntry(optionsWindow, lastOptionsEntry_);
    KeepEntry(mainWindow, lastMainEntry_);
    ToggleMainMenu(false);
    SetActive(keyboardRemapScreen, true);
}
void MainMenu::hBackFromKayboardRemap() {
    // The menu has to be visible before the entry is selected, since OpenAtEntry accepts only an
    // entry that is active in the hierarchy. Options are tested first, then the main window.
    ToggleMainMenu(true);
    SetActive(keyboardRemapScreen, false);
    // Back on the screen the remap was opened from, with the cursor on it again.
    if (GUIContainer* options = optionsWindow.Get(); options && options->gameObject()->activeSelf())
        OpenOptionsAtLastEntry();
    else if (GUIContainer* main = mainWindow.Get(); main && main->gameObject()->activeSelf()) OpenMainAtLastEntry();
}

void MainMenu::hClickOnJukebox() {
    LevelLogic::currentCheckpoint = "TR_START";
    // Skips hero selection: after the fade the scene loads through the loading screen.
    StartRoutine(LoadLevel("JUKEBOXV2", false, true));
}

void MainMenu::LoadColors() { StartRoutine(LoadLevel("MENU_SKINCOLORSELECTOR", false, true)); }

// Loads directly, without the fade of the LoadLevel routine.
void MainMenu::hClickOnCredits() { Main::LoadLevel("CREDITS_ZOT2"); }

void MainMenu::hClickOnQuit() {
    LeaveMain();
    OpenWindow(quitWindow);
    // Quitting is the answer that costs something: the question opens on No.
    if (GUIContainer* q = quitWindow.Get())
        if (eng::Transform* no = q->transform()->Find("No"))
            if (auto* b = no->gameObject()->GetComponent<GUISelectableElement>())
                GUIManager::instance()->SelectElement(b);
}
void MainMenu::hQuitDo() {
    CloseWindow(quitWindow);
    eng::Application::Quit();
}
void MainMenu::hBackFromQuit() {
    CloseWindow(quitWindow);
    OpenMainAtLastEntry();
}

void MainMenu::TestAchievements() {
    // Two numbers of the 01..33 range were never used.
    int n = eng::Random::Int(1, 34);
    // Moves the two unused numbers on to their neighbours: 7 becomes 8 and 10 becomes 11. Numbers
    // below 10 get a leading zero, so 8 gives ACHIEVEMENT_08 and 23 gives ACHIEVEMENT_23.
    if (n == 7 || n == 10) ++n;
    Achievements::UnlockAchievement((n < 10 ? "ACHIEVEMENT_0" : "ACHIEVEMENT_") + std::to_string(n));
}

// The three addresses are registered fields, so they are set from data and not in this code.
void MainMenu::hClickOnKickstarter() { eng::Application::OpenURL(kickstarterURL); }
void MainMenu::hClickOnWishList() { eng::Application::OpenURL(wishListURL); }
void MainMenu::hClickOnReportABug() { eng::Application::OpenURL(reportABugURL); }

// Ties each member to a text name. Invoke("DelayEnableInput") in Start uses one of these, so
// renaming a C++ method is harmless while its string stays the same, but changing a string breaks
// whatever refers to it.
static const auto kReg = eng::Register<MainMenu, eng::Component>("MainMenu")
                             .Field("screenQuad", &MainMenu::screenQuad)
                             .Field("menu", &MainMenu::menu)
                             .Field("mainWindow", &MainMenu::mainWindow)
                             .Field("levelSelectionWindow", &MainMenu::levelSelectionWindow)
                             .Field("optionsWindow", &MainMenu::optionsWindow)
                             .Field("quitWindow", &MainMenu::quitWindow)
                             .Field("leaderboardWindow", &MainMenu::leaderboardWindow)
                             .Field("wikiWindow", &MainMenu::wikiWindow)
                             .Field("videoWindow", &MainMenu::videoWindow)
                             .Field("audioWindow", &MainMenu::audioWindow)
                             .Field("partygameSelectionWindow", &MainMenu::partygameSelectionWindow)
                             .Field("difficultySelectionWindow", &MainMenu::difficultySelectionWindow)
                             .Field("characterSelector", &MainMenu::characterSelector)
                             .Field("keyboardRemapScreen", &MainMenu::keyboardRemapScreen)
                             .Field("logo", &MainMenu::logo)
                             .Field("continueButton", &MainMenu::continueButton)
                             .Field("continueButtonDemo", &MainMenu::continueButtonDemo)
                             .Field("newGameButton", &MainMenu::newGameButton)
                             .Field("newGameButtonDemo", &MainMenu::newGameButtonDemo)
                             .Field("partyGameButton", &MainMenu::partyGameButton)
                             .Method("DelayEnableInput", &MainMenu::DelayEnableInput)
                             .Method("SyncInvertY", &MainMenu::SyncInvertY)
                             .Method("ToggleMainMenu", &MainMenu::ToggleMainMenu)
                             .Method("hClickOnNewGame", &MainMenu::hClickOnNewGame)
                             .Method("OpenDifficultySelection", &MainMenu::OpenDifficultySelection)
                             .Method("SetDifficulty", &MainMenu::SetDifficulty)
                             .Method("hBackFromDifficultySelection", &MainMenu::hBackFromDifficultySelection)
                             .Method("hClickOnContinue", &MainMenu::hClickOnContinue)
                             .Method("hBackFromLevelSelection", &MainMenu::hBackFromLevelSelection)
                             .Method("LoadScene", &MainMenu::LoadScene)
                             .Method("hBackFromCharacterSelector", &MainMenu::hBackFromCharacterSelector)
                             .Method("hClickOnOptions", &MainMenu::hClickOnOptions)
                             .Method("hBackFromOptions", &MainMenu::hBackFromOptions)
                             .Method("hClickOnVideoOptions", &MainMenu::hClickOnVideoOptions)
                             .Method("hBackFromVideoOptions", &MainMenu::hBackFromVideoOptions)
                             .Method("hClickOnAudioOptions", &MainMenu::hClickOnAudioOptions)
                             .Method("hBackFromAudioOptions", &MainMenu::hBackFromAudioOptions)
                             .Method("hClickOnLeaderboards", &MainMenu::hClickOnLeaderboards)
                             .Method("hBackFromLeaderboard", &MainMenu::hBackFromLeaderboard)
                             .Method("hClickOnWiki", &MainMenu::hClickOnWiki)
                             .Method("hBackFromWiki", &MainMenu::hBackFromWiki)
                             .Method("hClickOnPartyGame", &MainMenu::hClickOnPartyGame)
                             .Method("hBackFromPartyGame", &MainMenu::hBackFromPartyGame)
                             .Method("hClickOnKeyboardRemap", &MainMenu::hClickOnKeyboardRemap)
                             .Method("hBackFromKayboardRemap", &MainMenu::hBackFromKayboardRemap)
                             .Method("hClickOnJukebox", &MainMenu::hClickOnJukebox)
                             .Method("LoadColors", &MainMenu::LoadColors)
                             .Method("hClickOnCredits", &MainMenu::hClickOnCredits)
                             .Method("hClickOnQuit", &MainMenu::hClickOnQuit)
                             .Method("hQuitDo", &MainMenu::hQuitDo)
                             .Method("hBackFromQuit", &MainMenu::hBackFromQuit)
                             .Method("TestAchievements", &MainMenu::TestAchievements)
                             .Field("kickstarterURL", &MainMenu::kickstarterURL)
                             .Field("wishListURL", &MainMenu::wishListURL)
                             .Field("reportABugURL", &MainMenu::reportABugURL)
                             .Method("hClickOnKickstarter", &MainMenu::hClickOnKickstarter)
                             .Method("hClickOnWishList", &MainMenu::hClickOnWishList)
                             .Method("hClickOnReportABug", &MainMenu::hClickOnReportABug);

}  // namespace zot
