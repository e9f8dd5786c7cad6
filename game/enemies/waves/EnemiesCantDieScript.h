#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class Character;

// Bodies of the listed characters stay where they fell instead of flashing out.
class EnemiesCantDieScript : public eng::Component {
public:
    std::vector<eng::Ref<Character>> enemies;
    void Start() override;
};

}  // namespace zot
