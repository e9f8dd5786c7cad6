// A lever a hero hits to set a group of conveyor belts running in given directions for a few seconds;
// each use flips it between its "on" list and its "off" list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/items/devices/belts/ConveyorBelt.h"

namespace zot {

// One belt of a switch's list and how the switch sets it.
struct LVL_HARBOR_SwitchConveyor {
    eng::Ref<ConveyorBelt> conveyorBelt;
    ConveyorBelt::ConveyorBeltDirection direction = ConveyorBelt::ConveyorBeltDirection::LEFT;
    bool enable = true;
    bool operator==(const LVL_HARBOR_SwitchConveyor& o) const {
        return conveyorBelt.Get() == o.conveyorBelt.Get() && direction == o.direction && enable == o.enable;
    }
};

class LVL09_MILITARYBASE_ConveyorSwitch : public InteractiveItem {
public:
    static constexpr float kIdleAfter = 0.366f;  // the blow's length, then the user stands idle

    eng::Ref<eng::SpriteAnimator> switchAnimator;
    bool statusOn = false;
    bool OnlyPlayers = true;
    std::string animSwitchOn = "gatelever_on";
    std::string animSwitchOff = "gatelever_off";
    float timer = 3.0f;
    std::vector<LVL_HARBOR_SwitchConveyor> conveyorsOn, conveyorsOff;
    bool _isActivating = false;
    std::string leverSound = "event:/LEVELS/HARBOR/ENVIROMENT/Lever_Off";

    void Begin() override;
    bool CanInteract(Character* character) override;
    void ActivateConveyor();
    void PlayIdleAfterAttack();
    void OnTriggerStay(eng::Collider* other) override;

private:
    static eng::Routine TimedRunCR(eng::Ref<LVL09_MILITARYBASE_ConveyorSwitch> self);
    eng::Ref<Character> _lastUser;
};

}  // namespace zot
