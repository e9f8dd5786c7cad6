// End of a level. The points display and the move to the next level come with the level-complete flow;
// until then this state only switches the play objects off like every other state.
#pragma once

#include "game/core/GameState.h"

namespace zot {

class GameState_LEVELCOMPLETE : public GameState {};

}  // namespace zot
