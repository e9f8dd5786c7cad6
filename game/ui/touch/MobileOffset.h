// Moves a touch-control object by a fixed offset on the first frame, for layouts one platform's screen
// shapes need (notches, rounded corners).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace zot {

class MobileOffset : public eng::Component {
public:
    bool ANDROID = true;
    bool IOS = true;  // kept for layouts authored per platform; the move goes by ANDROID
    eng::Vec3 offset{0, 0, 0};

    void Start() override;
};

}  // namespace zot
