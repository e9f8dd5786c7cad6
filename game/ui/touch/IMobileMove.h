// A movement control of the touch layer: the four arrows or the floating stick.
#pragma once

#include "engine/core/math/Vector.h"

namespace zot {

class IMobileMove {
public:
    virtual ~IMobileMove() = default;
    // x horizontal, z depth, y always 0.
    virtual eng::Vec3 GetMoveVector() = 0;
    virtual bool GetRun() = 0;
    virtual bool GetMobileAnyButton() = 0;
    virtual bool GetMobileAnyButtonDown() = 0;
};

// The corner a movement control is laid out in.
enum class POSITION : int { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

}  // namespace zot
