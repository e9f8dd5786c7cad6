// Three props of the military base: a banana cart on rails that a blow sends rolling a cart length (back
// half a length off an obstacle) and that runs over whoever stands in its way, a hanging box that swings
// when hit and hurts whoever it strikes while fast, and the caged prisoner who thanks the heroes and runs
// off once they open his cage.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/core/GameElements.h"
#include "game/items/devices/InteractiveItem.h"

namespace eng {
class RigidBody;
class SpriteAnimator;
}  // namespace eng

namespace zot {

class CharacterDrawer;

class LVL09_MILITARYBASE_BananaCart : public eng::Component,
                                      public IDamageableItem,
                                      public IDamagerItem,
                                      public IGameElement {
public:
    float damage = 1.0f;
    eng::Ref<eng::SpriteAnimator> animator;  // its default clip is the roll
    eng::Tween _moveTW;
    float moveLen = 4.0f;  // one full roll along x
    bool _isMoving = false;
    bool _isRight = false;  // the way of the last roll
    eng::SceneEvent<> OnMove;
    eng::Ref<eng::RigidBody> _rigidbody;

    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    void MoveCart(bool isRight, eng::Ease ease, bool bouncing);
    void StopAndBounce();
    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;

    void Awake() override;
    void OnTriggerEnter(eng::Collider* other) override;
};

class LVL09_MILITARYBASE_PendulumBox : public eng::Component,
                                       public IDamageableItem,
                                       public IDamagerItem,
                                       public IGameElement {
public:
    static constexpr float kImpulse = 60.0f;
    float damage = 2.0f;
    float velocityThreshold = 2.0f;  // units per second
    eng::Ref<eng::RigidBody> _rigidbody;
    DamagerHitType DamageType = DamagerHitType::HEAVY;

    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;

    void Awake() override;
    void OnTriggerEnter(eng::Collider* other) override;
};

class LVL09_MILITARYBASE_MetalSlug : public InteractiveItem {
public:
    eng::Ref<eng::SpriteAnimator> anim;  // the cage
    eng::Ref<CharacterDrawer> prisoner;

    void Begin() override;

private:
    static eng::Routine ReleaseCR(eng::Ref<LVL09_MILITARYBASE_MetalSlug> self);
};

// A push from the tied pair comes from the pair's far side: the props read it mirrored.
bool FromTiedPair(const Character* character);

}  // namespace zot
