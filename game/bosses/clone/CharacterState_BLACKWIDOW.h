// The black widow's own states: her idle (which is also where a full load of balloons lifts her), the
// cherry bomb she throws when her AI presses grab, the flight that carries her out of the fight, the
// hold of a countering hero, and the pre-counter stance that ties the heavy hero's bunch to her.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/enemies/base/CharacterState_IDLE_ENEMY.h"
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"

namespace zot {

class CharacterStats_BLACKWIDOW;

class CharacterState_IDLE_BLACKWIDOW : public CharacterState_IDLE_ENEMY {
public:
    static constexpr float FIGHT_ADRENALINE = 0.1f;

    void PlayIdleAnimation() override;
    void Begin() override;
    void Update() override;

private:
    eng::Ref<CharacterStats_BLACKWIDOW> _blackWidowStats;
};

class CharacterState_THROW_BLACKWIDOW : public CharacterState {
public:
    static constexpr float LEAD = 6.0f;          // how far ahead of a moving hero she aims
    static constexpr float MIN_DISTANCE = 3.0f;  // closer than this she throws nothing

    Character* GetRandomPlayerTarget();
    void Begin() override;
    void Update() override;

    const eng::Vec3& targetPosition() const { return _targetPosition; }

private:
    eng::Vec3 _targetPosition{0, 0, 0};
};

// Up and away: nothing reaches her any more and no other state may follow.
class CharacterState_FLY_BACKWIDOW : public CharacterState {
public:
    static constexpr float TOP = 18.0f;
    static constexpr float RISE_SPEED = 2.0f;

    bool stopped = false;  // she has reached the top

    void Begin() override;
    void Update() override;
    void ProcessInput(InputState&) override {}
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}
};

class CharacterState_BLOCK_BLACKWIDOW_PREATTACKBACK : public CharacterState_BLOCK_ENEMY_PREATTACKBACK {
public:
    void End() override;
};

// Her hit state keeps the enemy hit state's strategies for the counter's hold; any other blow only pushes
// her, with no hit clip and no knock-down.
class CharacterState_HITTED_BLACKWIDOW : public CharacterState_HITTED_ENEMY {
public:
    // Held by a hero's counter: the counter's own course sets the pace of her reaction.
    class HitBlockedFist_WIDOW : public HitType3Times {
    public:
        explicit HitBlockedFist_WIDOW(CharacterAttack* attack) : _attack(attack) {}
        void Begin(CharacterState_HITTED_ENEMY* parentState) override;
        void Intro() override;
        void Loop() override;
        void Outro() override;

    private:
        eng::Ref<CharacterAttack> _attack;  // the hero's counter
    };

    void Initialize(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;
    void SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea* area) override;
    void Update() override;
    void ProcessAttacked(CharacterAttack* attack) override;
    void ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;

private:
    bool HeldByACounter() const;
};

}  // namespace zot
