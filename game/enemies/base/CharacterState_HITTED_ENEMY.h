// The hit state of ordinary enemies. The look of a hit is a small strategy object (the hit type) picked
// from what hit the enemy; whether the enemy goes down is decided once, when the blow lands, and carried
// out on the next frame. The state stays until its hit type ends it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Vector.h"
#include "game/combat/states/CharacterState_HITTED.h"

namespace zot {

class CharacterState_HITTED_ENEMY : public CharacterState_HITTED {
public:
    class HitType {
    public:
        virtual ~HitType() = default;
        virtual void Begin(CharacterState_HITTED_ENEMY* parentState) { _parentState = parentState; }
        virtual void Update() {}

    protected:
        // The parent's helpers, so every hit type talks to the character the same way.
        Character* character() const;
        void Play(const std::string& clip, float fps);
        bool ClipStopped() const;
        void BackToIdle();
        void DriftAlongPush(float dt);

        CharacterState_HITTED_ENEMY* _parentState = nullptr;
    };

    class HitType3Times : public HitType {
    public:
        enum class STATE { INTRO = 0, LOOP = 1, OUTRO = 2 };
        void Begin(CharacterState_HITTED_ENEMY* parentState) override {
            HitType::Begin(parentState);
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
        STATE state() const { return _state; }

    protected:
        STATE _state = STATE::INTRO;
        float _time = 0.0f;
    };

    class HitSimple : public HitType {
    public:
        void Begin(CharacterState_HITTED_ENEMY* p) override;
        void Update() override;
    };
    class HitParry : public HitSimple {
    public:
        void Begin(CharacterState_HITTED_ENEMY* p) override;
    };
    class HitFallAndStandup : public HitSimple {
    public:
        void Begin(CharacterState_HITTED_ENEMY* p) override;
    };

    class HitPush : public HitType {
    public:
        static constexpr float BASE_SPEED = 20.666f;
        explicit HitPush(float speedMul) : pushSpeed(BASE_SPEED * speedMul) {}
        void Begin(CharacterState_HITTED_ENEMY* p) override;
        void Update() override;
        float pushSpeed;

    protected:
        bool _stop = false;
        eng::Vec3 _hitPushVector{0, 0, 0};
    };

    class HitPushWithTarget : public HitType {
    public:
        using EVENT = std::function<void()>;
        explicit HitPushWithTarget(const eng::Vec3& target) : _target(target) {}
        void Begin(CharacterState_HITTED_ENEMY* p) override;
        void Update() override;
        void AddOnEnd(EVENT handler) { OnEnd.push_back(std::move(handler)); }
        std::vector<EVENT> OnEnd;

    protected:
        bool _stop = false;
        eng::Vec3 _target;
    };

    // Intro, a loop of a few seconds, outro: the reeling hits.
    class Hit90 : public HitType3Times {
    public:
        void Begin(CharacterState_HITTED_ENEMY* p) override;
        void Intro() override;
        void Loop() override;
        void Outro() override;
        float loopTime() const { return _loopTime; }

    protected:
        virtual const char* loopClip() const { return "hit90_loop"; }
        virtual const char* outroClip() const { return "hit90_outro"; }
        float _loopTime = 0.0f;
    };
    class HitDouble : public Hit90 {
    public:
        void Begin(CharacterState_HITTED_ENEMY* p) override;

    protected:
        const char* loopClip() const override { return "hitDouble_loop"; }
        const char* outroClip() const override { return "hitDouble_outro"; }
    };
    class HitDoublePants : public HitDouble {
    public:
        void Begin(CharacterState_HITTED_ENEMY* p) override;

    protected:
        const char* outroClip() const override { return "pants_down"; }
    };

    class HitPungiball : public HitType {
    public:
        explicit HitPungiball(CharacterAttack* attack) : _attack(attack) {}
        void Begin(CharacterState_HITTED_ENEMY* p) override;
        void Update() override;
        // The replay rate after `hitTime` seconds: each whole second left slows it by 4 fps.
        static float ReplayFps(float hitTime, float hitTimeMax);

