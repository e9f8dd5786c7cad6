/*
 * Registers the class with InGameMinigame as its base and adds no fields.
 */
#include "game/minigames/base/SlapsburstMinigame.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<SlapsburstMinigame, InGameMinigame>("SlapsburstMinigame");

}  // namespace zot
