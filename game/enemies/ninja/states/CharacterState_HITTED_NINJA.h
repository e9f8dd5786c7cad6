// The ninja's hit reactions. It never staggers: every blow makes it flip away along x, a hero's blocked
// fist holds it frozen (and nothing else reaches it meanwhile), and at no health left the hit becomes a
// fatal stun.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/combat/states/CharacterState_HITTED.h"

namespace zot {

class CharacterAttack_BLOCKED_FIST;

// Owns one HitType at a time and lets it drive the reaction: Update goes to UpdateWithHitType, and
// UpdateHitType forwards to the current hit.
class CharacterState_HITTED_NINJA : public CharacterState_HITTED {
public:
    static constexpr const char* GRUNT = "event:/ENEMIES/GENERAL GUYS/GRUNT/EnemyGrunt";

    class HitType {
    public:
        virtual ~HitType() = default;
        // Keeps a plain pointer back to the state, which owns the hit; an override that neither
        // calls this nor sets _parentState leaves it null.
        virtual void Begin(CharacterState_HITTED_NINJA* parentState) { _parentState = parentState; }
        virtual void Update() {}
        virtual void End() {}

    protected:
        CharacterState_HITTED_NINJA* _parentState = nullptr;
    };
    class HitFlip : public HitType {
    public:
        float pushSpeed = 20.0f;
        void Begin(CharacterState_HITTED_NINJA* parentState) override;
        void Update() override;
    };
    class HitBlockedFist : public HitType {
    public:
        explicit HitBlockedFist(CharacterAttack_BLOCKED_FIST* attack);
        eng::Ref<CharacterAttack_BLOCKED_FIST> _attack;
        void Begin(CharacterState_HITTED_NINJA* parentState) override;
        void Update() override;
    };

    using CharacterState_HITTED::Initialize;
    void Initialize(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;
    void SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea* area) override;
    // Overridden as empty, so a call through the base adds no push of its own to the flip.
    void UpdatePushVector() override {}
    void Update() override { UpdateWithHitType(); }
    void End() override;
    void ProcessAttacked(CharacterAttack* attack) override;
    void ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;

    HitType* currentHit() const { return _currentHit.get(); }
    bool isBlocked() const { return _isBlocked; }

private:
    void StartHit(std::unique_ptr<HitType> hit);
    // A dynamic_cast on a null pointer gives null, so having no current hit counts as not held.
    bool Held() const { return dynamic_cast<HitBlockedFist*>(_currentHit.get()) != nullptr; }
    bool LeaveHit() override;
    void UpdateHitType() override {
        if (_currentHit) _currentHit->Update();
    }

    // Replacing this destroys the previous hit, so a pointer got from currentHit() must not be
    // kept across a new hit, and a hit that has just replaced itself must not touch its members.
    std::unique_ptr<HitType> _currentHit;
    bool _isBlocked = false;
};

}  // namespace zot
