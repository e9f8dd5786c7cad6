// The heavy hero's standing state: the heroes' idle, with his carrying pose while he holds a two-handed
// item (and none of the fidgets then).
#pragma once

#include "game/heroes/shared/CharacterState_IDLE_PLAYER.h"

namespace zot {

class CharacterState_IDLE_QUAB : public CharacterState_IDLE_PLAYER {
public:
    void SelectAnimation() override;
    void UpdateAlternativeIdles() override;

    // He carries a two-handed item in either hand.
    static bool HoldsTwoHandedItem(Character* c);
};

}  // namespace zot
