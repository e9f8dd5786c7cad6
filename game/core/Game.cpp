/*
 * Runs the level's state machine and answers game-wide questions about pausing, time and input
 * devices. ChangeState ends the current state before it begins the next; the public calls such as
 * Pause and RunMinigame decide whether a change is allowed, and Update feeds in the menu button
 * and the skip cheat. Static callers reach the controller through instance(), which logs an error
 * when there is none, or existing(), which accepts that. Device events and keyboard use keep
 * controllerConnected current for TouchPlay, and the two wait classes stand still while isPaused()
 * holds.
 */
#include "game/core/Game.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/core/StoryBoard.h"
#include "game/core/states/GameState_BEATEMUP.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/core/states/GameState_MINIGAME.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/devtools/Cheats.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/base/Minigame.h"
#include "game/save/Options.h"
#include "game/ui/prompts/MobileInputManager.h"

namespace zot {
namespace {

// Registered during static initialisation; the reset puts the time multiplier back to its base, so
// a changed speed does not carry over.
const bool kReset = (eng::Statics::Register([] {
                         Game::timeMul = Game::BASE_TIME_MUL;
                         Game::ResetLookups();
                     }),
                     true);

}  // namespace

// For callers that need the controller: each failed call searches again and logs an error. Code
// that may run in a scene without one uses existing() instead.
Game* Game::instance() {
    if (Game* g = instance_.Get()) {
        exists_ = true;
        return g;
    }
    eng::GameObject* go = eng::World::FindByName("_GAME");
    Game* g = go ? go->GetComponent<Game>() : nullptr;
    if (!g) {
        eng::Log::Error("The level must contain an object named \"_GAME\" with the game controller (Game)");
        return nullptr;
    }
    instance_ = g;
    exists_ = true;
    return g;
}

// The controller hosts the routine when there is one; otherwise the caller's own component does,
// and a null fallback comes back as null.
eng::Component* Game::RoutineHost(eng::Component* fallback) {
    Game* g = existing();
    return g ? static_cast<eng::Component*>(g) : fallback;
}

Game* Game::existing() {
    if (Game* g = instance_.Get()) return g;
    // A failed search is remembered for the frame, so many callers cost one search by name. A
    // controller that wakes later in that frame is still found, since Awake fills instance_, which
    // is tested first.
    if (noControllerFrame_ == eng::Time::Frame()) return nullptr;
    eng::GameObject* go = eng::World::FindByName("_GAME");
    Game* g = go ? go->GetComponent<Game>() : nullptr;
    if (!g) {
        noControllerFrame_ = eng::Time::Frame();
        return nullptr;
    }
    instance_ = g;
    exists_ = true;
    return g;
}

// Answers from the remembered reference alone, without searching the scene.
bool Game::exists() { return exists_ && instance_ != nullptr; }

// Carries timeMul on top of the engine's scaled delta; the wait classes below use the engine delta
// without it.
float Game::deltaTime() { return eng::Time::Delta() * timeMul; }

bool Game::isPaused() {
    Game* g = existing();
    if (!g) {
        const std::string scene = eng::SceneManager::ActiveSceneName();
        // Warns on the first call and again when the active scene's name differs from the last one
        // warned about, so waits that poll this do not flood the log.
        if (!noControllerWarned_ || scene != noControllerScene_) {
            noControllerWarned_ = true;
            noControllerScene_ = scene;
            eng::Log::Warning("No game controller (\"_GAME\") in scene \"" + scene +
                              "\": pause-aware waits run on engine time");
        }
        return false;
    }
    return g->IsState<GameState_PAUSE>();
}

float Game::gameStateTime() const {
    GameState* s = currentState.Get();
    return s ? s->time : 0.0f;
}

// A null or already current state is ignored, so neither End nor Begin runs twice. During the old
// End currentState is still the old state; it is replaced before Begin, so a Begin that asks for a
// further change ends the right one.
void Game::ChangeState(GameState* s) {
    if (!s || s == currentState.Get()) return;
    if (GameState* old = currentState.Get()) old->End();
    currentState = s;
    s->Begin();
}

void Game::Pause() {
    // Pausing works only from the beat-em-up state, so a minigame, game over or level-complete
    // screen is not interrupted.
    if (!canPause || !IsState<GameState_BEATEMUP>()) return;
    // Raised before the change: listeners still find the beat-em-up state current.
    OnPause.Raise();
    ChangeState(pauseState.Get());
}

void Game::Resume() {
    OnResume.Raise();
    ChangeState(beatEmUpState.Get());
}

void Game::GameOverState() {
    // Once the level is complete, a late defeat cannot replace its screen.
    if (!gameOverAllowed || IsState<GameState_LEVELCOMPLETE>()) return;
    ChangeState(gameOverState.Get());
}

void Game::LevelCompleteState() {
    GameState_LEVELCOMPLETE* screen = levelCompleteState.Get();
    // Without the screen nothing follows the end of the level: no points, no map, no next level.
    if (!screen)
        eng::Log::Error("Game: the level is complete at (" + LevelLogic::currentLogicItemName +
                        ") but has no level-complete screen (levelCompleteState); nothing follows");
    ChangeState(screen);
}

void Game::RunMinigame(Minigame* m) {
    if (!m) return;
    GameState_MINIGAME* ms = minigameState.Get();
    eng::Transform* parent = m->transform()->parent();
    const bool underState = ms && parent == ms->transform();
    // The state changes only for a minigame sitting directly under the state's object or in a
    // scene with a LevelManager; any other is just switched on.
    if (underState || LevelManager::exists()) ChangeState(ms);
    // Cleared before activation, so code run by SetActive already reads it as false.
    m->IsPartyGame = false;
    m->gameObject()->SetActive(true);
}

void Game::Restart() { eng::SceneManager::LoadScene(eng::SceneManager::ActiveSceneName()); }

void Game::BackToMainMenu() { StoryBoard::BackToMainMenu(); }

void Game::AddToBeatEmUp(eng::Transform* t) {
    if (t && beatEmUpState != nullptr) t->SetParent(beatEmUpState->transform(), false);
}

void Game::DisableJoy() {
    std::vector<eng::InputPlayer*> players = eng::Input::Players();
    // Gives a fixed order by ascending id, however the input layer lists the players.
    std::sort(players.begin(), players.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
    for (eng::InputPlayer* p : players) p->RemoveAllJoysticks();
}

void Game::StopAllVibrations() {
    std::vector<eng::Controller*> pads;
    for (eng::InputPlayer* p : eng::Input::AllPlayers()) {
        // The buffer is reused, so it is emptied before each player's pads are fetched.
        pads.clear();
        p->Joysticks(pads);
        for (eng::Controller* c : pads) c->StopVibration();
    }
}

std::pair<eng::Color, std::string> Game::GetActionCabBtn(std::string_view action, int player) {
    eng::Log::Error("************CAB: " + std::string(action) + " FOR PLAYER=" + std::to_string(player));
    struct Row {
        std::string_view action;
        // A pointer, not a copy: the table is built once, yet a label changed later is still read
        // with its current text.
        const std::string* label;
    };
    static const Row rows[] = {
        {"Attack0", &Attack0BtnTxt},
        {"Menu_Confirm", &Attack0BtnTxt},
        {"Attack1", &Attack1BtnTxt},
        {"Grab", &GrabBtnTxt},
        {"GRAB", &GrabBtnTxt},
        {"Menu_user", &GrabBtnTxt},
        {"Skip", &GrabBtnTxt},
        {"Block", &BlockBtnTxt},
        {"Run", &RunBtnTxt},
        {"Fire", &RunBtnTxt},
        {"Powerup", &PowerupBtnTxt},
        {"Menu_Abort", &EscapeBtnTxt},
        {"Gas", &UpBtnTxt},
        {"Brake", &DownBtnTxt},
        {"Steering Left", &LeftBtnTxt},
        {"Steering Right", &RightBtnTxt},
        {"AxisX", &MoveXBtnTxt},
        {"AimX", &MoveXBtnTxt},
    };
    std::string label;
    // The match is exact, case included, which is why "Grab" and "GRAB" have a row each; "grab"
    // would find none.
    for (const Row& r : rows)
        if (r.action == action) {
            label = *r.label;
            break;
        }
    const auto& colors = ZotCONSTS::Get().PLAYER_COLORS;
    eng::Color color = eng::Color::white();
    // A player index outside the colour table, negative ones included, is logged and gets white.
    if (player >= 0 && player < static_cast<int>(colors.size())) {
        color = colors[static_cast<std::size_t>(player)];
    } else {
        eng::Log::Error("GetActionCabBtn: no player colour for player " + std::to_string(player));
    }
    return {color, label};
}

eng::Color Game::GetMobileColor(std::string_view action) {
    // Upper-casing makes "Grab" and "GRAB" give the same colour; unlisted actions give white.
    std::string up(action);
    for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto rgb = [](int r, int g, int b) { return eng::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; };
    if (up == "ATTACK0") return rgb(119, 229, 121);
    if (up == "ATTACK1") return rgb(43, 114, 218);
    if (up == "BLOCK") return rgb(234, 32, 58);
    if (up == "GRAB" || up == "RUN") return rgb(231, 183, 47);
    return eng::Color::white();
}

bool Game::TouchPlay() {
    if (MobileInputManager::instance() == nullptr) return false;
    if (Game* g = existing()) return !g->controllerConnected;
    // A party scene has no game controller: the same rule, asked of the devices themselves (a pad
    // plugged in, or the keyboard the last device used).
    const eng::Controller* last = eng::Input::IsReady() ? eng::Input::LastActiveController() : nullptr;
    return !AnyGamepadConnected() && !(last && last->type() == eng::ControllerType::Keyboard);
}

bool Game::IsGamepad(const eng::Controller& c) { return IsGamepad(c.type(), c.name()); }

// Case does not matter in the name: a joystick called "Uinput-FPC" is lower-cased, found to
// contain "fpc" and not counted as a gamepad.
bool Game::IsGamepad(eng::ControllerType type, std::string_view controllerName) {
    if (type != eng::ControllerType::Joystick) return false;
    std::string name(controllerName);
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return name != "uinput-fpc" && name.find("fpc") == std::string::npos;
}

bool Game::AnyGamepadConnected() {
    if (!eng::Input::IsReady()) return false;
    for (const eng::Controller* c : eng::Input::Controllers())
        if (c && IsGamepad(*c)) return true;
    return false;
}

// A pad, or the keyboard once it was used, means the player is not on the touch controls.
void Game::RefreshControllerConnected() {
    const eng::Controller* last = eng::Input::IsReady() ? eng::Input::LastActiveController() : nullptr;
    controllerConnected = AnyGamepadConnected() || (last && last->type() == eng::ControllerType::Keyboard);
}

// Serves both connecting and disconnecting. The flag is worked out from all devices again, so
// unplugging one of two pads leaves it true.
void Game::hControllerChanged(const eng::ControllerEventArgs&) { RefreshControllerConnected(); }

// Paused frames add nothing to t: with a timer of 2 s, a pause after 0.5 s leaves 1.5 s to wait,
// however long it lasts.
bool Game::WaitForSecondsWithPause::keepWaiting() {
    if (isPaused()) return true;
    t += eng::Time::Delta();
    return t < timer;
}

bool Game::WaitForUnscaledSecondsWithPause::keepWaiting() {
    if (isPaused()) return true;
    // Ignores the time scale, so slow motion does not stretch this wait; a pause still holds it.
    t += eng::Time::UnscaledDelta();
    return t < timer;
}

void Game::Awake() {
    instance_ = this;
    currentState = beatEmUpState;  // its object is active in the scene from the start; no Begin
    eng::Application::SetScreenNeverSleeps(true);
}

void Game::OnEnable() {
    // Enabling the object again must not add the handlers a second time; they stay on until
    // OnDestroy.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    openMenuAction_ = eng::Input::ActionId("OpenMenu");
    Options::SyncInvertY();
    RefreshControllerConnected();
    padConnectedToken_ = eng::Input::OnControllerConnected().Add(this, &Game::hControllerChanged);
    padDisconnectedToken_ = eng::Input::OnControllerDisconnected().Add(this, &Game::hControllerChanged);
}

void Game::Update() {
    // Only a change is written, so whoever set the flag keeps it until a device says otherwise.
    if (!controllerConnected && eng::Input::IsReady())
        if (const eng::Controller* k = eng::Input::KeyboardController(); k && k->activeThisFrame())
            controllerConnected = true;
    if (canPause && IsState<GameState_BEATEMUP>() && openMenuAction_ >= 0) {
        for (eng::InputPlayer* p : eng::Input::Players()) {
            if (p->GetButtonDown(openMenuAction_)) {
                // Set before Pause, so the pause state can already tell in its Begin who opened
                // the menu. The first player found wins; the break drops other presses of that
                // frame.
                GameState_PAUSE::caller = p->id();
                Pause();
                break;
            }
        }
    }
    if (Cheats::OnSkipLevel()) {
        eng::Log::Info("CHEAT: skip level");
        // Goes straight to the state, whatever the current one is and without the missing-screen
        // error of LevelCompleteState.
        ChangeState(levelCompleteState.Get());
    }
}

void Game::OnDestroy() {
    // The tokens are unset if OnEnable never ran.
    if (padConnectedToken_) eng::Input::OnControllerConnected().Remove(padConnectedToken_);
    if (padDisconnectedToken_) eng::Input::OnControllerDisconnected().Remove(padDisconnectedToken_);
    // If another Game has already taken over instance_, destroying this one leaves the flag alone.
    if (instance_.Get() == this || instance_ == nullptr) exists_ = false;
}

// The quoted names stand apart from the C++ ones: renaming a member does not change the name it is
// registered under.
static const auto kRegGame = eng::Register<Game, eng::Component>("Game")
                                 .Order(100)
                                 .Field("beatEmUpState", &Game::beatEmUpState)
                                 .Field("minigameState", &Game::minigameState)
                                 .Field("pauseState", &Game::pauseState)
                                 .Field("gameOverState", &Game::gameOverState)
                                 .Field("levelCompleteState", &Game::levelCompleteState)
                                 .Field("gameOverAllowed", &Game::gameOverAllowed)
                                 .Field("canPause", &Game::canPause)
                                 .Method("Pause", &Game::Pause)
                                 .Method("Resume", &Game::Resume)
                                 .Method("GameOverState", &Game::GameOverState)
                                 .Method("LevelCompleteState", &Game::LevelCompleteState)
                                 .Method("Restart", &Game::Restart)
                                 .Method("BackToMainMenu", &Game::BackToMainMenu);

}  // namespace zot
