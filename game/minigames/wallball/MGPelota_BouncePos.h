// A marker of the wall-ball flight prediction ("BouncePoint1" to "BouncePoint3"): placed on a predicted
// impact, it remembers which court face the ball will strike there.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Collider;
}

namespace zot {

class MGPelota_BouncePos : public eng::Component {
public:
    eng::Ref<eng::Collider> myBounceCollider;
};

}  // namespace zot
