// Catching (the heroes' catch variants end it): nothing reaches a character busy catching.
#pragma once

#include <cstdint>
#include <vector>

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_CATCH : public CharacterState {
public:
    void Begin() override { CharacterState::Begin(); }
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}
};

}  // namespace zot
