// The horn car's driver and passenger, on one input player. The driver steers across the street and
// gives gas (the accelerator hint shows until the first touch of the throttle) and honks at the traffic
// ahead so that it moves aside. The passenger mends the car: five arrows to repeat with the direction
// buttons, a wrong one damages the car and draws a new row, a whole row brings the damage bar back up.
// While the computer drives after a hand-over, the car blinks faintly until the player has it back.
#pragma once

#include "engine/core/Object.h"
#include "game/vehicles/race/CarUserControl.h"

namespace zot {

class CarHornsUserControl : public CarUserControl {
public:
    static constexpr const char* kArrowsOk = "event:/VEHICLE/Dunebuggy/Arrows";
    static constexpr const char* kBuggyFail = "event:/VEHICLE/Dunebuggy/BuggyFail";
    static constexpr const char* kBuggyFix = "event:/VEHICLE/Dunebuggy/BuggyFix";

    eng::Ref<eng::GameObject> gamepadTriggerHint;  // the accelerator hint

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void FadeIn() override;
    void FadeOut() override;

    // One direction released by the passenger, judged against the arrow at `iRepair`: a right one clears
    // that arrow, a wrong one damages the car and draws a new row. Answers false once the row is whole, when
    // further presses of the frame are left for the next row.
    bool JudgeRepairPress(RepairCommandListType pressed);
    // After a frame's presses: a whole row mends the car and draws the next.
    void FinishRepairFrame();

private:
    eng::InputPlayer* rePlayerTwo() const { return rePlayerOne(); }  // the passenger shares the driver's pad
    void Honk(eng::InputPlayer* p);
    void ShakeArrows();
    // While the computer drives: the look's alpha to `alpha` over 0.35 s, then `then`.
    void Blink(float alpha, void (CarHornsUserControl::*then)());
};

}  // namespace zot