    protected:
        eng::Ref<CharacterAttack> _attack;
        float _hitTime = 0.0f;
        float _hitTimeMax = 6.0f;
    };

    class HitStepOn : public HitType {
    public:
        void Begin(CharacterState_HITTED_ENEMY* p) override;
        void Update() override;

    protected:
        virtual const char* clip() const { return "hit_step_on"; }
        float _time = 0.0f;
    };
    class HitHand : public HitStepOn {
    protected:
        const char* clip() const override { return "hit_hand"; }
    };

    // Hit types driven by a hero's holding attack, which owns the timing.
    class HitAutoFist : public HitType3Times {
    public:
        explicit HitAutoFist(CharacterAttack* attack) : _attack(attack) {}
        void Begin(CharacterState_HITTED_ENEMY* p) override;
        void Intro() override;
        void Loop() override;

    protected:
        eng::Ref<CharacterAttack> _attack;
    };
    class HitDisarm : public HitType3Times {
    public:
        explicit HitDisarm(CharacterAttack* attack) : _attack(attack) {}
        void Begin(CharacterState_HITTED_ENEMY* p) override;
        void Intro() override;
        void Loop() override;
        void Outro() override;

    protected:
        eng::Ref<CharacterAttack> _attack;
    };
    class HitBlockedFist : public HitType3Times {
    public:
        explicit HitBlockedFist(CharacterAttack* attack) : _attack(attack) {}
        void Begin(CharacterState_HITTED_ENEMY* p) override;
        void Intro() override;
        void Loop() override;
        void Outro() override;

    protected:
        eng::Ref<CharacterAttack> _attack;
    };
    class HitBatman : public HitType {
    public:
        explicit HitBatman(CharacterAttack* attack) : _attack(attack) {}
        void Begin(CharacterState_HITTED_ENEMY* p) override;
        void Update() override;

    protected:
        eng::Ref<CharacterAttack> _attack;
        float _hitTime = 0.0f;
    };
    class HitDoubleFist : public HitType {
    public:
        explicit HitDoubleFist(CharacterAttack* attack) : _attack(attack) {}
        void Begin(CharacterState_HITTED_ENEMY* p) override;
        void Update() override;

    protected:
        eng::Ref<CharacterAttack> _attack;
        float _hitTime = 0.0f;
    };

    static constexpr const char* GRUNT = "event:/Characters/Enemies/EnemieBase/Grunts/EnemyGrunt";

    std::string defaultHitAnimationName = "hit";

    void Initialize(CharacterAttack* attack, CharacterAttack::AttackArea* area) override;
    void Initialize(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;
    void SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea* area) override;
    void UpdatePushVector() override;
    virtual void CheckStun();
    virtual void SelectAnimationByAttack(CharacterAttack* attack);
    void Die() override;

    void Update() override { UpdateWithHitType(); }
    void ProcessAttacked(CharacterAttack* attack) override;
    void ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;

    void SetStepOn();
    HitPushWithTarget* SetPushWithTarget(const eng::Vec3& targetPosition);

    HitType* currentHit() const { return _currentHit.get(); }
    CharacterAttack* attack() const { return _enemyAttack.Get(); }
    bool goingToStunned() const { return _goingToStunned; }
    bool isFromEnviroment() const { return _isFromEnviroment; }
    // The parent's push, read and written by the hit types.
    eng::Vec3& push() { return _pushVector; }

    // "is a" by class name, so attacks of any subsystem can be told apart without their headers.
    static bool IsA(const eng::Reflected* obj, const char* className);

protected:
    void SetHit(std::unique_ptr<HitType> hit) { _currentHit = std::move(hit); }
    void FaceAttacker(CharacterAttack* attack);
    // A shove throws the enemy along the shover's facing and up, whatever the area said.
    void PushForceHardcodedExceptions();
    // Death at no health, or the stun decided when the blow landed.
    bool LeaveHit() override;
    void UpdateHitType() override {
        if (_currentHit) _currentHit->Update();
    }

    std::unique_ptr<HitType> _currentHit;
    eng::Ref<CharacterAttack> _enemyAttack;
    bool _goingToStunned = false;
    bool _isFromEnviroment = false;
};

}  // namespace zot
