// A cart on a rail that the heroes push by hitting it. A hit gives it an impulse along the push; it rolls
// without gravity between two x bounds, slowing by drag, stops at the bounds and rebounds from obstacles
// tagged "CartObstacle". Rolling faster than one unit a second into an enemy hits him, harder the faster
// it goes. Its rolling sound follows the speed.
#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/math/Curve.h"
#include "game/core/GameElements.h"
#include "game/items/base/IStruckDevice.h"

namespace eng {
class BoxCollider;
class Collider;
class ParticleSystem;
class RigidBody;
class SpriteAnimator;
class Transform;
}  // namespace eng

namespace zot {

class DamagerCartItem : public eng::Component,
                        public IDamageableItem,
                        public IGameElement,
                        public IDamagerItem,
                        public IStruckDevice {
public:
    float damage = 1.0f;                                  // per unit of speed, times 15
    float forceMultiplier = 1.0f;                         // of a hit's impulse
    float hitReductionMul = 0.5f;                         // velocity kept after running into an enemy
    eng::Ref<eng::Transform> minXposition, maxXposition;  // the rail's ends
    float offsetFromXPos = 0.0f;                          // kept from each end
    bool stopOnHitEnemy = false;
    std::string constraintsSound, hitSound, movingSound;  // event paths; empty: silent
    eng::AudioInstance _eventInstance;
    float maxVolume = 1.0f;  // rolling volume from speed 1 up
    std::string nameSpeedParamater = "speed";
    float speedParamMultiplier = 0.2f;
    eng::Curve volumeCurve;  // rolling volume below speed 1
    eng::Ref<eng::SpriteAnimator> animator;
    float speed = 0.0f;  // measured in the last update; 0 after a stop, kept while it creeps
    float drag = 1.0f;
    eng::Ref<eng::RigidBody> rigidbody;
    eng::Ref<eng::BoxCollider> collider;
    std::string animIdle = "weightcart_idle";
    std::string animHit = "weightcart_hit";
    std::string animLeft = "weightcart_moveleft";    // pushed towards +x
    std::string animRight = "weightcart_moveright";  // pushed towards -x
    eng::Ref<eng::ParticleSystem> particle;
    eng::SceneEvent<> OnMove;
    bool _isBouncing = false;
    bool _rolled = false;  // it has rolled faster than a walk once

    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    float GetDamageValue() override;
    eng::Vec3 GetPosition() override;
    void OnMakeDamage(Character*, float) override {}
    // Struck from the side of the rail's nearer end, so that it rolls the longer way; done once it rolled.
    eng::Vec3 StruckBody() const override;
    float StruckFromSide() const override;
    bool StruckAnswered() const override { return _rolled; }
    void Stop();
    void StopAndBounce();
    // True when a move by `step` (per second) this frame would leave the rail: the cart is put at the end.
    bool CheckOutsideBounds(const eng::Vec3& step);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;

private:
    void ApplyConstraints();
    void PlayClip(const std::string& clip);
    float MinX() const;
    float MaxX() const;
};

}  // namespace zot
