// A door a hero strikes open into the enemies behind it. A hit from the door's side plays its animations
// and sends the door's own trigger volume along a direction; every enemy the volume meets during the swing
// takes an environmental hit, once per reeling. The volume holds still a moment and snaps back. Heroes and
// allies are never hit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/GameElements.h"
#include "game/items/base/IStruckDevice.h"

namespace eng {
class Collider;
class SpriteAnimator;
}  // namespace eng

namespace zot {

// The side rule of the props that strike back when hit (the hitting door, the invisible fist), whose
// direction enums share their values: 0 only pushes towards +x, 1 only towards -x, 2 any push.
template <class Direction>
bool AcceptsHitFrom(Direction dir, const eng::Vec3& pushVector) {
    switch (static_cast<int>(dir)) {
        case 0: return pushVector.x > 0.0f;
        case 1: return pushVector.x < 0.0f;
        default: return true;
    }
}

// ... and the side of the prop its striker stands on: a push towards +x comes from its left (-1).
template <class Direction>
float SideOf(Direction dir) {
    switch (static_cast<int>(dir)) {
        case 0: return -1.0f;
        case 1: return 1.0f;
        default: return 0.0f;
    }
}

class DamagerDoor : public eng::Component,
                    public IDamageableItem,
                    public IGameElement,
                    public IDamagerItem,
                    public IStruckDevice {
public:
    enum class ActivationHitDirection : std::int32_t { LEFTtoRIGHT = 0, RIGHTtoLEFT = 1, BOTH = 2 };

    ActivationHitDirection ActivationHitDir = ActivationHitDirection::LEFTtoRIGHT;
    float damage = 5.0f;               // dealt to each enemy hit
    float force = 3.0f;                // length of the push each enemy gets
    float moveDuration = 0.8f;         // seconds of the swing
    float holdStill = 0.2f;            // seconds the volume waits at the swing's end
    eng::Vec3 moveDirection{1, 0, 0};  // the swing's end from the start; also the push's direction
    eng::Vec3 startPos;
    std::string startsound, endSound, hitSound;  // event paths; empty: silent
    std::vector<eng::Ref<eng::SpriteAnimator>> animators;
    bool _hitting = false;
    bool _swung = false;  // it has swung once
    eng::RoutineHandle _hitCR{};
    eng::Tween _moveTW;

    // A strike: the incoming damage and striker do not matter, only the push's side.
    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    eng::Vec3 GetPosition() override;
    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}

    // Struck from the side its swing goes away from, and done once it has swung.
    eng::Vec3 StruckBody() const override;
    float StruckFromSide() const override { return SideOf(ActivationHitDir); }
    bool StruckAnswered() const override { return _swung; }

    void Start() override;
    void OnTriggerEnter(eng::Collider* other) override { HitRule(other); }
    void OnTriggerStay(eng::Collider* other) override { HitRule(other); }

private:
    void HitRule(eng::Collider* other);
    eng::Routine Swing();
    eng::Ref<eng::Component> _hitHost;  // the component running _hitCR
};

}  // namespace zot
