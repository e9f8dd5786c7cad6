// The heavy hero's banana in Cuba: the level's scripted moments put the banana into his hand and have him
// throw it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class PickableItem;

class LVL10_CUBA_QuabPickBanana : public eng::Component {
public:
    eng::Ref<PickableItem> banana;
    float throwForce = 5.0f;

    void PickBanana();
    void DropBanana();
};

}  // namespace zot
