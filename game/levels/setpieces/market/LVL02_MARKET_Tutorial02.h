// The see-saw lesson: an icon of the agile hero at a fixed spot of the screen world, shown until he stands
// under the edge the board throws him onto. Turning it on lowers the board's left end, so that the lesson
// always starts from the same side.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class JumpableElement;
class SeeSawItem;

class LVL02_MARKET_Tutorial02 : public eng::Component {
public:
    eng::Ref<eng::GameObject> orvanelIcon;
    eng::Ref<SeeSawItem> seesaw;
    eng::Ref<JumpableElement> climbable;  // the edge to climb
    eng::Ref<eng::Transform> iconPosition;

    void ActivateTutorial(bool activate);
    void Update() override;
    bool tutorialActive() const { return _tutorialActive; }

private:
    bool _tutorialActive = false;
};

}  // namespace zot
