// The alien's variants of the standard states, tied to its moods: who may attack and when, the idle,
// walk and hit clips of each mood, how blows and thrown items are filtered, and a stun that becomes a
// rage instead of a fall.
#pragma once

#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"

namespace zot {

class CharacterStats_ALIEN;

class CharacterState_ATTACK_ALIEN : public CharacterState_ATTACK0 {
public:
    void Begin() override;
    void End() override;
    float FilterAttackDamage(CharacterAttack* attack, float damage) override;
    float FilterHitDamage(IDamagerItem*, DamagerHitType) override { return 0.0f; }
    // A power runs: the shield is up and parries everything.
    bool PowerRunning() const;
};

class CharacterState_DEAD_ALIEN : public CharacterState_DEAD {
public:
    static constexpr float EXTRA_BEFORE_FLASH = 0.666f;
    void Begin() override;
    void PlayAnimation() override;
};

class CharacterState_HITTED_ALIEN : public CharacterState_HITTED {
public:
    bool _goMad = false;
    float _goMadTime = 0.0f;

    void Initialize(CharacterAttack* attack, CharacterAttack::AttackArea* area) override;
    void Initialize(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;
    void Begin() override;
    void Update() override;
};

class CharacterState_IDLE_ALIEN : public CharacterState_IDLE {
public:
    void Begin() override;
    float FilterAttackDamage(CharacterAttack* attack, float damage) override;
    float FilterHitDamage(IDamagerItem*, DamagerHitType) override { return 0.0f; }
    bool ListenAttackInputs() override;
};

class CharacterState_STUNNED_ALIEN : public CharacterState_STUNNED {
public:
    bool _changed = false;
    eng::Vec3 _hitDirection{0, -1, 0};

    bool ignorableState() const override { return false; }
    void AddPushForce(const eng::Vec3& pushVector, float) override { _hitDirection = pushVector; }
    void Begin() override;
    void Update() override;
};

class CharacterState_STUNNED_ALIEN_BOSS : public CharacterState_STUNNED_ALIEN {
public:
    CharacterState_STUNNED* GoingToDie() override;
};

class CharacterState_WALK_ALIEN : public CharacterState_WALK {
public:
    void ChooseAnimation();
    void Begin() override;
    void End() override;
    void SyncAnim();
    void LateUpdate() override;
    void ChangeWalkAnimationDirection(float direction, bool force) override;
    float FilterAttackDamage(CharacterAttack* attack, float damage) override;
    float FilterHitDamage(IDamagerItem*, DamagerHitType) override { return 0.0f; }
    bool ListenAttackInputs() override;
};

}  // namespace zot
