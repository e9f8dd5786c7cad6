// The hit states of the heavy enemies. A blow only makes them flinch (high, low, or the sway of a slap
// series); they go down only when a character is thrown at them, a slide takes their legs, or their
// health runs out. The fat and the muscled one (muscled/CharacterState_HITTED_MUSCLED.h) differ only in the
// low-hit clip.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math/Vector.h"
#include "game/combat/states/CharacterState_HITTED.h"

namespace zot {

// Shared body of both families; each leaf names its own low-hit clip.
class HeavyEnemyHitted : public CharacterState_HITTED {
public:
    class HitType {
    public:
        virtual ~HitType() = default;
        virtual void Begin(HeavyEnemyHitted* parentState) { _parentState = parentState; }
        virtual void Update() {}

    protected:
        void Play(const std::string& clip, float fps);
        bool ClipStopped() const { return _parentState->HitClipStopped(); }
        void BackToIdle();
        HeavyEnemyHitted* _parentState = nullptr;
    };
    // Three phases kept for variants; none of the heavy hits uses it.
    class HitType3Times : public HitType {
    public:
        enum class STATE { INTRO = 0, LOOP = 1, OUTRO = 2 };
        void Begin(HeavyEnemyHitted* p) override {
            HitType::Begin(p);
            _time = 0.0f;
        }
        void Update() override {
            switch (_state) {
                case STATE::INTRO: Intro(); break;
                case STATE::LOOP: Loop(); break;
                case STATE::OUTRO: Outro(); break;
            }
        }
        virtual void Intro() {}
        virtual void Loop() {}
        virtual void Outro() {}

    protected:
        STATE _state = STATE::INTRO;
        float _time = 0.0f;
    };
    class HitSimple : public HitType {
    public:
        void Begin(HeavyEnemyHitted* p) override;
        void Update() override;
    };
    class HitSimpleDown : public HitSimple {
    public:
        void Begin(HeavyEnemyHitted* p) override;
    };
    class HitPungiball : public HitType {
    public:
        explicit HitPungiball(CharacterAttack* attack) : _attack(attack) {}
        void Begin(HeavyEnemyHitted* p) override;
        void Update() override;

    protected:
        eng::Ref<CharacterAttack> _attack;
        float _hitTime = 0.0f;
        float _hitTimeMax = 6.0f;
    };

    static constexpr const char* GRUNT = "event:/ENEMIES/GENERAL GUYS/GRUNT/EnemyGrunt";

    std::string defaultHitAnimationName = "hit_high";  // kept for content; the hit types pick their clips

    using CharacterState_HITTED::Initialize;
    void Initialize(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;
    void SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea* area) override;
    void UpdatePushVector() override;
    void Update() override { UpdateWithHitType(); }

    HitType* currentHit() const { return _currentHit.get(); }
    CharacterAttack* attack() const { return _attackHit.Get(); }

protected:
    virtual const char* lowHitClip() const = 0;
    // The knock-down that a thrown character, a slide or spent health gives; `extraCount` makes such a
    // knock-down count twice.
    void KnockDown(bool extraCount);
    bool LeaveHit() override;
    void UpdateHitType() override {
        if (_currentHit) _currentHit->Update();
    }

    std::unique_ptr<HitType> _currentHit;
    eng::Ref<CharacterAttack> _attackHit;
};

class CharacterState_HITTED_FAT : public HeavyEnemyHitted {
protected:
    const char* lowHitClip() const override { return "hit_low"; }
};

}  // namespace zot
