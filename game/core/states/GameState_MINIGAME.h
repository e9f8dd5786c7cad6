// A minigame inside a level: its Begin leaves the state's object as it is and shows the analog touch pad.
#pragma once

#include "game/core/states/GameState.h"

namespace zot {

class GameState_MINIGAME : public GameState {
public:
    void Begin() override;
};

}  // namespace zot
