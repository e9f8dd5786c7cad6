// Delegates that take the partner up or down a ladder, and the one that hits the activator that lets a
// telescoping ladder down.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math/Vector.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/ai/nodes/PartnerNodes.h"

namespace zot {

class LadderItem;

// Walks to a ladder point and grabs until the ladder state takes the character, then holds the stick
// along the climb; a character that leaves the ladder state is walked back to the point.
class AIScriptDelegate_LadderBase : public AIScriptDelegate {
public:
    enum class STATE_LADDER : std::int32_t { MOVETO_LADDER = 0, CLIMB = 1, IDLE = 2 };

    eng::Ref<LadderItem> ladderItem;
    std::unique_ptr<MOVETO_OBJECT> _moveToLadder;
    STATE_LADDER _state = STATE_LADDER::MOVETO_LADDER;

    bool ProcessAI(AIContext& context) override;

protected:
    virtual eng::GameObject* LadderPoint() const = 0;
    virtual float ClimbStick() const = 0;  // the stick's depth value while on the ladder
    virtual const char* ClimbName() const = 0;
};

// Up from the foot (or the interaction point `ladderInteractionPointIndex`).
class AIScriptDelegate_ClimbLadders : public AIScriptDelegate_LadderBase {
public:
    static constexpr STATE_LADDER CLIMB_UP = STATE_LADDER::CLIMB;
    std::int32_t ladderInteractionPointIndex = 0;

protected:
    eng::GameObject* LadderPoint() const override;
    float ClimbStick() const override { return 1.0f; }
    const char* ClimbName() const override { return "CLIMB_UP"; }
};

// Down from the top.
class AIScriptDelegate_DownLadders : public AIScriptDelegate_LadderBase {
public:
    static constexpr STATE_LADDER CLIMB_DOWN = STATE_LADDER::CLIMB;

protected:
    eng::GameObject* LadderPoint() const override;
    float ClimbStick() const override { return -1.0f; }
    const char* ClimbName() const override { return "CLIMB_DOWN"; }
};

// Walks to the activator's spot and hits it until the ladder is down.
class AIScriptDelegate_TelescopicLadders : public AIScriptDelegate {
public:
    enum class STATE_DOOR : std::int32_t { MOVETO_LADDER = 0 };

    // A component with the ITelescopingLadderActivator contract.
    eng::Ref<eng::Component> activator;
    std::unique_ptr<MOVETO_OBJECT> _moveToLadder;
    STATE_DOOR _state = STATE_DOOR::MOVETO_LADDER;

    bool ProcessAI(AIContext& context) override;
};

}  // namespace zot
