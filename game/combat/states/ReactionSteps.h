// Steps several reaction states share when a character is taken out of the fight for a while: its
// booked slot goes back to the pool and whatever it holds falls out of its hands.
#pragma once

#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterSlot.h"

namespace zot::reaction {

inline void ReleaseSlot(Character* c) {
    if (!c) return;
    if (CharacterSlot* slot = c->GetBookedSlot()) slot->UnBook();
    c->RemoveBooking(nullptr);
}

inline void DropHands(Character* c, float force) {
    if (CharacterInteractions* i = c ? c->interactions.Get() : nullptr) i->DropAllItems(force);
}

}  // namespace zot::reaction
