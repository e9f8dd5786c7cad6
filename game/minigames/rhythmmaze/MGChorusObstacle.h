// Marks the rhythm maze's standing figures, the statues a layout's "#" places; it has no fields and no
// behaviour.
#pragma once

#include "engine/core/Component.h"

namespace zot {

class MGChorusObstacle : public eng::Component {};

}  // namespace zot
