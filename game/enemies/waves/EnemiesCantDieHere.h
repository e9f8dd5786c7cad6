#pragma once

#include "engine/core/Component.h"

namespace zot {

// A marker: a level script makes the dead enemies near one of these flash out.
class EnemiesCantDieHere : public eng::Component {
public:
    float radius = 1.0f;
};

}  // namespace zot
