// The lion's hit, stun and death add nothing to the generic reactions: the template's overrides name
// these classes, so they must exist under these names.
#pragma once

#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"

namespace zot {

class CharacterState_HITTED_LION : public CharacterState_HITTED {};
class CharacterState_STUNNED_LION : public CharacterState_STUNNED {};
class CharacterState_DEAD_LION : public CharacterState_DEAD {};

}  // namespace zot
