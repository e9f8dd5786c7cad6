// The agile hero lifting a stunned enemy: he backs up to the spot beside it, turns it over first when it
// lies in a pose that needs it, then heaves it up; with insta-kills on he follows with a slap.
#pragma once

#include <cstdint>

#include "engine/core/math/Vector.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterHand.h"
#include "game/characters/CharacterState.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterState_PICKUP : public CharacterState {
public:
    enum class STATE : std::int32_t { MOVE_TO_POINT = 0, PICKUP = 1, TURNUP = 2 };
    // How far beside the enemy he stands to lift it.
    static constexpr float LIFT_DISTANCE = 1.8f;
    // Seconds of walking toward the lift spot without getting nearer (a wall, the camera's edge) after
    // which he gives the lift up.
    static constexpr float GIVE_UP_AFTER = 0.5f;

    eng::Ref<Character> _picked;
    CharacterHand* _pickerHand = nullptr;
    STATE _state = STATE::MOVE_TO_POINT;
    eng::Vec3 _directionVsEnemy{0, 0, 0};
    bool _mustTurn = false;
    bool _mustFlip = false;
    bool _attackInsteadOfBackToIdle = false;
    CharacterAttack::GROUP _attackInsteadOfBackToIdleGroup = CharacterAttack::GROUP::COMBO0;
    float _nearest = -1.0f;  // the nearest he has come to the lift spot; below 0 before the walk
    float _stuckFor = 0.0f;  // seconds since he last got nearer

    void SetPicked(Character* picked, CharacterHand* hand);
    // Where he stands for the lift.
    eng::Vec3 LiftPoint() const;

    void Begin() override;
    void Update() override;
    void End() override;
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }

    void Flip();
    void GrabUp();
    void BackToIdle();
};

}  // namespace zot
