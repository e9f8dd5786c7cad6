// The gardener of the Chinatown streets: a hero who talks to him sees his cutscene, in the voice language
// chosen, once; after that he cannot be used again.
#pragma once

#include "engine/core/Object.h"
#include "game/items/devices/InteractiveItem.h"

namespace zot {

class Cutscene;
class MultilanguageCutsceneSelector;

class LVL05_CHINATOWN_Gardener : public InteractiveItem {
public:
    eng::Ref<Cutscene> CS_Gardener;  // the scene's own reference; the selector picks the variant played
    eng::Ref<MultilanguageCutsceneSelector> CsSelector;

    void Begin() override;
};

}  // namespace zot
