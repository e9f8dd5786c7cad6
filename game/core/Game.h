// The per-level game controller on the scene object "_GAME": the current game state and the switching
// between the five states, the game clock, the waits that stand still while the game is paused, the pause
// and resume events, the play time, and the button presentation tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "game/core/ZotCONSTS.h"

namespace eng {
class Controller;
enum class ControllerType;
struct ControllerEventArgs;
}  // namespace eng

namespace zot {

class GameState;
class GameState_BEATEMUP;
class GameState_MINIGAME;
class GameState_PAUSE;
class GameState_GAMEOVER;
class GameState_LEVELCOMPLETE;
class Minigame;

class Game : public eng::Component {
public:
    static constexpr float BASE_TIME_MUL = 1.3f;
    // Global multiplier of the game clock; survives scene loads; the camera zooms change it.
    static inline float timeMul = BASE_TIME_MUL;
    static inline bool IS_CAB = false;

    static inline const std::string Attack0BtnTxt = "1";
    static inline const std::string Attack1BtnTxt = "2";
    static inline const std::string GrabBtnTxt = "3";
    static inline const std::string BlockBtnTxt = "4";
    static inline const std::string RunBtnTxt = "5";
    static inline const std::string PowerupBtnTxt = "6";
    static inline const std::string EscapeBtnTxt = " ";
    static inline const std::string UpBtnTxt = "Up Arrow";
    static inline const std::string DownBtnTxt = "Down Arrow";
    static inline const std::string LeftBtnTxt = "Left Arrow";
    static inline const std::string RightBtnTxt = "Right Arrow";
    static inline const std::string MoveXBtnTxt = "";

    // Scene data.
    eng::Ref<GameState_BEATEMUP> beatEmUpState;
    eng::Ref<GameState_MINIGAME> minigameState;
    eng::Ref<GameState_PAUSE> pauseState;
    eng::Ref<GameState_GAMEOVER> gameOverState;
    eng::Ref<GameState_LEVELCOMPLETE> levelCompleteState;

    eng::Ref<GameState> currentState;
    float playTime = 0.0f;
    bool gameOverAllowed = true;
    bool canPause = true;
    bool controllerConnected = false;

    ZotCONSTS::VOID_EVENT OnPause;
    ZotCONSTS::VOID_EVENT OnResume;

    // The registered controller, else the Game on "_GAME"; none (with an error) when the level has none.
    static Game* instance();
    // The same without the error, for code that also runs in scenes without a controller (party scenes).
    static Game* existing();
    // Forgets the failed lookups (a fresh run).
    static void ResetLookups() {
        noControllerFrame_ = -1;
        noControllerWarned_ = false;
        noControllerScene_.clear();
    }
    static bool exists();
    // Engine frame time × timeMul.
    static float deltaTime();
    static float ApplyTimeMul(float span) { return span / timeMul; }
    static void FreezeTime(bool freeze) { timeMul = freeze ? 0.0f : BASE_TIME_MUL; }
    // True in the pause state and in every state derived from it (game over). Without a controller the
    // game is never paused: pause-aware waits then run on plain engine time, and that is said once per
    // scene in the log rather than every frame.
    static bool isPaused();

    float gameStateTime() const;
    template <class T>
    bool IsState() const {
        return dynamic_cast<T*>(currentState.Get()) != nullptr;
    }
    void ChangeState(GameState* s);
    void Pause();
    void Resume();
    void GameOverState();
    void LevelCompleteState();
    void RunMinigame(Minigame* m);
    void Restart();
    void BackToMainMenu();
    void AddToBeatEmUp(eng::Transform* t);

    static void DisableJoy();
    static void StopAllVibrations();
    static std::pair<eng::Color, std::string> GetActionCabBtn(std::string_view action, int player);
    static eng::Color GetMobileColor(std::string_view action);

    // Touch play: the scene has touch controls and no pad or keyboard is in use. Input, texts and every
    // button prompt ask this one rule.
    static bool TouchPlay();
    // A pad a player holds: a joystick that is not a fingerprint sensor ("uinput-fpc" and kin).
    static bool IsGamepad(const eng::Controller& c);
    static bool IsGamepad(eng::ControllerType type, std::string_view name);
    static bool AnyGamepadConnected();

    // Waits for routines.
    struct StopOnPause {
        bool keepWaiting() const { return isPaused(); }
    };
    // Seconds of engine frame time (not the game clock) that stand still while paused.
    struct WaitForSecondsWithPause {
        explicit WaitForSecondsWithPause(float seconds) : timer(seconds) {}
        bool keepWaiting();
        float timer;
        float t = 0.0f;
    };
    struct WaitForUnscaledSecondsWithPause {
        explicit WaitForUnscaledSecondsWithPause(float seconds) : timer(seconds) {}
        bool keepWaiting();
        float timer;
        float t = 0.0f;
    };

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline eng::Ref<Game> instance_;
    static inline bool exists_ = false;
    static inline std::int64_t noControllerFrame_ = -1;  // last frame a lookup found none: one lookup a frame
    static inline std::string noControllerScene_;        // the scene already told it has no controller
    static inline bool noControllerWarned_ = false;
    int openMenuAction_ = -1;
    bool enabledOnce_ = false;
    std::uint64_t padConnectedToken_ = 0, padDisconnectedToken_ = 0;
    void RefreshControllerConnected();
    void hControllerChanged(const eng::ControllerEventArgs& args);
};

}  // namespace zot
