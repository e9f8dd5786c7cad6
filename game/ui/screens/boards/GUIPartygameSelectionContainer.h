// The party-mode entry of the main menu: picks a mode, or one minigame, and loads the party scene with
// its player selection. The handlers are bound to the screen's buttons in the scene.
#pragma once

#include <string>

#include "game/ui/menu/GUIContainer.h"

namespace zot {

class GUIPartygameSelectionContainer : public GUIVerticalMenu {
public:
    static constexpr const char* kPartyScene = "MG_PARTYGAME";

    void OpenPlayersSelection();
    void SelectPartygame(std::string partygameID);
    void SelectSingleMode();
    void SelectSequenceMode();
};

}  // namespace zot
