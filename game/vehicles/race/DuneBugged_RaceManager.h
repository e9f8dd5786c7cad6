// The dune-buggy race: binds the human players to their buggies, plays the countdown, keeps the
// standings, shows the lap messages and lap times, holds the two-player respawn pause, shows the first
// three finishers, puts the player's time on the race board and ends the level (on to the next, or game
// over). Its shared state (phase, start flag, player count, laps) lives in DuneBugged_RaceState so that
// every buggy part reads it without a reference.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/devtools/ShownInTheView.h"
#include "game/vehicles/race/DuneBugged_RaceState.h"

namespace eng {
class ParticleSystem;
class TextMesh;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class CarUserControl;
class DuneBugged_Car;
class Game;
class HUDHpBar;

// One row of the standings panel.
class DuneBugged_GUI_Racer : public eng::Component {
public:
    eng::Ref<eng::TextMesh> rPosition, rName;
    eng::Ref<eng::ToolkitSprite> racerPhoto;
};

class DuneBugged_RaceManager : public eng::Component, public DuneBugged_RaceState, public ShownInTheView {
public:
    static constexpr float EASY_DRAG = 0.3f, EASY_ANGULARDRAG = 0.2f;
    static constexpr float NORMAL_DRAG = 0.25f, NORMAL_ANGULARDRAG = 0.15f;
    static constexpr float HARD_DRAG = 0.2f, HARD_ANGULARDRAG = 0.1f;
    static constexpr const char* kBoard = "LVL_DUNEBUGGY";

    static DuneBugged_RaceManager* Instance();

    eng::Ref<eng::GameObject> player1Car, player2Car, player3Car;
    std::vector<eng::Ref<CarUserControl>> playersCarsUserControls;
    std::vector<eng::Ref<DuneBugged_Car>> CarList;  // every buggy's tag, sorted into the standings
    float timer = 0.0f;
    eng::Ref<DuneBugged_GUI_Racer> gui_racer_1, gui_racer_2, gui_racer_3;
    eng::Ref<eng::GameObject> HUD;
    eng::Ref<HUDHpBar> HUD_HP_BAR;
    eng::Ref<eng::ParticleSystem> damageParticle;
    eng::AudioInstance music;
    eng::Ref<eng::TextMesh> StartText, WaitForQuabdyText;
    std::vector<eng::Ref<eng::TextMesh>> winnersTexts;
    int iWinnerIndex = 0;
    eng::Ref<eng::TextMesh> LapTimer;
    float lapTimer = 0.0f;
    std::vector<eng::Ref<eng::GameObject>> ActivateOnEnd, DeactivateOnEnd;
    std::vector<std::string> backerNames;
    bool controllerConnected = false;
    bool isEnded = false;
    std::string textToShow;
    int laps = 0;
    std::string winnerPrefix[3] = {"1st - ", "2nd - ", "3rd - "};
    bool playerWin = false;
    eng::Ref<CarUserControl> carToRespawn, carToSlowDown;
    bool logWasEnabled = false;

    DuneBugged_RaceManager();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    // The players' buggies, the computer's hands on the wheel or theirs.
    void ShowIn(PlayerView& view) override;

    void SetupPlayers();
    void StartRace();
    void Laps(int iLaps);
    void NewLap();
    void EndRace();
    void ShowWinnerText(const std::string& winnerName, float winTime, eng::GameObject* carGO);
    void EndLevel();
    void LoadNextLevel();
    void EndLevelGameOver();
    void GameOver();
    void AddTimeToLeaderboard();
    void WaitForRespawn(CarUserControl* respawn, CarUserControl* slowDown);
    void DamagePlayerCar(float damage);
    void RepairPlayerCar(float repair);
    void UpdateDamageParticles();
    void ShowText(const std::string& text);
    void CheckPointReached() {}
    // Sorts the tags by progress, farthest first, and refreshes the three rows.
    void UpdateStandings();
    // A name drawn (and taken) from the opponents' names; the last one stands in when they run out.
    std::string TakeBackerName();
    static const char* PositionSuffix(int position);

private:
    static inline eng::Ref<DuneBugged_RaceManager> instance_;
    // The pause menu runs at the base time scale; the race goes on at the scale it had before it.
    void hPause();
    void hResume();
    eng::Ref<Game> game_;
    eng::EventToken pauseToken_ = 0, resumeToken_ = 0;
    float scaleBeforePause_ = 1.4f;
};

}  // namespace zot
