// Climbing onto or along a climbable element. The height from the take-off point to the element's top
// picks the procedure: above 4 units the fighter jumps up and hangs (ClimbTypeH, in its own file); lower
// elements are climbed onto (box climb) or, when they cannot be climbed up, hopped at floor height.
// Every procedure goes back to idle, and gives up after a second of not reaching its take-off point.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"
#include "game/items/devices/JumpableElement.h"

namespace zot {

class Character;

class CharacterState_CLIMB : public CharacterState {
public:
    // Above this the element is hung from rather than climbed onto.
    static constexpr float HANGING_HEIGHT = 4.0f;
    static constexpr float MAX_APPROACH_TIME = 1.0f;

    class ClimbType {
    public:
        enum class State : std::int32_t {
            MOVE_TO_JUMP_POINT = 0,
            JUMP_BEGIN = 1,
            JUMP_LOOP = 2,
            SWING_JUMP_CLIMB = 3,
            SWING_JUMP_FALL = 4,
            JUMP_CLIMB = 5,
            STAND_UP = 6,
            JUMP_ABORT = 7,
            FALL_RIGHT = 8,
            FALLING_RIGHT = 9,
            JUMP_WALL_PRELOOP = 10,
            JUMP_WALL_LOOP = 11,
            JUMP_WALL_OUTRO = 12,
            JUMP_WALL_FROM_SWING = 13,
        };
        virtual ~ClimbType() = default;
        virtual void End() {}
        virtual void Update() {}
        void Begin(CharacterState_CLIMB* parentState) { _parentState = parentState; }
        // Back to idle, with the hint probe back under the character.
        void Exit();
        State state() const { return _state; }

    protected:
        Character* character() const;
        bool JumpPlaying() const;
        void PutOn(const eng::Vec3& p) const;

        CharacterState_CLIMB* _parentState = nullptr;
        State _state = State::MOVE_TO_JUMP_POINT;
        float _time = 0.0f;
    };
    // Walk to the foot, jump up, stand up on top.
    class ClimbTypeL : public ClimbType {
    public:
        void Update() override;
    };
    // Walk to the foot, hop to the roof point at floor height, stand up.
    class ClimbTypeOlioCuore : public ClimbType {
    public:
        void Update() override;
    };
    class ClimbTypeH;

    void Begin() override;
    void Update() override;
    void End() override;
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}
    float FilterAttackDamage(CharacterAttack* attack, float damage) override;

    void SetClimbable(ClimbableElement* element);
    eng::Vec3 SetupClimbablePoints(ClimbableElement* element);
    ClimbType* climb() const { return _climb.get(); }

    eng::Ref<ClimbableElement> _climbableElement;
    eng::Vec3 _climbFloorPoint;
    eng::Vec3 _climbRoofPoint;
    bool _climbUp = false;
    float _originalClimbambleY = 0.0f;

protected:
    std::unique_ptr<ClimbType> _climb;
};

}  // namespace zot
