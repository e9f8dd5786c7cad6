// An edge probe on a corner or side of a heavy item the heroes move (the dragged block, the co-op
// bench): before a step is kept, each probe facing the move looks a little way out from its corner, and
// a corner that would leave the walkable ground stops the item.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace zot {

class DraggableItemCorner : public eng::Component {
public:
    eng::Vec3 baseVector;  // where the probe looks; its length is the reach in units
    float len = 1.0f;      // multiplier of the reach
    float _dot = 0.0f;     // the last move direction against the probe (for the debug drawing)

    // True when the probe, facing `moveVector`, finds no walkable ground under its tip. Corners facing
    // away from the move never block; a probe with no mesh at all within 10 units does not either.
    bool Raycast(const eng::Vec3& moveVector);
};

}  // namespace zot
