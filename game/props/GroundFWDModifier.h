// Marks a piece of ground on which a hero looks further (or less far) ahead for ground while walking:
// the agile hero's walk multiplies its forward ground probe by `fwdMultiplier`.
#pragma once

#include "engine/core/Component.h"

namespace zot {

class GroundFWDModifier : public eng::Component {
public:
    float fwdMultiplier = 1.0f;

    // The multiplier of a modifier, 1 for ground without one.
    static float MultiplierOf(const GroundFWDModifier* modifier) { return modifier ? modifier->fwdMultiplier : 1.0f; }
};

}  // namespace zot
