// One racer's lane of the obstacle-course race, and the course builder: the template lane draws the
// course (running stretches between the six challenges, in shuffled order), and every racer's lane
// copies it stretch by stretch with the same lengths from its own start.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/minigames/training/MGTraining_TrainingModule.h"

namespace eng {
class ToolkitSprite;
}

namespace zot {

class MGTraining_Player;

class MGTraining_Sequence : public eng::Component {
public:
    using TrainingModuleType = MGTraining_TrainingModule::TrainingModuleType;
    using TrainingModulePosition = MGTraining_TrainingModule::TrainingModulePosition;

    std::vector<eng::Ref<MGTraining_TrainingModule>> traningSequence;  // in course order
    eng::Ref<MGTraining_Player> myPlayer;
    eng::Ref<eng::GameObject> root;        // parent of the lane's modules
    eng::Ref<eng::GameObject> startPoint;  // where the lane begins
    int moduleQuantity = 7;
    std::vector<TrainingModuleType> trainingModulesList;  // the shuffled challenges (template lane)
    eng::Ref<eng::ToolkitSprite> finishSign;              // optional

    // Six challenges to place, one between every two running stretches: a course holds at most 13.
    static constexpr int MAX_MODULES = 13;
    static constexpr float MODULE_GAP = 0.5f;

    MGTraining_TrainingModule* runTemplateModule() const;
    MGTraining_TrainingModule* wallTemplateModule() const;
    MGTraining_TrainingModule* obstacleTemplateModule() const;
    MGTraining_TrainingModule* shootTemplateModule() const;
    MGTraining_TrainingModule* TemplateOfType(TrainingModuleType type) const;

    void BuildTrainingPathTemplate(int moduleQuantity);
    void CopyTrainingPath(const MGTraining_Sequence* sequenceToCopy);

private:
    MGTraining_TrainingModule* AddModule(MGTraining_TrainingModule* tpl, const eng::Vec3& at,
                                         TrainingModulePosition place, float length);
    eng::Vec3 NextStart() const;
};

}  // namespace zot
