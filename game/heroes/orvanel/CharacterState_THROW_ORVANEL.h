// The agile hero's throw. An enemy right in front, face to face and able to take the hold, makes it a toss
// straight up (his slap on that enemy follows); otherwise a forward throw, which a person may hold to aim
// with a guide before letting go. One throw-type object per throw.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/states/CharacterState_THROW.h"

namespace eng {
class GameObject;
}

namespace zot {

class HUDThrowAim;

class CharacterState_THROW_ORVANEL : public CharacterState_THROW {
public:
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
        eng::Ref<HUDThrowAim> _hud;  // the aiming guide while the throw is held
        float _prechargeTime = 0.0f;

        void Begin(CharacterState_THROW_ORVANEL* parentState) override;
        void Update() override;
        void End() override;
        void Throw();
        bool ButtonReleased() const;

    private:
        void MakeGuide();
        void DestroyGuide();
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
