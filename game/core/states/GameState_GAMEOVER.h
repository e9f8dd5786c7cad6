// The game-over screen: a pause without caller whose menu any player may drive; counts as paused.
#pragma once

#include "game/core/states/GameState_PAUSE.h"

namespace zot {

class GameState_GAMEOVER : public GameState_PAUSE {
public:
    void Begin() override;
    void End() override;
    void MyDestroy() override;

private:
    eng::EventToken connectToken_ = 0;
};

}  // namespace zot
