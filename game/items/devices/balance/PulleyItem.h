// A pulley whose load sends a lift down or up: once the weight on it reaches the weight needed the lift
// goes down, otherwise up, a short while after the weight changed. A second platform on the same rope
// follows the lift's height (up, down, left or right by the lift's travel times a factor), and a balance
// display shows the weight needed and the weight present. The weight comes from a balance's scene events.
// A player sees the balance as a spot to stand on until the lift has come all the way down once.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/devtools/ShownInTheView.h"

namespace eng {
class Transform;
}

namespace zot {

class BalanceItem;
class BalanceUI;
class ElevatorItem;

class PulleyItem : public eng::Component, public ShownInTheView {
public:
    enum class PLATFORMDIRECTION : std::int32_t { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

    float WeightNeeded = 2.0f;
    float _currentWeight = 0.0f;
    eng::Ref<BalanceItem> balance;  // the scales whose events bring the weight; none: nothing to show
    eng::Ref<ElevatorItem> elevator;
    eng::Ref<eng::Transform> elevatorPlatform;  // whose height the second platform follows
    eng::Ref<BalanceUI> balanceUI;
    PLATFORMDIRECTION platformDirection = PLATFORMDIRECTION::DOWN;  // the second platform's way as the lift rises
    eng::Ref<eng::Transform> movingPlatform;
    float movetime = 4.0f;             // given to the lift
    float waitOnWeightReached = 2.0f;  // seconds from a weight change to the lift's answer
    float platformMovingMultiplier = 1.0f;
    float startElevatorY = 0.0f;
    eng::Vec3 startPlatform;
    bool _checking = false;  // a check is waiting: changes meanwhile start no second one
    bool _lowered = false;   // the lift has come all the way down once

    float CurrenWeight() const { return _currentWeight; }
    void SetCurrenWeight(float weight);
    void CheckWeight();
    void UpdateUI();

    void Start() override;
    void Update() override;
    void ShowIn(PlayerView& view) override;

private:
    eng::Routine CheckCoroutine();
};

}  // namespace zot
