// The agile hero's throw. An enemy right in front, face to face and able to take the hold, makes it a toss
// straight up (his slap on that enemy follows); otherwise a forward throw, which a person may hold to aim
// with a guide before letting go. One throw-type object per throw.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math/Vector.h"
#include "game/characters/states/CharacterState_THROW.h"

namespace eng {
class GameObject;
}

namespace zot {

class CharacterState_THROW_ORVANEL : public CharacterState_THROW {
public:
    // Where an aimed throw goes: from the hero towards a point, following an enemy it keeps. Its looks, when
    // the "Hud/HUDThrowAim" template is there, are an object of their own that goes with it.
    class AimGuide {
    public:
        ~AimGuide();
        void SetCharacter(Character* c) { _character = c; }
        void SetTarget(const eng::Vec3& worldTarget) { _target = worldTarget; }
        void KeepTargetEnemy(Character* enemy) { _enemy = enemy; }
        void Update();
        eng::Vec3 startTarget() const;
        eng::Vec3 endTarget() const { return _target; }
        eng::Vec3 worldTarget() const { return _target; }
        eng::Vec3 worldVector() const;
        Character* targetEnemy() const { return _enemy.Get(); }
        eng::Ref<eng::GameObject> looks;

    private:
        eng::Ref<Character> _character;
        eng::Ref<Character> _enemy;
        eng::Vec3 _target{0, 0, 0};
    };

    class ThrowType {
    public:
        virtual ~ThrowType() = default;
        virtual void Begin(CharacterState_THROW_ORVANEL* parentState) { _parentState = parentState; }
        virtual void Update() {}
        virtual void End() {}
        CharacterState_THROW_ORVANEL* _parentState = nullptr;

    protected:
        Character* hero() const;
        void Play(const char* clip, float fps);
        bool ClipEnded() const;
        bool HasEvent(const char* name) const;
        // "push" with only the left hand full, else "throw".
        void PlayThrowClip();
    };

    class VerticalType : public ThrowType {
    public:
        explicit VerticalType(eng::Object* other);
        eng::Ref<Character> _otherCharacter;
        void Begin(CharacterState_THROW_ORVANEL* parentState) override;
        void Update() override;
    };

    class HorizontalType : public ThrowType {
    public:
        void Begin(CharacterState_THROW_ORVANEL* parentState) override;
        void Update() override;
    };

    class HorizontalType_WithCharge : public ThrowType {
    public:
        enum class STATE : std::int32_t { PRECHARGE = 0, CHARGE = 1, THROW = 2 };
        // A tap shorter than this throws without a guide.
        static constexpr float PRECHARGE_TIME = 0.2f;
        STATE _state = STATE::PRECHARGE;
        std::unique_ptr<AimGuide> _hud;
        float _prechargeTime = 0.0f;

        void Begin(CharacterState_THROW_ORVANEL* parentState) override;
        void Update() override;
        void End() override;
        void Throw();
        bool ButtonReleased() const;

    private:
        void MakeGuide();
    };

    std::unique_ptr<ThrowType> _currentThrow;

    void Begin() override;
    void Update() override;
    void End() override;
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }
    void BackToIdle();
    void BeginThrowInAirFromAttackState() {}
    ThrowType* currentThrow() const { return _currentThrow.get(); }
};

}  // namespace zot
