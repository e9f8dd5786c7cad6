// Normal play: counts the level's play time and shows the touch controls when no gamepad is connected.
#pragma once

#include "game/core/states/GameState.h"

namespace zot {

class GameState_BEATEMUP : public GameState {
public:
    void Begin() override;
    void Update() override;
};

}  // namespace zot
