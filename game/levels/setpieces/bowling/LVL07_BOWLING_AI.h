// The computer partner in the bowling level: its chart is switched to the roof fight's once both heroes
// have reached the roof, and between the building's portal doors it follows its partner through the
// door the partner last used when it cannot walk to him.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ai/delegates/PortalDelegates.h"

namespace eng {
class GameObject;
}

namespace zot {

class LVL07_BOWLING_AI : public eng::Component {
public:
    enum class PHASE : std::int32_t { BUILDING1 = 0, ROOF_FIGHT = 1, BUILDING1_ROOF = 2 };

    PHASE phase = PHASE::BUILDING1;
    eng::Ref<eng::GameObject> buiding1;       // on for the climb through the building
    eng::Ref<eng::GameObject> buiding1_roof;  // on once the level's script calls SetRoofAI
    float roofY = 0.0f;                       // the roof's height

    void SetRoofAI();
    void Start() override;
    void Update() override;
};

// The portal doors' follower: like the general portal follower, but it only watches which door each
// hero used, without opening the doors to the computer.
class AIScriptDelegate_LVL07_Doors : public AIScriptDelegate_PortalItem {
public:
    void Update() override;
};

}  // namespace zot
