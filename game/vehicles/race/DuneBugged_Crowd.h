// One spectator in the race's stands, in two sprites (body and legs): fewer than one in five stay home;
// the others bob their bodies through a short loop and, where there is a seat, stand up and sit down
// again every 9 to 21 seconds. Who they are (man or woman, which look) is drawn at their first frame.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class ToolkitSprite;
}

namespace zot {

class DuneBugged_Crowd : public eng::Component {
public:
    enum class DuneBugged_Crowd_Side { DIAGONAL = 0, FRONT = 1, BACK = 2 };

    DuneBugged_Crowd_Side side = DuneBugged_Crowd_Side::DIAGONAL;
    bool isMale = true;
    bool canSit = true;
    bool isSitting = false;
    std::array<std::string, 5> bodyAnimation;
    std::array<std::string, 2> legsAnimation;  // standing, seated
    int iBodyAnimationIndex = 0;
    eng::Vec3 standingOffset;
    eng::Ref<eng::ToolkitSprite> bodySprite, legsSprite;

    void Start() override;
    // Who the spectator is, by the stand's side; FRONT spectators are left as the scene made them.
    void Initialize();
    void StandUp();
    void SitDown();
    void SetStandUpSprite();
    void SetSitDownSprite();
    void UpdateBodyAnimation();

private:
    void Show(eng::ToolkitSprite* s, const std::string& name);
};

}  // namespace zot
