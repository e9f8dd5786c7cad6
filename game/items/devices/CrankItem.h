// A crank turned one step per press: each press shows a few frames of the turning clip and opens a short
// window in which the crank counts as turning. Level scripts read the windows of two cranks to ask both
// heroes to turn together, and jam a crank turned alone.
#pragma once

#include "game/items/devices/InteractiveItem.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

class CrankItem : public InteractiveItem {
public:
    eng::Ref<eng::SpriteAnimator> crankAnimator;  // its default clip is the turning one
    int framesForStep = 3;                        // frames of the clip one press turns
    float timeWindow = 0.1f;                      // seconds after a press that count as turning
    double _beginTime = -1.0;                     // engine clock at the last press
    // The crank turned in time with this one, as the level's script pairs them; none for one turned alone.
    eng::Ref<CrankItem> turnedWith;

    // The user keeps his navigation agent while he walks to the crank.
    void Initialize() override;
    void Begin() override;
    void End() override;
    // Each press turns it a step: its use is presses at its point, until the level switches it off.
    bool UsedByAPress() const override { return true; }
    const InteractiveItem* WorkedWith() const override { return turnedWith.Get(); }
    bool IsInTimeWindow() const;
    void CrankJammed();
    // For good: no collider, no more use.
    void DisableCrank();
    void ToggleCrank(bool toggle);
    // Someone standing at the crank has it near again after each press.
    void OnTriggerStay(eng::Collider* other) override { OnTriggerEnter(other); }
};

}  // namespace zot
