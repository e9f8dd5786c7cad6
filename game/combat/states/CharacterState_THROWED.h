// A body thrown by a carrier: it flies as a physics body, knocks down whoever of its own side it meets
// on the way, and once it lands (the body rests, slows down or touches the ground, or after 4 s in the
// air) it is stunned; a fall of more than 6 units kills it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"

namespace eng {
class RigidBody;
class CapsuleCollider;
}  // namespace eng

namespace zot {

class CharacterState_THROWED : public CharacterState {
public:
    enum class STATE : std::int32_t { FLYING = 0, FALLING = 1 };
    static constexpr float MAX_FLY_TIME = 4.0f;
    static constexpr float LANDING_SPEED = 0.2f;
    static constexpr float DEADLY_FALL = 6.0f;
    static constexpr float LAUNCH_OFFSET = 1.8f;  // clear of the thrower before the first step

    virtual void AddPushForce(const eng::Vec3& pushVector);

    void Begin() override;
    void Update() override;
    void End() override;
    void ProcessInput(InputState&) override {}
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;

    eng::RigidBody* rigidBody() const;
    bool flying() const { return _flying; }
    float flyTime() const { return _flyTime; }
    const eng::Vec3& startPosition() const { return _startPosition; }

    eng::Vec3 pushForce;  // the push the throw started with
    int hitCount = 0;

protected:
    void Land();

    eng::Ref<eng::RigidBody> _rigidBody;
    STATE _state = STATE::FLYING;
    bool _flying = false;
    std::vector<eng::Ref<Character>> _hittedCharacters;
    eng::Vec3 _originalPosition{0, 0, 0};
    float _flyTime = 0.0f;
    eng::Ref<eng::CapsuleCollider> _capsuleCollider;
    eng::Vec3 _startPosition{0, 0, 0};
};

}  // namespace zot
