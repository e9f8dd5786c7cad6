// The ring brawler's hit reactions: a high or low flinch, the daze after his own charge was stopped, and
// the slowing sway of a slap series. A blow that empties his health stuns him rather than killing him.
#pragma once

#include <memory>
#include <string>

#include "game/combat/states/CharacterState_HITTED.h"

namespace zot {

// Holds one HitType at a time, which carries the running reaction: Begin starts its clip and
// Update decides when it is over. SelectAnimation and Initialize replace the object, and
// UpdateHitType forwards the frame's step to it. The blow that chose it is kept in _attackHit.
class CharacterState_HITTED_CADDORO : public CharacterState_HITTED {
public:
    class HitType {
    public:
        virtual ~HitType() = default;
        // Overrides must call this first, since ClipStopped and the updates use _parentState
        // without checking it.
        virtual void Begin(CharacterState_HITTED_CADDORO* parentState) { _parentState = parentState; }
        virtual void Update() {}

    protected:
        bool ClipStopped() const { return _parentState->HitClipStopped(); }
        CharacterState_HITTED_CADDORO* _parentState = nullptr;
    };
    class HitSimple : public HitType {
    public:
        void Begin(CharacterState_HITTED_CADDORO* p) override;
        void Update() override;
    };
    // Differs only in its clip; the return to idle once the clip stops is inherited.
    class HitSimpleDown : public HitSimple {
    public:
        void Begin(CharacterState_HITTED_CADDORO* p) override;
    };
    class HitRunStunned : public HitType {
    public:
        void Begin(CharacterState_HITTED_CADDORO* p) override;
        void Update() override;
        float _time = 0.0f;
    };
    class HitPungiball : public HitType {
    public:
        explicit HitPungiball(CharacterAttack* attack) : _attack(attack) {}
        void Begin(CharacterState_HITTED_CADDORO* p) override;
        void Update() override;
        eng::Ref<CharacterAttack> _attack;
        float _hitTime = 0.0f;
        // Seconds of swaying after a slap before he goes idle.
        float _hitTimeMax = 6.0f;
    };

    static constexpr const char* GRUNT = "event:/ENEMIES/GENERAL GUYS/GRUNT/EnemyGrunt";

    std::string defaultHitAnimationName = "hitHigh";

    using CharacterState_HITTED::Initialize;
    void Initialize(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;
    void SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea* area) override;
    void Update() override { UpdateWithHitType(); }
    void End() override { CharacterState_HITTED::End(); }
    void UpdatePushVector() override { CharacterState_HITTED::UpdatePushVector(); }

    HitType* currentHit() const { return _currentHit.get(); }
    CharacterAttack* attack() const { return _attackHit.Get(); }

private:
    void Stun();
    bool LeaveHit() override;
    void UpdateHitType() override {
        // There is no reaction to step until a first hit has chosen one.
        if (_currentHit) _currentHit->Update();
    }
    // Owned here; assigning a new reaction destroys the previous one with its timers.
    std::unique_ptr<HitType> _currentHit;
    eng::Ref<CharacterAttack> _attackHit;
};

}  // namespace zot
