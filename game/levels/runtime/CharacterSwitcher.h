// The switch action of a level: a single player takes over the other hero with the switch button, as
// the hero-switch cards and the switch areas ask ("Press [Switch]"), whenever the level lets the heroes
// be swapped. The pause menu and the touch icon are the other ways to the same swap.
#pragma once

#include "engine/core/Component.h"

namespace zot {

class CharacterSwitcher : public eng::Component {
public:
    void Update() override;
};

}  // namespace zot
