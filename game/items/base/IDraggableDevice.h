// What the scripted delegates call on a heavy block the heavy hero drags. A block implements it beside its
// own interface; a component without it reads to a delegate as no block at all.
#pragma once

#include "engine/core/math/Vector.h"

namespace zot {

// A heavy block the heavy hero drags.
class IDraggableDevice {
public:
    virtual ~IDraggableDevice() = default;
    // Puts the block at `localPosition`, records where it and its dragger (`characterPosition`) ended,
    // and ends the interaction.
    virtual void ForcePositionAndEndInteraction(const eng::Vec3& localPosition, const eng::Vec3& characterPosition) = 0;
};

}  // namespace zot
