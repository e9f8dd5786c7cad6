// Taking a character out of the office fight: crouched under a table it cannot be touched and ignores its
// input until the fight calls it out. The office boss hides with clips of his own.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/characters/CharacterState.h"

namespace eng {
class Transform;
}

namespace zot {

class CharacterState_UNDERTABLE : public CharacterState {
public:
    static constexpr float TWEEN_TIME = 1.0f;

    void Begin() override;
    virtual void SetUpAnimation();
    void SetTarget(eng::Transform* target);
    // Back out to the spot in front of the table, then to standing; at once without a spot.
    void Exit();
    void GoBackToDefaultState();

    void ProcessInput(InputState&) override {}
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }
    float FilterHitDamage(IDamagerItem*, DamagerHitType) override { return 0.0f; }
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}

    const std::string& crouchAnimName() const { return _crouchAnimName; }
    float crouchAnimSpeed() const { return _crouchAnimSpeed; }
    eng::Transform* target() const { return _target.Get(); }

protected:
    eng::Ref<eng::Transform> _target;
    std::string _crouchAnimName = "hit90_loop";
    float _crouchAnimSpeed = 4.0f;
};

class CharacterState_UNDERTABLE_BOSSLITTLEITALY : public CharacterState_UNDERTABLE {
public:
    void SetUpAnimation() override;
};

}  // namespace zot
