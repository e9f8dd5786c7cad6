// Small pieces the agile hero's own states share.
#pragma once

#include "game/characters/input/InputState.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

// An attack button held during a move queues an attack for its end: the first button wins, and with
// neither held nothing is queued (the group stays as it was).
inline void UpdateAttackMemo(const InputState& input, bool& memo, CharacterAttack::GROUP& group) {
    using BS = InputState::ButtonState;
    if (input.attack0 == BS::PRESSING) {
        memo = true;
        group = CharacterAttack::GROUP::ATTACK0;
    } else if (input.attack1 == BS::PRESSING) {
        memo = true;
        group = CharacterAttack::GROUP::ATTACK1;
    } else {
        memo = false;
    }
}

}  // namespace zot
