// The shooting gallery of the obstacle course: three cardboard targets, one per button, rise in waves
// of two bandits and a lady. The racer shoots the bandits down; a shot lady costs a pause without
// shooting. After the last wave the racer runs on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/minigames/training/MGTraining_TrainingModule.h"

namespace eng {
struct SpriteClip;
}

namespace zot {

class MGTraining_ShootModule : public MGTraining_TrainingModule {
public:
    enum class MGTraining_ShootModuleState : int { WAIT = 0, SHOOT = 1, ERROR = 2, RELOAD = 3, END = 4 };

    MGTraining_ShootModuleState shootPhase = MGTraining_ShootModuleState::WAIT;
    // The targets play their pose clips by name ("BanditUp", "AllDown" ...).
    eng::Ref<eng::SpriteAnimator> targetGrabAnimator;
    eng::Ref<eng::SpriteAnimator> targetBlockAnimator;
    eng::Ref<eng::SpriteAnimator> targetAttack0Animator;
    int difficulty = 3;  // waves to clear, minus one
    int iCurrent = 0;    // waves cleared
    std::array<bool, 3> isTargetsEvil{true, false, true};
    std::array<bool, 3> isTargetDestroyed{false, false, false};
    std::array<eng::Ref<eng::SpriteAnimator>, 3> targetAnimators;  // grab, block, attack0; set on entry
    std::string animState_allDown = "AllDown";
    std::string animState_banditUp = "BanditUp";
    std::string animState_banditDown = "BanditDown";
    std::string animState_ladyUp = "LadyUp";
    std::string animState_ladyDown = "LadyDown";
    std::vector<eng::Ref<eng::GameObject>> pezzettiniBanditRoot;  // per target
    std::vector<eng::Ref<eng::GameObject>> pezzettiniLadyRoot;    // per target
    double _fireTime = 0.0;
    float _fireFrequency = 0.2666f;
    eng::Ref<eng::ToolkitSprite> gunSprite;

    static constexpr float ERROR_SECONDS = 1.666f;
    static constexpr int WRONG_TARGETS_FOR_ACHIEVEMENT = 4;  // one more unlocks it

    bool CanFire() const;

    void EnterModule() override;
    void UpdateModule(MGTraining_Player* player, bool isCPU) override;
    void OnCorrectInput_CPU() override;
    void OnWrongInput_CPU() override {}
    void EndModule() override;

    void SpawnTargets();
    void OnSpawnTargetEnd();
    void HideTargets();
    bool AllBadGuysDown() const;
    void UpdateDestryTarget(int iTarget, MGTraining_Player* player);
    void HandleAnimationEvent(eng::SpriteAnimator* animator, const eng::SpriteClip* clip, int frame);

    eng::Routine ReloadTargets_CR();
    eng::Routine Error_CR();
    eng::Routine ShootMuzzle_CR();

private:
    void PlayTarget(int i, const std::string& state);
    void WaveCleared();
};

}  // namespace zot
