/*
 * Runs the fat enemy's death start first, then sets the flash wait, so that 2.5 is what stands.
 */
#include "game/enemies/ringbrawler/CharacterState_DEAD_CADDORO.h"

#include "engine/core/Registry.h"

namespace zot {

void CharacterState_DEAD_CADDORO::Begin() {
    CharacterState_DEAD_ENEMYFAT::Begin();
    _timeBeforeFlash = 2.5f;
}

static const auto kReg =
    eng::Register<CharacterState_DEAD_CADDORO, CharacterState_DEAD_ENEMYFAT>("CharacterState_DEAD_CADDORO");

}  // namespace zot
