// The delegate with which the computer partner works a lift's switch for the heavy hero: when the
// platform waits up top while the heavy hero stands below, the partner goes to the switch; once the
// heavy hero has ridden the platform for half a second (or the platform waits up top), the partner uses
// the switch, and goes back to watching when the platform moves with the heavy hero on it.
#pragma once

#include <cstdint>
#include <memory>

#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/ai/nodes/PartnerNodes.h"

namespace zot {

class AIScriptDelegate_ElevatorSwitch : public AIScriptDelegate {
public:
    enum class STATE_ELEVATORSWITCH : std::int32_t { MOVETO_SWITCH = 0, IDLE = 1 };
    enum class INTERACTION_MODE : std::int32_t { ATTACK = 0, GRAB = 1 };
    static constexpr float kRideTime = 0.5f;

    // A component with the IElevatorDevice contract.
    eng::Ref<eng::Component> elevatorItem;
    eng::Ref<InteractiveItem> switchItem;
    std::unique_ptr<MOVETO_OBJECT> _moveToSwitch;
    STATE_ELEVATORSWITCH _state = STATE_ELEVATORSWITCH::MOVETO_SWITCH;
    INTERACTION_MODE switchInteraction = INTERACTION_MODE::ATTACK;
    float _onElevatorTime = 0.0f;

    bool ProcessAI(AIContext& context) override;
    // Whether the partner of the context's character has stood on the platform for kRideTime: every call
    // while he stands there adds the frame time; the call that reaches it starts the count again.
    bool QuabIsOnElevator(AIContext& context);
};

}  // namespace zot
