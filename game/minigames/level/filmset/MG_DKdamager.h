// A damager rolling down the climbing course: straight on at a steady speed, pictured rolling (mirrored
// by its heading) or falling (heading straight down); it hurts the hero it touches (a climbing hero
// loses health without a hit reaction) and bursts on touching a hero or being hit. One that leaves the
// course without touching anybody is taken away, so that the course never fills up.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/core/GameElements.h"

namespace eng {
class BoxCollider;
class Collider;
class GameObject;
class RigidBody;
}  // namespace eng

namespace zot {

class MG_DKdamager : public eng::Component, public IDamageableItem, public IGameElement, public IDamagerItem {
public:
    float damage = 1.0f;
    eng::Vec3 direction;                                   // set by a branch
    float speed = 1.0f;                                    // units per second
    eng::Ref<eng::GameObject> rotate, falling, exploding;  // the rolling, falling and burst pictures
    std::string hitSound;
    eng::Ref<eng::RigidBody> rigidbody;
    eng::Ref<eng::BoxCollider> collider;
    eng::Vec3 _lastDir;
    bool exploded = false;
    // Below this height, or this far from where it was released, a damager has left the course.
    float lowestY = -50.0f;
    float maxTravel = 200.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;

    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    eng::Vec3 GetPosition() override;
    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}

    void Explode();
    void Destroy();

private:
    void ChoosePictures();
    eng::Vec3 _origin;
    float _travelled = 0.0f;
};

}  // namespace zot
