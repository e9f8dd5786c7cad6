/*
 * Registers the level-complete state by name, with GameState as its base.
 */
#include "game/core/GameState_LEVELCOMPLETE.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<GameState_LEVELCOMPLETE, GameState>("GameState_LEVELCOMPLETE");

}  // namespace zot
