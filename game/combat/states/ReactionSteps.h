// Steps several reaction states share when a character is taken out of the fight for a while: its
// booked slot goes back to the pool, whatever it holds falls out of its hands, and it gets up on the floor.
#pragma once

#include "engine/core/Transform.h"
#include "engine/nav/Nav.h"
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
// leads and no hero reaches: it gets up on the nearest floor instead. So does a body under the floor, whose
// nearest floor is over it (hands that held it too low let it go there): it would get up and walk about
// down there, out of every blow's reach. An agent that is on keeps to the mesh by itself.
inline void BackOntoTheFloor(Character* c) {
    if (!c) return;
    if (eng::NavAgent* agent = c->navMeshAgent(); agent && agent->enabled()) return;
    constexpr float kUnderTheFloor = 0.5f;
    const eng::Vec3 at = c->GetPosition();
    if (const auto floor = eng::Nav::SamplePosition(at, 15.0f); floor && floor->position.y > at.y + kUnderTheFloor) {
        c->transform()->SetPosition(floor->position);
        return;
    }
    c->PlaceOnNavMesh(at, 15.0f);
}

// The part of the step `v` a character's body can make from where it is before solid scenery (a wall, a
// building, a barrier: the walls' layers, triggers aside) stops it; what is left after the first face it
// meets goes on along that face. The rise or fall in `v` is kept whole: the ground is the caller's.
eng::Vec3 ClearStep(Character* c, const eng::Vec3& v);
// A knock-back's or a push's step, through ClearStep: carried on into a building the body would lie
// where no path and no blow reaches it, and the fight it belongs to could never end.
void PushMove(Character* c, const eng::Vec3& v);

// The side a heavy blow comes from, as +1 or -1 along x: the side the striker faces when he faces the one
// he struck, which turns the victim to him and knocks him away from him. A striker whose drawing still faces
// the other way (caught mid-turn by his own blow) gives the side he stands on instead: knocked the way he
// faces, the victim would be knocked into him, and at the picture's edge, which holds a hero in, be held
// there for blow after blow.
float StrikerSide(Character* victim, Character* striker);

// The probe that sweeps the step: a ball this big, this high over the feet.
inline constexpr float PUSH_PROBE_HEIGHT = 1.0f;
inline constexpr float PUSH_PROBE_RADIUS = 0.35f;
inline constexpr float PUSH_SKIN = 0.05f;  // kept between the body and the face it stops at

}  // namespace zot::reaction
