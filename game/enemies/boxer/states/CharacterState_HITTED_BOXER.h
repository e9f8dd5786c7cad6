// The boxer's hit reactions: a high or low flinch, the hammer-fist reel and the slowing sway of a slap
// series; a thrown body or a slide floors him. No stun roll and no return to idle before the clip ends.
#pragma once

#include <memory>
#include <string>

#include "game/combat/states/CharacterState_HITTED.h"

namespace zot {

class CharacterState_HITTED_BOXER : public CharacterState_HITTED {
public:
    class HitType {
    public:
        virtual ~HitType() = default;
        virtual void Begin(CharacterState_HITTED_BOXER* parentState) { _parentState = parentState; }
        virtual void Update();

    protected:
        CharacterState_HITTED_BOXER* _parentState = nullptr;
    };
    // The simple reactions play their clip and stand when it ends.
    class HitClip : public HitType {
    public:
        explicit HitClip(const char* clip) : _clip(clip) {}
        void Begin(CharacterState_HITTED_BOXER* p) override;
        const char* clip() const { return _clip; }

    private:
        const char* _clip;
    };
    class HitSimpleUp : public HitClip {
    public:
        HitSimpleUp() : HitClip("hit_high") {}
    };
    class HitSimpleDown : public HitClip {
    public:
        HitSimpleDown() : HitClip("hit_low") {}
    };
    class HitHammer : public HitClip {
    public:
        HitHammer() : HitClip("hit_hammerfist") {}
    };
    class HitPungiball : public HitType {
    public:
        explicit HitPungiball(CharacterAttack* attack) : _attack(attack) {}
        void Begin(CharacterState_HITTED_BOXER* p) override;
        void Update() override;
        eng::Ref<CharacterAttack> _attack;
        float _hitTime = 0.0f;
        float _hitTimeMax = 6.0f;
    };

    std::string defaultHitAnimationName = "hit_high";

    using CharacterState_HITTED::Initialize;
    void Begin() override { CharacterState_HITTED::Begin(); }
    void Initialize(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;
    void SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea* area) override;
    void Update() override { UpdateWithHitType(); }
    void UpdatePushVector() override { CharacterState_HITTED::UpdatePushVector(); }

    HitType* currentHit() const { return _currentHit.get(); }

private:
    bool LeaveHit() override;
    void UpdateHitType() override {
        if (_currentHit) _currentHit->Update();
    }
    std::unique_ptr<HitType> _currentHit;
};

}  // namespace zot
