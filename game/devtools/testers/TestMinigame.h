// The test minigame, for trying a level's minigame hand-over by hand: the heroes walk into its zones,
// are locked into the minigame state, and after `timeout` seconds of unpaused play the level goes on by
// the success exit. A human hero pressing block while it runs loses it instead, so that the failure exit
// can be tried as well; the view shows that button while it runs.
#pragma once

#include "game/devtools/ShownInTheView.h"
#include "game/minigames/base/InGameMinigame.h"

namespace zot {

class TestMinigame : public InGameMinigame, public ShownInTheView {
public:
    float timeout = 3.0f;
    float elapsed = 0.0f;  // unpaused seconds since the game started

    void OnStart(Character* character) override;
    void MinigameUpdate() override;
    void QuabInputEvent(InputState& inputState) override;
    void OrvanelInputEvent(InputState& inputState) override;
    void ShowIn(PlayerView& view) override;

private:
    void CheckGiveUp(Character* hero, const InputState& inputState);
};

}  // namespace zot
