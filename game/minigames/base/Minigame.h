// Base of every minigame, in the party and inside a story level: its entry (computer players bound to the
// free slots, the players collected, forced heroes in story play, the tutorial card and the intro), its
// running frame with the pause and controller changes, and its end (ranking, victory, win and lose
// animations, the results screen) and exit (back to the level item, or on to the party's next step).
// A minigame supplies its game by overriding the hooks.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/math/Color.h"
#include "game/levels/runtime/PlayerManager.h"

namespace eng {
class Camera;
class GameObject;
struct ControllerEventArgs;
}  // namespace eng

namespace zot {

class MGPlayer;
class MobileMGInput;

class Minigame : public eng::Component {
public:
    enum class MGDIFFICULTY : int { EASY = 0, MEDIUM = 1, HARD = 2 };
    enum class MGMODE : int {
        STORY1PL = 0,
        STORY2PL = 1,
        MG1PL_1CPU = 2,
        MG1PL_2CPU = 3,
        MG1PL_3CPU = 4,
        MG2PL = 5,
        MG2PL_1CPU = 6,
        MG2PL_2CPU = 7,
        MG3PL = 8,
        MG3PL_1CPU = 9,
        MG4PL = 10
    };

    static inline eng::Ref<Minigame> currentMinigame;  // entered and not yet exited
    eng::Ref<eng::GameObject> placeholder;             // hidden when the minigame exits (optional)
    bool IsPartyGame = false;                          // runs in the party; false inside a level
    eng::Ref<eng::Camera> MGCamera;                    // its full-screen image child fades out on a story exit
    // The camera its touch controls are laid out under; touch rays go through it while it runs (none: the
    // main camera).
    eng::Ref<eng::Camera> MobileMGCamera;
    float fadeDuration = 0.5f;
    bool fadeInOnExit = false;
    eng::SceneEvent<> OnExit;  // called by the story exit just before the level item takes over
    MGDIFFICULTY difficulty = MGDIFFICULTY::EASY;
    MGMODE MGMode = MGMODE::STORY1PL;      // descriptive
    eng::Ref<eng::GameObject> tutorialGo;  // the how-to-play card, shown again while paused (optional)
    bool isStarted = false;                // the entry is over: it plays and listens for the pause
    bool isEnded = false;                  // its game is over; set by EndMinigame
    std::string musicEvent;                // started by the minigame itself into _musicEventInstance
    std::string gameStart_sfx;
    std::string gameEnd_sfx;
    std::vector<eng::Color> playerColorList{{1, 0, 0, 1}, {0, 0, 1, 1}, {1, 0.9215686f, 0.0156863f, 1}, {1, 0, 1, 1}};
    std::vector<eng::Ref<MGPlayer>> mgPlayers;  // preset in the scene, or collected at initialisation
    bool forcePlayerAlsoInPartyGame = false;
    std::vector<eng::Ref<MGPlayer>> mgPlayersWinnerList;  // best first, after the end
    bool playerVictory = true;

    bool IsPaused() const { return _isPaused; }
    bool isPaused() const { return _isPaused; }
    bool IsRunning() const { return isStarted && !isEnded; }
    // The touch input of the minigame, once its entry is over in a scene with touch controls; none
    // otherwise. Read it only while no pad or keyboard is in use.
    MobileMGInput* MobileInput() const { return _mobileInput.Get(); }
    // The running minigame's touch input while its players are on the touch controls; none while a pad
    // or the keyboard is in use, or without touch controls. Human players read their buttons and
    // directions here first.
    static MobileMGInput* TouchInput();
    static Player* GetPlayer(int id);
    MGPlayer* GetMinigamePlayer(int index) const;  // by list position
    MGPlayer* GetMinigamePlayer(const Player* player) const;
    static int GetPlayerCount_HUMAN();
    static int GetPlayerCount_CPU();
    bool IsBaseMinigameInitialized() const { return _baseInitialized; }
    float pauseCooldown() const { return _pauseCooldown; }
    eng::GameObject* pauseScreen() const { return _pauseScreen.Get(); }
    // Story play: not a party game, and a level's game controller runs it.
    bool IsStoryMode() const;

