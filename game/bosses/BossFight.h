// Boss fights. Only the class-wide restart values the game states reset are here so far.
#pragma once

namespace zot {

class BossFight {
public:
    static inline int restartFromPhaseID = 0;
    static inline bool lastPlayedNodeWasABossFight = false;
};

}  // namespace zot
