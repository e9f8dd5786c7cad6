// The computer partner's side of the stage elevator: once the other hero stands at one crank, the partner
// walks to the other one and turns it whenever the other hero's crank is turning, so the two keep time.
#pragma once

#include <memory>

#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/ai/nodes/PartnerNodes.h"

namespace zot {

class LVL08_THEATER_Cranks;

class LVL08_THEATER_AI_CrankElevator : public AIScriptDelegate {
public:
    eng::Ref<LVL08_THEATER_Cranks> cranks;
    std::unique_ptr<MOVETO_OBJECT> _moveToCrank;

    // Always false: the partner goes back to its own chart as soon as the area lets it go.
    bool ProcessAI(AIContext& context) override;
};

}  // namespace zot
