// What the party mode keeps across the load of its scene: the mode chosen in the main menu and, when a
// single minigame was picked, its scene. The party scene reads them when it starts.
#pragma once

#include <string>

namespace zot {

class PartyGameManager {
public:
    enum class MODE { SINGLE = 0, SEQUENCE = 1 };

    static inline MODE partyGameMode = MODE::SINGLE;
    // Empty: the party chooses its minigames itself.
    static inline std::string forceMinigameSceneName;
};

}  // namespace zot
