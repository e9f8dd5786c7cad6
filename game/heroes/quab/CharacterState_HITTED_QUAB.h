// The heavy hero's hit reaction: the clip follows where the push comes from, a strong blow (or his own
// counter gone wrong) becomes a heavy hit that knocks him back 1.15 at the end, a crushing blow floors
// him at once, and the player may strike back out of it.
#pragma once

#include "engine/core/math/Vector.h"
#include "game/combat/states/CharacterState_HITTED.h"

namespace zot {

class CharacterState_HITTED_QUAB : public CharacterState_HITTED {
public:
    static constexpr float HEAVY_KNOCK_BACK = 1.15f;

    void Begin() override;
    void Update() override;
    void End() override;
    using CharacterState_HITTED::Initialize;
    void Initialize(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;
    void SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea* area) override;
    virtual bool ProcessGoingToStun(CharacterAttack* attack, CharacterAttack::AttackArea* area);

    bool heavyHit() const { return _heavyHit; }
    bool fromAutoFist() const { return _fromAutoFist; }
    float animFPS() const { return _animFPS; }

protected:
    DamagerHitType _hitType = DamagerHitType::STANDARD;
    bool _heavyHit = false;
    bool _fromAutoFist = false;
    eng::Vec3 _originalPosition{0, 0, 0};
    float _animFPS = 20.0f;
};

}  // namespace zot
