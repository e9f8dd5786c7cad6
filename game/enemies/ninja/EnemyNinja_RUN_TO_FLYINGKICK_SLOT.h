// The ninja's approach to a flying kick: it first lines up on its target's depth while keeping five to
// eight units of room along x, then books a melee slot, closes in and presses attack from up to ten
// units away, or backs off first when it stands too close. Yes while the ninja is in its attack.
#pragma once

#include "engine/core/math/Vector.h"
#include "game/ai/nodes/Nodes.h"
#include "game/enemies/ninja/EnemyNinja_FSM.h"

namespace zot {

class EnemyNinja_RUN_TO_FLYINGKICK_SLOT : public EnemyNinja_Node {
public:
    static constexpr float DEPTH_ALIGN = 2.0f;    // depth gap above which the ninja lines up first
    static constexpr float TOO_CLOSE = 3.0f;      // at or under this the ninja backs away first
    static constexpr float ATTACK_REACH = 10.0f;  // the kick is pressed within this on x and on z

    // Owned by the node and wired on its first Begin; they are not part of the chart.
    SEARCH_SLOT_MELEE searchSlot;
    _HAVE_I_BOOKED_A_MELEE_SLOT haveIBookedSlot;
    _IS_BOOKED_SLOT_CHARACTER_IGNORABLE isBookedSlotIgnorable;
    MOVETO_BOOKED_SLOT moveToBookedSlot;
    ATTACK_IF_NEAR_BOOKED_SLOT_CHARACTER attackIfNear;
    RUNAWAY_FROM_BOOKED_SLOT_CHARACTER runAway;
    bool _initialized = false;
    eng::Vec3 _lastMoveVector{0, 0, 0};

    void Begin() override;
    void Do() override;

private:
    void LerpMoveVector(InputState& pad);
};

}  // namespace zot
