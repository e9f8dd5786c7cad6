// Gives a scene character that is not player-driven a flowchart AI when the level starts (escorted
// characters, scripted partners), and decides whether players may join, leave or swap heroes meanwhile.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class Character;

class AIFCPlugger : public eng::Component {
public:
    eng::Ref<Character> character;
    std::string aiTemplateName;
    bool canJoinOrSwitch = false;

    void Start() override;
};

}  // namespace zot
