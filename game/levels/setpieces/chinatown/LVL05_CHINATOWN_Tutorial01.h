// The aimed-throw card of the Chinatown streets: some seconds after the level asks for it, the card opens
// for the player who has to throw, unless one of the two drop-down ladders is already out (the heroes are
// past the spot where the card would help).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Collider;
}

namespace zot {

class HUDTutorialSplash;

class LVL05_CHINATOWN_Tutorial01 : public eng::Component {
public:
    std::vector<eng::Ref<eng::Collider>> dropDownLadders;  // the first two are read
    float delayTime = 10.0f;                               // seconds of the pausable clock
    eng::Ref<HUDTutorialSplash> _switchCharacterTutorial;  // the card once opened

    // Bound to a level event: starts the delayed card.
    void StartDelayTutorial();
    // The slot the card is for: the single human player, else the slot that holds the agile hero; -1 none.
    static int CardPlayer();

private:
    static eng::Routine DelayTutorialCR(eng::Ref<LVL05_CHINATOWN_Tutorial01> self);
};

}  // namespace zot
