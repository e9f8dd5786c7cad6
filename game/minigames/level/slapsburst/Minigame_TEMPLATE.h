// Placeholder walk-in games: the heroes who walk in shrink to a quarter and stay in the minigame state;
// their presses do nothing and nothing ends the game. A level keeps the place of a game still to come.
#pragma once

#include "game/minigames/base/SlapsburstMinigame.h"

namespace zot {

class Minigame_TEMPLATE : public SlapsburstMinigame {
public:
    void Init() override {}
    void OnEnter(Character* hero, MinigameTrigger* trigger) override;
    void OnLeave(Character* hero) override;
    void OnStart(Character* hero) override;
    void OnEnd(Character* /*hero*/) override {}
    void MinigameUpdate() override {}
    void ProcessInput(Character* sender, InputState& inputState) override;
    void QuabInputEvent(InputState& /*inputState*/) override {}
    void OrvanelInputEvent(InputState& /*inputState*/) override {}
};

// The same placeholder under the name of the game it stands for.
class Minigame_PUNGIBALL : public Minigame_TEMPLATE {};

}  // namespace zot
