// The wall of the obstacle course: the racer stops before it and presses grab a drawn number of times;
// then the heavy racer smashes through and the wall flies apart, the agile one jumps over it.
#pragma once

#include <vector>

#include "game/minigames/training/MGTraining_TrainingModule.h"

namespace eng {
struct SpriteClip;
}

namespace zot {

class MGTraining_WallModule : public MGTraining_TrainingModule {
public:
    int difficulty = 5;  // presses needed, minus one; drawn on entry
    int iCurrent = 0;
    std::vector<eng::Ref<eng::ToolkitSprite>> disableOnBrokenList;
    std::vector<eng::Ref<eng::ToolkitSprite>> enableOnBrokenList;
    eng::Ref<eng::GameObject> shakeOnPunch;  // the wall's pictures; its parent draws them as one layer
    eng::Ref<eng::GameObject> pezzettiniRoot;
    std::vector<eng::Ref<eng::ToolkitSprite>> pezzettiDrisselo;  // small pieces, thrown far
    std::vector<eng::Ref<eng::ToolkitSprite>> pezzettiWobrek;    // big pieces, dropped close by

    static constexpr int MIN_DIFFICULTY = 5;
    static constexpr int MAX_DIFFICULTY = 8;

    void EnterModule() override;
    void UpdateModule(MGTraining_Player* player, bool isCPU) override;
    void OnCorrectInput_CPU() override;
    void OnWrongInput_CPU() override {}
    void EndModule() override;

    void SetDestroy(bool destroyed);
    void HandleAnimationEvent(eng::SpriteAnimator* animator, const eng::SpriteClip* clip, int frame);
    void SuccessAnimCallback(eng::SpriteAnimator* animator, const eng::SpriteClip* clip);
};

}  // namespace zot
