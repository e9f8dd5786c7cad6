// Scenery and props that only make sense while a hero is driven by the computer (hints for the partner
// AI, helper paths): the group is shown exactly while the chosen hero's player slot is computer-driven,
// and follows joins and leaves during the level.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace zot {

class AICharacterGroupToggle : public eng::Component {
public:
    enum class CHARACTER : std::int32_t { QUAB = 0, ORVANEL = 1 };

    CHARACTER character = CHARACTER::QUAB;
    eng::Ref<eng::GameObject> groupContainer;

    // Whether the chosen hero is computer-driven now.
    bool IsChosenHeroCPU() const;

    void Update() override;
};

}  // namespace zot
