// A direction arrow by the track: on the HUD it takes its target's turn, in the world it looks at it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace zot {

class DuneBugged_Car;

class DuneBugged_DirectionArrow : public eng::Component {
public:
    eng::Ref<DuneBugged_Car> myDuneBuggy;  // kept for the scenes that set it; nothing reads it
    eng::Ref<eng::GameObject> target;
    bool isGui = false;
    eng::Vec3 goalRotation;  // kept for the scenes that set it; nothing reads it

    void Update() override;
};

}  // namespace zot
