// The agile hero catching again what he tossed up: on the clip's "CATCH" frame each tossed item goes back
// into its hand, when that hand is free.
#pragma once

#include "game/combat/states/CharacterState_CATCH.h"

namespace zot {

class CharacterState_CATCH_ORVANEL : public CharacterState_CATCH {
public:
    void Begin() override;
    void Update() override;
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }
};

}  // namespace zot
