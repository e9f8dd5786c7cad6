// The fat enemy's "Charge". Its area strike around the body is what a thrown fat enemy hits with; the
// charging run itself plays as a plain attack until the fat enemy's own fight logic drives it.
#pragma once

#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttack_ENEMYFAT_RUNCHARGE : public CharacterAttack {
public:
    // The run clip loops, so the plain attack would never see its clip end and the fat enemy would stay
    // in its attack for good: the run is cut after this long.
    static constexpr float kPlainRunSeconds = 1.2f;

    void Exec() override;
    // An immediate strike around the enemy with the first area at `radius` (the area keeps it), then on
    // the breakables and other damageable things in it.
    void PEHPEH(float radius, bool inflictDamageAlsoIfTargetAlreadyHit);
};

}  // namespace zot
