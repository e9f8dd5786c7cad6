// Small helpers shared by the node files (not part of any interface).
#pragma once

#include <cmath>

#include "engine/core/math/Vector.h"
#include "game/ai/AI.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/CharacterState.h"
#include "game/core/Utils.h"

namespace zot::nodeutil {

inline CharacterSlot* BookedSlot(Character* c) { return c ? c->GetBookedSlot() : nullptr; }
inline Character* OwnerOf(CharacterSlot* s) { return s ? s->owner() : nullptr; }

template <class S>
bool InState(Character* c) {
    return c && dynamic_cast<S*>(c->currentState()) != nullptr;
}

inline InputState* Pad(ZFC::AINode& n) { return n.context() ? &n.context()->inputState : nullptr; }

}  // namespace zot::nodeutil
