// Base of the minigames. Only what the game controller uses is here so far.
#pragma once

#include "engine/core/Component.h"

namespace zot {

class Minigame : public eng::Component {
public:
    bool IsPartyGame = false;  // created while the party mode runs; false for minigames inside a level
    static inline eng::Ref<Minigame> currentMinigame;

    // Starts the minigame once it has been handed to the game controller.
    virtual void Enter() {}
};

}  // namespace zot
