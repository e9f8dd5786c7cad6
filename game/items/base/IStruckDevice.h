// A device a hero works with a blow and that answers only a blow from one side of it: a door struck open
// into whoever waits behind it, a fist set off to sweep, a cart knocked along its rail. The player's view
// lists every one among the things to use, from what it says here, without knowing its class.
#pragma once

#include "engine/core/math/Vector.h"

namespace zot {

class IStruckDevice {
public:
    virtual ~IStruckDevice() = default;
    // The middle of what a blow has to reach.
    virtual eng::Vec3 StruckBody() const = 0;
    // The side of it a blow has to come from to work it: +1 its right, -1 its left, 0 either.
    virtual float StruckFromSide() const = 0;
    // It has answered a blow (swung, swept, rolled off) and asks for no other.
    virtual bool StruckAnswered() const = 0;
};

}  // namespace zot