    void InitBaseMinigame();
    // Gives every computer slot a hero no human holds, in the order heavy, agile, then their alternates.
    void InitCPUs();
    void InitControllerEvents();

    // ---- the hooks ----
    virtual void MyAwake() {}
    virtual void MyStart();
    virtual void Enter();
    virtual eng::Routine Enter_CR();
    virtual eng::Routine Tutorial_CR();
    virtual eng::Routine IntroCutscene_CR();
    virtual void OnInitializationEnd() {}
    virtual void InitPlayers();
    virtual void InitPlayersList(const std::vector<MGPlayer*>& list);
    virtual void CheckForcedPlayers();
    virtual eng::Routine OnMinigameEnd_ZephrunFixEverything_CR();
    virtual eng::Routine OnMinigameEnd_WinLooseAnims_CR();
    virtual eng::Routine OnMinigameEnd_ShowResults();
    virtual void InitWinnerListAndPlayerVictory(const std::vector<MGPlayer*>& players);
    virtual void Exit();
    virtual bool IsPlayerWinner(const std::vector<MGPlayer*>& players);
    virtual void MyUpdate() {}
    virtual void MyPausedUpdate() {}
    // Pauses (time almost stops, the pause screen opens bound to this minigame) or resumes (time runs,
    // the screen closes, and pause requests are ignored for a moment so one press cannot pause again).
    virtual void TogglePause();
    virtual void OnControllerConnected(const eng::ControllerEventArgs* e);
    virtual void OnControllerPreDisconnect(const eng::ControllerEventArgs* e);
    virtual void OnControllerDisconnected(const eng::ControllerEventArgs* e);
    virtual void MyOnDestroy() {}

    // The game is over: by the minigame itself or by the developer cheat. Only the first call ends it:
    // a second end sequence would hand out the party points again.
    void EndMinigame();
    eng::Routine OnMinigameEnd_CR();
    eng::Routine ExitStoryMode_Routine();
    eng::Routine ExitPartyGame_Routine();

    // Whether a player asked for the pause in this frame: the menu button, or on the keyboard the
    // menu's back key; a minigame begun with pads also pauses once when the last pad goes (a resume
    // stands until a pad comes back and goes again), and any controller change pauses it.
    bool ListenPauseInput();
    // Whether the keyboard's menu back key pauses too; a minigame that plays that key as a game button
    // (the heavy attack shares it on the first keyboard layout) leaves the pause to the pause button.
    virtual bool PausesOnKeyboardBack() const { return true; }

    static constexpr const char* PAUSE_SCREEN = "HUD/HUDPauseMinigame";
    // Not zero: waits and tweens on engine time stand nearly still but never divide by nothing.
    static constexpr float PAUSED_TIME_SCALE = 0.000001f;
    static constexpr float PAUSE_COOLDOWN = 0.5f;
    static constexpr float STEP = 0.666f;  // the pause between the steps of the entry and the end

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    bool _isPaused = false;
    bool _startedWithNoControllers = false;
    bool _baseInitialized = false;
    bool _playerVictoryInitialized = false;
    bool _controllersChanged = false;
    float _pauseCooldown = 0.0f;  // after a resume, the press that resumed must not pause again
    bool _padLossPaused = false;  // the last pad is gone and its loss was met: paused, or resumed without it
    bool _endSequenceStarted = false;
    float _timeScaleBeforePause = 1.0f;  // what the resume gives back
    eng::Ref<eng::GameObject> _pauseScreen;
    eng::Ref<MobileMGInput> _mobileInput;
    eng::AudioInstance _musicEventInstance;
    std::vector<std::uint64_t> _controllerTokens;

private:
    std::vector<MGPlayer*> LivePlayers() const;
    // The scene's touch controls come up for the game: the action buttons, the analog pad and the
    // minigame input, under the minigame's own touch camera when it has one.
    void ShowTouchControls();
};

}  // namespace zot
