// A prop that strikes back: punched from the side it accepts, it plays its sound and clips and an unseen
// trigger sweeps from its start to its end offset, landing a heavy hit on every character but the two
// heroes that it passes. Then it goes back to rest, ready for the next punch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/items/base/GameElements.h"

namespace eng {
class BoxCollider;
class Collider;
class RigidBody;
class SpriteAnimator;
}  // namespace eng

namespace zot {

class InvisibleFist : public eng::Component, public IDamageableItem, public IGameElement, public IDamagerItem {
public:
    enum class ActivationHitDirection : std::int32_t { LEFTtoRIGHT = 0, RIGHTtoLEFT = 1, BOTH = 2 };
    static constexpr float kSweepTime = 0.8f;
    static constexpr float kReturnTime = 0.9f;

    ActivationHitDirection ActivationHitDir = ActivationHitDirection::LEFTtoRIGHT;
    float damage = 5.0f;
    float force = 3.0f;
    eng::Vec3 startPos{1, 0, 0};  // offsets from the rest position
    eng::Vec3 endPos{-1, 0, 0};
    eng::Ref<eng::RigidBody> rigidbody;
    eng::Ref<eng::BoxCollider> collider;
    std::string sound;  // event paths; empty: silent
    std::string endSound;
    std::string hitSound;
    std::vector<eng::Ref<eng::SpriteAnimator>> animators;
    eng::RoutineHandle hitCR;
    bool _hitting = false;

    void Start() override;
    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    eng::Vec3 GetPosition() override;
    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character* /*target*/, float /*damage*/) override {}
    void OnTriggerEnter(eng::Collider* other) override;

    // Whether a punch pushing this way sets it off.
    bool Accepts(const eng::Vec3& pushVector) const;
    // The push given to the characters it passes.
    eng::Vec3 HitPush() const;

private:
    eng::Routine Sweep(eng::Ref<InvisibleFist> self);
};

}  // namespace zot
