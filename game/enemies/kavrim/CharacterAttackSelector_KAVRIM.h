// Kavrim fights from one set on the ground and from another up on the bridge.
#pragma once

#include "game/combat/CharacterAttackManager.h"

namespace zot {

class CharacterAttackSelector_KAVRIM : public CharacterAttackSelector {
public:
    // Above this height Kavrim stands on the bridge.
    static constexpr float BRIDGE_HEIGHT = 3.0f;

    CharacterAttackSet standardSet;
    CharacterAttackSet bridgeSet;

    // A forced next attack is not looked at: the height alone decides.
    CharacterAttack* Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) override;
    CharacterAttackSet* GetCurrentSet(CharacterAttackManager* manager) override;
};

}  // namespace zot
