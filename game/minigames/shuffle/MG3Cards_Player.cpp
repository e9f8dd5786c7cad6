/*
 * Registers the player component under its class name, with MGPlayer as its base.
 */
#include "game/minigames/shuffle/MG3Cards_Player.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/minigames/shuffle/MG3Cards_Card.h"

namespace zot {

static const auto kReg = eng::Register<MG3Cards_Player, MGPlayer>("MG3Cards_Player");

}  // namespace zot
