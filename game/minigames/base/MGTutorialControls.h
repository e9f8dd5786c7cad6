// The tutorial card's per-player blocks: each shows the controls of one seat, with a human and a computer
// variant, and dims itself for a computer seat. The manager picks the blocks a moment after the card
// opens: one per seat in the party, the two heroes' blocks in a level, each with its control text.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
}

namespace zot {

class LocalizeTextMesh;
class Player;

class MGTutorialControls : public eng::Component {
public:
    Player* _player = nullptr;
    int playerID = 0;
    eng::Ref<LocalizeTextMesh> localizedControls;
    std::vector<eng::Ref<eng::GameObject>> toActivateIfHUMAN;
    std::vector<eng::Ref<eng::GameObject>> toActivateIfCPU;

    void Start() override;
};

class MGTutorialControls_Manager : public eng::Component {
public:
    std::string pgPlayerControlsID;
    std::vector<eng::Ref<MGTutorialControls>> partyGamePlayerControls;
    std::string smPlayerOneControlsID;
    std::string smPlayerTwoControlsID;
    eng::Ref<MGTutorialControls> storyModePlayerOneControls;
    eng::Ref<MGTutorialControls> storyModePlayerTwoControls;

    void Start() override;

private:
    eng::Routine Show_CR();
};

}  // namespace zot
