// A fat enemy hurled by two muscled ones: a short wind-up, a flight straight ahead that strikes all it
// touches with its own charge, a landing that shakes the screen, then back on its feet. Nothing hurts
// it and nothing steers it while this lasts.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"

namespace zot {

class CharacterAttack_ENEMYFAT_RUNCHARGE;

class CharacterState_THROWED_FAT : public CharacterState {
public:
    enum class STATE { BEGIN = 0, FLY = 1, END = 2 };
    static constexpr float MAX_FLY_TIME = 1.5f;
    static constexpr float FLY_SPEED = 20.0f;

    void BeginThrow(const eng::Vec3& direction);
    bool IsFlying() const { return _state == STATE::FLY; }

    void Update() override;
    void ProcessInput(InputState&) override {}
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}

    STATE state() const { return _state; }
    float flyTime() const { return _flyTime; }

protected:
    CharacterAttack_ENEMYFAT_RUNCHARGE* ChargeAttack();
    void Land();

    STATE _state = STATE::BEGIN;
    float _originalY = 0.0f;
    eng::Ref<CharacterAttack_ENEMYFAT_RUNCHARGE> _attack;
    float _flyTime = 0.0f;
};

}  // namespace zot
