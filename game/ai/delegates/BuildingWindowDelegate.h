// The partner on the ladder up the window facade: he walks to its foot and grabs it, then keeps close
// below the human hero on the way up, climbing when he falls behind and stepping down when he is on top
// of him.
#pragma once

#include <cstdint>
#include <memory>

#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/ai/nodes/PartnerNodes.h"

namespace zot {

class LadderItem;

class BuildingWindow_AI : public AIScriptDelegate {
public:
    enum class STATE : std::int32_t { MOVETO_LADDER = 0, CLIMB_UP = 1, CLIMB_DOWN = 2 };

    static constexpr float TOO_FAR_BELOW = 7.0f;  // further below than this, he climbs
    static constexpr float CLOSE_BELOW = 4.0f;    // closer than this, he steps down

    eng::Ref<LadderItem> ladderItem;
    std::unique_ptr<MOVETO_OBJECT> _moveTo;
    STATE _state = STATE::MOVETO_LADDER;

    // Steers through the context's pad and always lets the chart go on (the script node's no branch).
    bool ProcessAI(AIContext& context) override;
};

}  // namespace zot
