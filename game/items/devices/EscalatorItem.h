// A ride (an escalator, a playground ride): each rider lines up at the entry, hands control to the ride,
// waits until its animation comes round to its first frames, is carried to the end point and gets
// control back. Several characters ride at once, half a unit apart.
#pragma once

#include "game/items/devices/InteractiveItem.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

class EscalatorItem : public InteractiveItem {
public:
    eng::Ref<eng::Transform> endPoint;
    float moveTime = 4.0f;                         // seconds of the carry
    eng::Ref<eng::SpriteAnimator> playgroundAnim;  // riders start only while it shows frame 2 or earlier
    int _iCount = 0;                               // riders on it now

    void Begin() override;
    void End() override {}
    // Room for everyone, also during a ride.
    bool CanInteract(Character*) override { return true; }
    void WaitEndPointAndReset(Character* character);
};

}  // namespace zot
