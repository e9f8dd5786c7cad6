// A running stretch of the obstacle course: a human racer gains speed and combo by tapping the two
// attack buttons in turn (a wrong tap or a pause costs some), a computer racer at its own input rate;
// the stretch ends when the racer runs past its end.
#pragma once

#include "engine/core/Routine.h"
#include "game/minigames/training/MGTraining_TrainingModule.h"

namespace zot {

class MGTraining_RunModule : public MGTraining_TrainingModule {
public:
    bool lastStepIsRight = false;  // the last accepted tap was the first attack
    int _comboCounter = 0;
    int _currentSpeed = 0;  // 0 until the first change, then minsSpeed..maxSpeed
    float lastInputPressedRightTimer = 0.0f;
    float frequencyNeeded = 1.666f;
    int maxComboCounter = 33;
    int maxSpeed = 44;
    int minsSpeed = 6;
    int consecutiveErrors = 0;
    eng::RoutineHandle alternateButtonsRoutine;

    static constexpr int MIN_LENGTH = 9;
    static constexpr int MAX_LENGTH = 15;

    int ComboCounter() const { return _comboCounter; }
    void SetComboCounter(int v);
    int CurrentSpeed() const { return _currentSpeed; }
    void SetCurrentSpeed(int v);
    float RealSpeed() const { return moveStep * static_cast<float>(_comboCounter + _currentSpeed); }
    // The decay interval at the current speed and combo.
    float DecayInterval() const;

    MGTraining_TrainingModule* BuildModule(const eng::Vec3& startPos, MGTraining_Player* player,
                                           TrainingModulePosition position, float overrideLenght) override;
    void EnterModule() override;
    void UpdateModule(MGTraining_Player* player, bool isCPU) override;
    void UpdateModule_CPU() override;
    void OnCorrectInput_CPU() override;
    void OnWrongInput_CPU() override;
    void EndModule() override;
    void OnEndModuleAnimationComplete() override;

    void Running_RightInput();
    void Running_WrongInput();
    void UpdateMovementAnimation();
    void EnterModuleDelayed();
    eng::Routine AlternateButtonsAnimation_CR();

private:
    void Advance();
    void LogRunning() const;
};

}  // namespace zot
