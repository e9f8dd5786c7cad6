// The obstacle of the obstacle course: the racer stops before it and presses block until it is through;
// the light racer jumps over, the heavy one smashes it to pieces.
#pragma once

#include <vector>

#include "game/minigames/training/MGTraining_TrainingModule.h"

namespace eng {
struct SpriteClip;
}

namespace zot {

class MGTraining_ObstacleModule : public MGTraining_TrainingModule {
public:
    int difficulty = 3;  // presses needed, minus one
    int iCurrent = 0;
    std::vector<eng::Ref<eng::ToolkitSprite>> disableOnBrokenList;
    std::vector<eng::Ref<eng::ToolkitSprite>> enableOnBrokenList;
    eng::Ref<eng::GameObject> obstacleSorting;  // the obstacle's pictures, drawn as one layer and shaken on hits
    eng::Ref<eng::GameObject> pezzettiniRoot;
    std::vector<eng::Ref<eng::ToolkitSprite>> pezzettiDrisselo;
    std::vector<eng::Ref<eng::ToolkitSprite>> pezzettiWobrek;

    void EnterModule() override;
    void UpdateModule(MGTraining_Player* player, bool isCPU) override;
    void OnCorrectInput_CPU() override;
    void OnWrongInput_CPU() override {}
    void EndModule() override;

    void SetDestroy(bool destroyed);
    void HandleAnimationEvent(eng::SpriteAnimator* animator, const eng::SpriteClip* clip, int frame);
    void AnimCompletedCallback(eng::SpriteAnimator* animator, const eng::SpriteClip* clip);
};

}  // namespace zot
