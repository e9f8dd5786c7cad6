// The buttons of a paused minigame's screen: back into the minigame, or out to the main menu. The
// minigame creates this screen when it pauses and destroys it when it resumes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace zot {

class Minigame;

class HUDPauseMinigame : public eng::Component {
public:
    eng::Ref<Minigame> minigame;

    void Resume();
    void Retry() {}  // the screen shows the entry, but a minigame cannot be restarted from here
    void BackToMainMenu();

    void Start() override;
    void OnDestroy() override;

private:
    eng::EventToken padToken_ = 0;
};

}  // namespace zot
