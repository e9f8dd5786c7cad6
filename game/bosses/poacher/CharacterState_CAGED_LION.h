// The lion pacing in its cage until the cage opens.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_CAGED_LION : public CharacterState {
public:
    float _idleTime = 0.0f;
    float _animDuration = 2.0f;
    void Begin() override;
    void Update() override;
    void End() override;
    // The bars take the blows aimed through them: the lion leaves this state only when its cage opens.
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}
};

}  // namespace zot
