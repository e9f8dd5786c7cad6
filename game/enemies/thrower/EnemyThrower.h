// Scripted item throwers: not full characters but a copy of an enemy's sprite body with a few hit points
// of its own, throwing pickable items at the heroes. One stands and throws in a loop, one peeks out of a
// hole or from behind cover, throws once and goes back, one comes out of a door to its post. Only items
// thrown from the heroes' side hurt it. Every sequence runs on the game controller and stops when the
// next one starts, so a thrower is always in at most one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/core/GameElements.h"

namespace eng {
class CapsuleCollider;
class Transform;
}  // namespace eng

namespace zot {

class Character;
class AnimatedDoor;
class CharacterDrawer_DEFAULT;
class PickableItem;

class EnemyThrower : public eng::Component, public IGameElement {
public:
    enum class THROWER_TYPE : std::int32_t { FIXED = 0, PEEKABOO = 1, FROMDOOR = 2 };
    enum class HITTED : std::int32_t { RETREAT = 0, ATTACK = 1, HIT = 2 };
    enum class DIRECTION : std::int32_t { LEFT = 0, RIGHT = 1 };

    static constexpr const char* SFX_GRUNT = "event:/Characters/Enemies/EnemieBase/Grunts/EnemyGrunt";
    static constexpr const char* ACHIEVEMENT_FIXED_BY_ORVANEL = "ACHIEVEMENT_21";

    static inline eng::Ref<EnemyThrower> lastInstance;  // the thrower that last came into view

    THROWER_TYPE enemyType = THROWER_TYPE::PEEKABOO;
    HITTED onHitBehaviour = HITTED::RETREAT;
    DIRECTION direction = DIRECTION::LEFT;
    bool dynamicDirection = false;
    bool loop = true;
    float loopPause = 3.0f;
    bool autoTarget = false;
    float hp = 1.0f;
    eng::Ref<eng::Transform> startTransform;
    eng::Ref<eng::Transform> endTransform;
    std::vector<eng::Ref<PickableItem>> pickables;  // templates of what it throws
    eng::Ref<PickableItem> throwableItem;           // in its hand
    float preAttackDelay = 0.5f;
    float postAttackDelay = 0.5f;
    float moveSpeed = 3.0f;
    float throwStillFrame = 0.2666f;
    float throwForce = 100.0f;
    eng::Ref<eng::Transform> throwtarget;  // followed as the hero moves
    eng::Vec3 startPos{0, 0, 0};
    eng::Vec3 endPos{0, 0, 0};
    bool isThrowing = false;
    eng::Ref<Character> templateEnemy;
    eng::Ref<CharacterDrawer_DEFAULT> enemyDrawer;
    eng::Ref<eng::CapsuleCollider> enemyCollider;
    eng::RoutineHandle _throwCR;
    bool _init = false;
    eng::Ref<AnimatedDoor> door;  // a door thrower's door, opened to let it out (may be absent)

    // ---- interfaces ----
    eng::Vec3 GetPosition() override;
    bool IsDead() const { return hp <= 0.0f; }
    bool CanThrow() const;
    void SetDirection(DIRECTION d);
    void RefreshDirection();
    void GetTarget();
    void StartThrowerEnemy();
    void StartFixedThrowerEnemy();
    void StopThrowerEnemy();
    void Throw();
    void SetPositions(const eng::Vec3& start, const eng::Vec3& end);
    void ThrowPeekABoo(Character* target, const eng::Vec3& start, const eng::Vec3& end);
    void ThrowPeekABoo(float extraDelay);
    void PlayThrowAnim(const eng::Vec3& offsetToTarget);
    void GetThrowableItem();
    void ThrowItem(const eng::Vec3& targetPoint);
    eng::Vec3 GetHandPosition(int handID);
    // A hit by an item of the heroes' side (the body's collisions land here).
    virtual void OnItemHit(PickableItem* item);

    // Walks last between 0.5 and 10 s whatever the distance.
    static float TravelTime(const eng::Vec3& from, const eng::Vec3& to, float speed);
    // Body point of a sprite anchor in pixels, mirrored for a body facing left.
    static eng::Vec3 AnchorToWorld(const eng::Vec3& body, const eng::Vec2& anchor, bool mirrored);
    // The direction of a throw from the hand to 6 units above the target.
    static eng::Vec3 ThrowDirection(const eng::Vec3& hand, const eng::Vec3& target);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const eng::Collision& c) override;

protected:
    virtual eng::Routine ThrowPeekABooCR(float extraDelay);
    virtual eng::Routine RetreatCR();
    virtual eng::Routine HittedCR();
    eng::Routine FixedThrowCR();
    eng::Routine DoorEntryCR();
    eng::Routine DeathCR();
    // Stops the running sequence and starts `r` in its place, on the game controller.
    void Run(eng::Routine r);
    void StopRunning();
    void ShowBody(bool on);
    // The body at its start point, shown and set up once.
    void Appear();
    // Walking into view: it becomes the thrower the aim follows.
    void WalkIn();
    void InitBody();
    void Play(int animation);
    bool Playing(int animation);
    void ColliderOn(bool on);
    void Fade(bool in);
    void WalkTo(const eng::Vec3& to, const eng::Vec3& from);
    DIRECTION Opposite() const { return direction == DIRECTION::LEFT ? DIRECTION::RIGHT : DIRECTION::LEFT; }
    // After a retreat or a hit reaction: the kind's own sequence again.
    eng::Routine LoopAgain();
    bool _setUp = false;
    eng::RoutineHandle _deathCR;
};

// The tutorial's own peek-a-boo character: walks in with its intro clip, stands, says its line and walks
// out; a hit only sends it away, it never dies.
class ThrowTutorialCharacter : public EnemyThrower {
public:
    static constexpr const char* LINE = "GENERIC_21";
    static constexpr const char* VOICE = "event:/Characters/Enemies/EnemieBase/Grunts/Generic21";
    std::string intro, outro, still;
    bool canFade = false;

    void Talk();
    void OnItemHit(PickableItem* item) override;

protected:
    eng::Routine ThrowPeekABooCR(float extraDelay) override;
    eng::Routine RetreatCR() override;
};

}  // namespace zot
