// A prop that strikes back along a fixed path when a hero hits it from its side: a sound, its sprite
// animations, and its invisible trigger sweeping from a start to an end offset, giving a heavy hit to
// every character but the two heroes on its way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameElements.h"
#include "game/items/base/IStruckDevice.h"

namespace eng {
class BoxCollider;
class Collider;
class RigidBody;
class SpriteAnimator;
}  // namespace eng

namespace zot {

class InvisibleFist : public eng::Component,
                      public IDamageableItem,
                      public IGameElement,
                      public IDamagerItem,
                      public IStruckDevice {
public:
    enum class ActivationHitDirection : std::int32_t { LEFTtoRIGHT = 0, RIGHTtoLEFT = 1, BOTH = 2 };
    static constexpr float SWEEP_TIME = 0.8f;
    static constexpr float BACK_AFTER = 0.9f;  // pause-aware seconds until it is back at rest

    ActivationHitDirection ActivationHitDir = ActivationHitDirection::LEFTtoRIGHT;
    float damage = 5.0f;
    float force = 3.0f;
    eng::Vec3 startPos{1, 0, 0};  // offsets from where it rests
    eng::Vec3 endPos{-1, 0, 0};
    eng::Ref<eng::RigidBody> rigidbody;
    eng::Ref<eng::BoxCollider> collider;
    std::string sound, endSound, hitSound;  // event paths; empty: silent
    std::vector<eng::Ref<eng::SpriteAnimator>> animators;
    eng::RoutineHandle hitCR{};
    bool _hitting = false;
    bool _swept = false;  // it has swept once

    // A blow from the accepted side sets it off; its damage and striker do not matter.
    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    eng::Vec3 GetPosition() override;
    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}

    // Struck from the side it sweeps back to, and done once it has swept.
    eng::Vec3 StruckBody() const override;
    float StruckFromSide() const override;
    bool StruckAnswered() const override { return _swept; }

    void Awake() override;
    void OnTriggerEnter(eng::Collider* other) override;

private:
    eng::Routine Sweep();
    eng::Ref<eng::Component> _hitHost;  // the component running hitCR
};

}  // namespace zot
