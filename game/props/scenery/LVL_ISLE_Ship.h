// A ship at anchor off the island: it rocks and heaves gently about where it was placed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace zot {

class LVL_ISLE_Ship : public eng::Component {
public:
    eng::Vec3 _op;  // its position at start

    void Start() override;
    void Update() override;
};

}  // namespace zot
