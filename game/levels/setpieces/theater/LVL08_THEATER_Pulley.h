// Two stage platforms joined by a rope: the side that carries enough weight and more than the other goes
// down a moment later and pulls the other up. The weights come from the level's events; a quick change of
// heart within the delay cancels the pending swing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class ClimbableElement;
class ElevatorItem;

class LVL08_THEATER_Pulley : public eng::Component {
public:
    eng::Ref<ElevatorItem> platformA, platformB;
    eng::Ref<ClimbableElement> linkedClimbable;  // the way up onto the pulley
    float WeightNeeded = 1.0f;
    float _currentAWeight = 0.0f;
    float _currentBWeight = 0.0f;
    float _moveDelay = 0.25f;
    bool _init = false;

    float CurrentAWeight() const { return _currentAWeight; }
    float CurrentBWeight() const { return _currentBWeight; }
    void SetCurrentAWeight(float w);
    void SetCurrentBWeight(float w);

    // A up, B down, no way up yet.
    void SetUpPulley();
    void EnableAccessToPulley();
    void CheckWeight();
    void DelayedMoveADown();
    void DelayedMoveBDown();
};

}  // namespace zot
