/*
 * Steers a ninja into position for a flying kick by writing to its input pad. While the depth gap
 * to the booked slot's owner is large it lines up directly; otherwise it runs a private chain of
 * nodes that searches for a slot, moves in, and attacks or backs away. Both ways blend the
 * movement with the previous frame's, so turns are gradual.
 */
#include "game/enemies/ninja/EnemyNinja_RUN_TO_FLYINGKICK_SLOT.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/nav/Nav.h"
#include "game/ai/nodes/NodeUtils.h"

namespace zot {

using BS = InputState::ButtonState;
using Self = EnemyNinja_RUN_TO_FLYINGKICK_SLOT;

void Self::Begin() {
    EnemyNinja_Node::Begin();
    // The links point at this node's own members, so wiring them once is enough for later Begins.
    if (_initialized) return;
    _initialized = true;
    searchSlot.next = &haveIBookedSlot;
    haveIBookedSlot.yes = &isBookedSlotIgnorable;
    isBookedSlotIgnorable.no = &moveToBookedSlot;
    moveToBookedSlot.next = &attackIfNear;
    attackIfNear.distance = ATTACK_REACH;
    runAway.distance = 1.0f;
}

void Self::LerpMoveVector(InputState& pad) {
    // At 0.02 seconds per frame k is 0.1, so a tenth of the change is taken. The clamp stops long
    // frames from overshooting the wanted direction.
    const float k = std::clamp(eng::Time::Delta() * 5.0f, 0.0f, 1.0f);
    pad.moveVector = _lastMoveVector + (pad.moveVector - _lastMoveVector) * k;
    _lastMoveVector = pad.moveVector;
}

void Self::Do() {
    _result = false;
    Character* me = character();
    InputState* pad = nodeutil::Pad(*this);
    if (!me || !pad || !context()) return;
    CharacterAttackSelector_NINJA* selector = Selector();
    if (Character* owner = nodeutil::OwnerOf(nodeutil::BookedSlot(me))) {
        const eng::Vec3 d = me->GetPosition() - owner->GetPosition();
        if (std::abs(d.z) > DEPTH_ALIGN) {
            // Line up on the owner's depth first, keeping five to eight units of room along x.
            const float x = std::abs(d.x) > 8.0f ? 0.0f : (std::abs(d.x) < 5.0f ? -d.x : d.x);
            // The pad gets the reverse of this vector. With the ninja 3 units along x and 4 in
            // depth from the owner at equal height, escape is (-0.6, 0, 0.8) and the pad (0.6, 0,
            // -0.8): away along x, closer in depth.
            eng::Vec3 escape{x, d.y * 10.0f, d.z};
            escape = escape.Length() <= 0.00001f ? eng::Vec3{} : escape.Normalized();
            // Lines up only if there is navigation mesh one unit ahead; otherwise the slot chain
            // below takes over for this frame.
            if (eng::Nav::SamplePosition(me->GetPosition() - escape, 0.02f)) {
                pad->moveVector = escape * -1.0f;
                pad->run = BS::OFF;
                LerpMoveVector(*pad);
                return;
            }
        } else if (d.Length() > TOO_CLOSE) {
            if (selector) selector->CheckSpaces(me);
            moveToBookedSlot.next = &attackIfNear;
        } else {
            // Aligned in depth but within three units: the chain's last link now leads to backing
            // away instead of attacking.
            moveToBookedSlot.next = &runAway;
        }
    }
    if (!selector) return;
    searchSlot.Exec(*context());
    if (pad->attack0 != BS::OFF) {
        // The kick leaves nearly straight along x.
        pad->moveVector.z *= 0.1f;
        // Storing the flattened vector as the previous one makes the blend below leave it
        // unchanged. Otherwise the old depth movement would creep back into the kick.
        _lastMoveVector = pad->moveVector;
        pad->lookVector = pad->moveVector;
    }
    LerpMoveVector(*pad);
    _result = attackIfNear.result();
}

static const auto kReg = eng::Register<Self, ZFC::YesNo>("EnemyNinja_RUN_TO_FLYINGKICK_SLOT");

}  // namespace zot
