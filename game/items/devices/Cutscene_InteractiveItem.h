// A one-time cutscene trigger: using it starts the cutscene of the voice-over language and switches the
// trigger off for good.
#pragma once

#include "game/items/devices/InteractiveItem.h"

namespace zot {

class MultilanguageCutsceneSelector;

class Cutscene_InteractiveItem : public InteractiveItem {
public:
    eng::Ref<MultilanguageCutsceneSelector> cutsceneSelector;

    // No character clip: the cutscene takes the user over.
    void Begin() override;
};

}  // namespace zot
