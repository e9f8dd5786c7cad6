// The biker's chart node: every frame it asks the bike to ride (the grab button down), which starts the
// ride as soon as the biker is idle. It always answers no.
#pragma once

#include "game/ai/AINode.h"

namespace zot {

class EnemyBiker_FSM : public ZFC::YesNo {
public:
    void Do() override;
};

}  // namespace zot
