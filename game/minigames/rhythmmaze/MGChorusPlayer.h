// One player of the rhythm maze: its place in the choir, its goal column, its intonation meter and its
// win or loss. Its control turns beats and presses into successes and failures; its figure stands in
// the choir.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/core/SceneEventTypes.h"
#include "game/minigames/base/MGPlayer.h"

namespace eng {
class GameObject;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class MGChorister;
class MGChorusPlayerControl;

class MGChorusPlayer : public MGPlayer {
public:
    eng::Ref<MGChorusPlayerControl> playerController;  // added at set-up
    eng::Ref<MGChorister> playerDrawer;                // the figure in the choir
    eng::Ref<eng::ToolkitSprite> playerAnimator;       // flashes red on a failure
    eng::Ref<eng::GameObject> right, left, up, down;   // direction arrows (optional)
    int _intonation = 0;
    bool _isAI = true;
    EventInt OnIntonationChanged;
    int _currentRow = 0;
    int currentColumn = 0;
    int targetColumn = -1, targetRow = -1;  // a move under way; -1 when none
    int winColumn = 15;
    bool _win = false, _lose = false;
    bool allSuccess = true;  // no failure has counted yet

    void Init(float timePreBeat, float timeCanPress, int chorusRow, int chorusColumn, float aiPrecision);
    int Intonation() const { return _intonation; }
    void SetIntonation(int value);
    int BeatCount() const;
    bool isAI() const { return _isAI; }
    void SetIsAI(bool v) { _isAI = v; }
    int currentRow() const { return _currentRow; }
    void SetCurrentRow(int r) { _currentRow = r; }
    bool WIN() const { return _win; }
    bool LOSE() const { return _lose; }

    void Win() override;
    void Lose() override;
    void Win(float delay) override { MGPlayer::Win(delay); }
    void Lose(float delay) override { MGPlayer::Lose(delay); }
    void FeedbackError();
    void ShowDirection(eng::Vec2 dir);
    void UpdateAIStartNode();

private:
    void HideArrows();
};

}  // namespace zot
