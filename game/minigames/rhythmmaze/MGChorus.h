// The rhythm maze: up to four players cross a choir of 4 rows by 16 columns, one slot per beat, from
// their start column to their goal column. The song's timeline markers announce the beats; a good press
// raises a player's intonation and, once it is full, moves the player's figure, which swaps places with
// whatever figure stands in the target slot. Arrival order and progress make the scores; the game ends
// when every human has arrived, or five seconds after the song's end marker.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/minigames/base/Minigame.h"
#include "game/minigames/rhythmmaze/MGChorusLayout.h"
#include "game/minigames/rhythmmaze/MGChorusPlayerControl.h"

namespace eng {
class SpriteAnimator;
class Transform;
}  // namespace eng

namespace zot {

class MGChorister;
class MGChorusAI;
class MGChorusDynamicObstacle;
class MGChorusPlayer;
class MGChorusUIManager;

struct MGChorusDifficulty {
    int intonationOnError = 34;
    int intonationOnSuccess = 34;
    float timePreBeat = 4.0f;
    float timeCanPress = 0.4f;
    float AIPrecision = 0.03f;
    std::string music;  // the song that carries the beat markers
};

class MGChorus : public Minigame {
public:
    enum class MGSTATE { INTRO = 0, RUNNING = 1, PAUSE = 2, SUCCESS = 3, FAILED = 4 };

    struct MGSlot {
        eng::Ref<MGChorister> chorister;
        bool busy = false;  // an obstacle, or a move or switch under way
        eng::Vec3 slotPosition;
    };

    static inline eng::Ref<MGChorus> instance;
    MGSTATE _state = MGSTATE::INTRO;
    MGChorusDifficulty ParamsEasy, ParamsMedium, ParamsHard;
    static constexpr float gridSize = 3.75f;
    int intonationOnError = 10;
    int intonationOnSuccess = 10;
    bool ClearIntonationOnMove = false;
    bool ClearIntonationOnError = false;
    bool DontClearIntonationOnSlotBusy = true;
    int obstaclesConfigFile = 0;
    int randomConfigFilesCount = 5;
    float AIprecision = 0.05f;
    eng::AudioInstance beatEventInstance;
    std::string SingEvt;
    eng::AudioInstance singEventInstance;
    float timePreBeat = 4.0f;
    float timeCanPress = 0.4f;
    std::vector<eng::Ref<MGChorusPlayer>> MGPlayers;
    eng::Ref<eng::Transform> startCorner;
    eng::Ref<eng::Transform> staticObstaclesContainer;
    std::vector<eng::Ref<MGChorister>> staticObstacles;
    std::vector<eng::Ref<MGChorister>> dynamicObstacles;
    std::vector<eng::Ref<MGChorusDynamicObstacle>> MGDynamicObstacles;
    eng::Ref<eng::Transform> choristerContainer;
    std::vector<eng::Ref<MGChorister>> choristers;
    eng::Ref<eng::SpriteAnimator> director, pianist, piano;
    eng::Ref<MGChorusUIManager> MGUI;
    eng::Ref<MGChorusAI> MGAI;
    std::vector<eng::Ref<MGChorusPlayer>> playersPositionOrder;
    std::array<std::array<MGSlot, MGChorusLayout::COLUMNS>, MGChorusLayout::ROWS> grid;
    static inline std::string _marker;
    float _mobileOffset = 20.0f;
    bool gameOver = false;
    bool _firstRun = true;
    eng::RoutineHandle _pianoCR;

    static MGChorus* Current();

    // ---- base hooks ----
    void MyAwake() override;
    eng::Routine IntroCutscene_CR() override;
    void OnInitializationEnd() override;
    eng::Routine OnMinigameEnd_ZephrunFixEverything_CR() override;
    eng::Routine OnMinigameEnd_ShowResults() override;
    bool IsPlayerWinner(const std::vector<MGPlayer*>& players) override;
    void MyUpdate() override;
    void TogglePause() override;
    void OnControllerConnected(const eng::ControllerEventArgs* e) override;
    void OnControllerDisconnected(const eng::ControllerEventArgs* e) override;
    void MyOnDestroy() override;

    // ---- game ----
    void InitMG();
    MGDIFFICULTY GetDifficulty() const;
    void SetDifficultyParams(MGDIFFICULTY d);
    void OnPlayerInputSuccess(int player, eng::Vec2 dir);
    void OnPlayerInputFail(int player);
    void PlayerFailed(int n, MGChorusPlayerControl::MGBeat* beat);
    void MovePlayer(MGChorusPlayer* player, eng::Vec2 direction);
    MGChorusPlayer* GetPlayerFromDrawer(const MGChorister* figure) const;
    MGChorusPlayer* PlayerAt(int index) const;
    void CheckAllHumanPlayerArrived(bool gameover);
    void CheckVictory();
    void CheckScoreEndMinigame();
    void DelayedGameOver();
    float TimePreBeat() const { return timePreBeat; }
    float TimeCanPress() const { return timeCanPress; }
    void ChangeState(MGSTATE s);
    void Run() { ChangeState(MGSTATE::RUNNING); }

    // ---- the beat clock ----
    // The song's position as the listener hears it, in seconds: every beat window is measured on it.
    double SongTime() const { return beatEventInstance.GetSongPosition(); }
    void OnSongMarker(const std::string& name, double seconds);
    void OnChoirMarker(const std::string& name);
    // A song marker's key (trimmed, lower case) and whether it reads as a 32-bit decimal integer.
    static std::string MarkerKey(std::string_view name);
    static bool IsBeatKey(std::string_view key);
    void ChoristersSing(bool isMale, const std::string& anim, bool isAAA);
    void BhbhbHE();
    void SetUpDirector();
    void PlayPiano(bool toggle);

    // ---- the grid ----
    void BuildGrid();
    void SetupObstacles(int config);
    void SetupChoristers();
    void SetupChorus();
    MGChorister* InstanceRandomSingleChorister();
    MGChorister* InstanceRandomSimpleChorister();
    MGChorister* InstanceDynamicChorister(int index);
    bool IsFreeSlot(int row, int column) const;
    static bool IsValidSlot(int row, int column);
    MGChorusPlayer* IsSlotOccupiedByPlayer(int row, int column) const;
    bool CanHinder(const MGChorusPlayer* player, int row, int column) const;
    bool SwitchObstacle(int startRow, int startColumn, int endRow, int endColumn);
    void UpdateAIPaths();
    static int GetSortingOrder(int row) { return 10 - 2 * row; }

    static constexpr float END_DELAY = 5.0f;  // after the song's end marker

private:
    eng::Routine GameOverCR();
    eng::Routine MoveToVictory(MGChorusPlayer* player);
    eng::Routine BhbhbHE_CR();
    eng::Routine SetUpDirectorCR();
    eng::Routine PianoCR();
    MGChorister* Copy(MGChorister* tpl);
    std::vector<MGChorusPlayer*> LivePlayers() const;
    void ApplyTouchLayout(bool touch);
    bool _endChecked = false;  // the end runs once, whether arrivals or the end timer get there first
    bool _noSongWarned = false;
};

}  // namespace zot
