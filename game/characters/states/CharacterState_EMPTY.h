// An inert state: no input, no hits, only the time spent in it. Reached by name only (an entry state or
// an override configured on a character).
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_EMPTY : public CharacterState {
public:
    void ProcessInput(InputState&) override {}
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}
};

}  // namespace zot
