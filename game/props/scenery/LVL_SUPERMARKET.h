// The supermarket level's own value: how many enemies fell to the invisible fist.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class LVL_SUPERMARKET : public eng::Component {
public:
    static inline eng::Ref<LVL_SUPERMARKET> instance;  // the one created last
    int nEnemiesDeadByInvisibleFist = 0;

    void Awake() override { instance = this; }
    void ProcessAchievement() { ++nEnemiesDeadByInvisibleFist; }
};

}  // namespace zot
