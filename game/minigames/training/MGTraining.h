// The obstacle-course race: every racer runs a lane of its own carrying the same course of running
// stretches and challenges (walls, obstacles, shooting galleries). A countdown starts it, the camera
// follows the leader, a racer left behind the view is out, and the places give the scores.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/minigames/base/Minigame.h"

namespace eng {
class TextMesh;
}

namespace zot {

class MGTraining_Player;
class MGTraining_Sequence;
class MGTraining_TrainingModule;

class MGTraining : public Minigame {
public:
    static inline eng::Ref<MGTraining> instance;
    eng::Ref<MGTraining_Sequence> templateTrainingSequences;
    std::vector<eng::Ref<MGTraining_Sequence>> playersTrainingSequences;
    int moduleQuantity = 13;
    eng::Ref<eng::GameObject> cameraHandler;
    eng::Ref<MGTraining_Player> firstPlayer;
    eng::Ref<MGTraining_Player> firstHumanPlayer;
    std::vector<eng::Ref<MGTraining_Player>> playerList;
    std::vector<eng::Ref<MGTraining_Player>> playersWinOrder;
    std::vector<eng::Ref<MGTraining_Player>> playersPositionOrder;
    eng::Ref<MGTraining_TrainingModule> runTemplateModule;
    eng::Ref<MGTraining_TrainingModule> wallTemplateModule;
    eng::Ref<MGTraining_TrainingModule> obstacleTemplateModule;
    eng::Ref<MGTraining_TrainingModule> shootTemplateModule;
    eng::Ref<eng::TextMesh> timerText;
    eng::Ref<eng::TextMesh> timerText_shadow;
    float _updatePlayerScoreTimer = 0.0f;
    eng::Vec3 _cameraPos;

    static constexpr float CAMERA_START_MARGIN = 25.66f;
    static constexpr float CAMERA_END_MARGIN = 23.66f;

    void MyAwake() override;
    void MyStart() override;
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
    // The running stretches take the heavy attack, which the first keyboard layout shares with the menu's
    // back key: only the pause button pauses the race.
    bool PausesOnKeyboardBack() const override { return false; }

    bool CheckEndCondition() const;
    void UpdateFirstPlayer();
    void UpdateCamera();
    void UpdatePlayersScore();
    // The camera's x for a leader at leaderX on a course from start to end: within both margins, the
    // start's winning when the course is too short for both.
    static float CameraTargetX(float leaderX, float courseStartX, float courseEndX);
    // The live score of a racer still running: `place` 0 for the one furthest along among those still
    // running, `finishers` the racers already home. Below every finisher's, never above one further on.
    static int LiveScore(int place, int finishers);

private:
    void SetTimerText(const char* text);
};

}  // namespace zot
