// Steps several reaction states share when a character is taken out of the fight for a while: its
// booked slot goes back to the pool, whatever it holds falls out of its hands, and it gets up on the floor.
#pragma once

#include "engine/nav/NavAgent.h"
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

// A push, a knock-down or a throw may have carried the body past the walkable floor's edge, where no path
// leads and no hero reaches: it gets up on the nearest floor instead. An agent that is on keeps to the
// mesh by itself.
inline void BackOntoTheFloor(Character* c) {
    if (!c) return;
    if (eng::NavAgent* agent = c->navMeshAgent(); agent && agent->enabled()) return;
    c->PlaceOnNavMesh(c->GetPosition(), 15.0f);
}

}  // namespace zot::reaction
