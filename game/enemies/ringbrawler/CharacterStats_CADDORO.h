// The ring brawler's stats: whether he bounces off ring ropes, where the bounce jumps to, and whether a
// computer-driven hero in his way spoils the check for a blocking hero.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {

class Character;

class CharacterStats_CADDORO : public CharacterStats {
public:
    bool canBounceOnRing = false;  // also: other AIs avoid him passively while he walks to his corner
    eng::Ref<eng::Transform> bouncOnRingTarget;
    bool targetParamsForOtherAIs_dontTriggerHorseForOrvanel = false;

    // His stats, or none for anyone else.
    static CharacterStats_CADDORO* Get(Character* character);
};

}  // namespace zot
