/*
 * Makes the lion's hit, stun and death states known to the registry by name, each registered with
 * its generic state as the base.
 */
#include "game/bosses/poacher/LionReactions.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kRegHit =
    eng::Register<CharacterState_HITTED_LION, CharacterState_HITTED>("CharacterState_HITTED_LION");
static const auto kRegStun =
    eng::Register<CharacterState_STUNNED_LION, CharacterState_STUNNED>("CharacterState_STUNNED_LION");
static const auto kRegDead = eng::Register<CharacterState_DEAD_LION, CharacterState_DEAD>("CharacterState_DEAD_LION");

}  // namespace zot
