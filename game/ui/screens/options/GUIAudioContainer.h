// The audio options screen: its volume sliders (bound in the scene) push each change to the mixer at once.
#pragma once

#include "game/ui/menu/GUIContainer.h"

namespace zot {

class GUIAudioContainer : public GUIVerticalMenu {
public:
    void hMusicChanged();
    void hSfxChanged();
    void hVoChanged();
};

}  // namespace zot
