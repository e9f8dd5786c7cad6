// The wall-ball game: two sides of two on a closed court, throwing one ball against the goal wall (the
// court's high-x side). A throw must strike the goal wall inside its height band first; the other side
// must then catch it before its second ground contact. The game builds the court's bounds and the sides,
// starts the players, runs the 150 s match clock (started by the first serve; at zero the rally goes on
// and its point ends the match), reacts to every point and ends the match; the ball keeps the rules of
// a rally (MGPelota_Ball).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/core/math/Bounds.h"
#include "game/minigames/base/Minigame.h"

namespace eng {
class Collider;
class GameObject;
class TextMesh;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class MGPelota_Player;
class MGPelota_PlayerAnimations;

// One side: its two players in slot order and its points.
class MGPelotaTeam {
public:
    std::vector<eng::Ref<MGPelota_Player>> players;
    int pts = 0;
    bool Has(const MGPelota_Player* p) const;
};

class MGPelota : public Minigame {
public:
    enum class PelotaGameMode : int { OneVSOne = 0, TwoVsTwo = 1 };

    static inline eng::Ref<MGPelota> instance;
    std::vector<eng::Ref<MGPelota_Player>> playerList;  // 0 and 1 the first side, 2 and 3 the second
    std::vector<eng::Ref<MGPelota_Player>> playerOrderList;
    std::vector<eng::Ref<MGPelota_PlayerAnimations>> story_Quab_Orvanel_QuabAlt_OrvanelAlt_animations;
    std::vector<eng::Ref<MGPelota_PlayerAnimations>> party_Quab_Orvanel_QuabAlt_OrvanelAlt_animations;
    eng::Ref<eng::Collider> ground, roof, leftWall, rightWall, backWall, frontWall;
    eng::Bounds arenaBounds;         // the court's inner space
    eng::Bounds walkingArenaBounds;  // where players may stand
    eng::Ref<eng::TextMesh> timer_text;
    float gameTimer = 150.0f;
    eng::Ref<eng::GameObject> scoreBoard_StoryMode_1vAI, scoreBoard_StoryMode_2vAI, scoreBoard_PartyGame_1v1,
        scoreBoard_PartyGame_2v2;
    eng::AudioInstance _crowdEventInstance;
    std::unique_ptr<MGPelotaTeam> team1, team2;
    eng::Ref<eng::ToolkitSprite> team1_ptsSpriteRenderer_tens, team1_ptsSpriteRenderer_units,
        team2_ptsSpriteRenderer_tens, team2_ptsSpriteRenderer_units;
    PelotaGameMode gameMode = PelotaGameMode::OneVSOne;
    bool isTimerStarted = false;  // the first serve starts the clock
    bool isTimerEnded = false;
    bool isLastPtsDone = false;
    float timerMinutes = -1, timerSeconds = -1;
    std::vector<std::string> timerSprites;  // digit sprite names, 0..9
    eng::Ref<eng::ToolkitSprite> timerSprite_minutes_tens, timerSprite_minutes_units, timerSprite_seconds_tens,
        timerSprite_seconds_units;

    static constexpr const char* ACHIEVEMENT = "ACHIEVEMENT_29";

    void MyAwake() override;
    void MyStart() override { Minigame::MyStart(); }
    void Enter() override;
    eng::Routine IntroCutscene_CR() override;
    eng::Routine OnMinigameEnd_ZephrunFixEverything_CR() override;
    eng::Routine OnMinigameEnd_ShowResults() override;
    void Exit() override { Minigame::Exit(); }
    bool IsPlayerWinner(const std::vector<MGPlayer*>& players) override { return Minigame::IsPlayerWinner(players); }
    void MyUpdate() override;
    void OnControllerConnected(const eng::ControllerEventArgs* e) override { Minigame::OnControllerConnected(e); }
    void OnControllerPreDisconnect(const eng::ControllerEventArgs* e) override {
        Minigame::OnControllerPreDisconnect(e);
    }
    void OnControllerDisconnected(const eng::ControllerEventArgs* e) override { Minigame::OnControllerDisconnected(e); }
    void MyOnDestroy() override;

    void CalculateBounds();
    void InitTeamsAndScoreBoard();
    void InitDifficulty() {}
    void SynxTimerText();
    void SelectPlayer(MGPelota_Player* selectPlayer);
    void SelectPlayerTeam(MGPelota_Player* selectPlayer);
    void DeselectAllPlayers();
    void OnPtsDone(MGPelota_Player* scoring_player);
    eng::Routine OnPtsDone_CR(eng::Ref<MGPelota_Player> serving_player);
    // The match clock's text: "mm:ss" of whole minutes and seconds.
    static std::string TimerText(float seconds);
    // A shut-out won by a side with a person on it.
    bool EarnsAchievement() const;
    MGPelota_Player* Slot(int i) const;

private:
    bool MatchOver() const { return isTimerEnded && isLastPtsDone; }
    void EndMatch();
};

}  // namespace zot
