/*
 * Registers Minigame as a Component under the name "Minigame".
 */
#include "game/minigames/Minigame.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<Minigame, eng::Component>("Minigame");

}  // namespace zot
