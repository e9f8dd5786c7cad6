// Boss fights as the level logic sees them: a fight that begins on request and reports success or
// failure through its events. The class-wide restart values survive a reload after game over.
#pragma once

#include "engine/core/Component.h"
#include "game/core/ZotCONSTS.h"

namespace zot {

class BossFight : public eng::Component {
public:
    static inline int restartFromPhaseID = 0;
    static inline bool lastPlayedNodeWasABossFight = false;

    struct Events {
        ZotCONSTS::VOID_EVENT OnSuccess;
        ZotCONSTS::VOID_EVENT OnFailed;
    };
    Events events;

    virtual void BeginFight() {}
};

}  // namespace zot
