// A knocked-out hero waiting for the partner's revive. Only the revive steps are here so far.
#pragma once

#include "game/combat/states/CharacterState_STUNNED.h"

namespace zot {

class CharacterState_STUNNED_PLAYER : public CharacterState_STUNNED {
public:
    // One revive step by the partner: taken only when the partner stands closer than 3 units.
    bool AddResCount(Character* partner);
    bool IsFriendNearEnough(Character* partner) const;
    float resCount = 0.0f;
};

}  // namespace zot
