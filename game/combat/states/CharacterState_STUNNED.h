// Knocked out or knocked down: pushed by the blow that felled the character, deaf to the pad and, unless
// a variant says otherwise, out of reach of further blows. Others may ignore a character that is down.
// The base never ends by itself: the variants stand the character up, leave it lying or kill it.
#pragma once

#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_STUNNED : public CharacterState {
public:
    virtual bool ignorableState() const { return ignorable; }
    // A negative speed picks a random decay of 1..3.
    virtual void AddPushForce(const eng::Vec3& pushVector, float speed);
    virtual void UpdatePush();
    // Marks the stun as the last one; returns the state for calls chained after a change.
    virtual CharacterState_STUNNED* GoingToDie();

    void Begin() override;
    void Update() override;
    void End() override;
    void ProcessInput(InputState& source) override;
    void ProcessAttacked(CharacterAttack* attack) override;
    void ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;

    const eng::Vec3& pushVector() const { return _pushVector; }
    float speed() const { return _speed; }
    bool goingToDie() const { return _goingToDie; }

    bool ignorable = true;  // a variant may keep a fallen character targetable
    DamagerHitType hitType = DamagerHitType::STANDARD;
    bool fromChargedAttack = false;
    bool clampPushOnNavMesh = false;

protected:
    eng::Vec3 _pushVector{0, 0, 0};
    float _speed = 3.0f;
    bool _attackable = false;
    bool _goingToDie = false;
};

}  // namespace zot
