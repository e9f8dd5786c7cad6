// Items a character can pick, carry, throw, kick and break: the item base, the pickable item with its
// state machine (lying, in reach, held, dropping or flying, spawning), the pick rules, the carrying at
// the hand, the landing of a dropped item, the spawn arc, health and wear, and the thrown flight with its
// hits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/math/Quat.h"
#include "engine/tween/Tween.h"
#include "game/core/GameElements.h"

namespace eng {
class Collider;
class GameObject;
class RigidBody;
class ParticleSystem;
}  // namespace eng

namespace zot {

class BreakableItem;
class CharacterAttack;
class ItemDrawer;
struct GameStats_ItemStatsOverrideGroup;

class Item : public eng::Component, public IDamagerItem {
public:
    eng::Ref<ItemDrawer> drawer;
    bool _initialized = false;

    void Awake() override { Initialize(); }
    virtual void Initialize() { _initialized = true; }
    // Removes the drawer's leftovers and the item's object.
    virtual void Destroy();
    float GetDamageValue() override { return 0.0f; }
    void OnMakeDamage(Character*, float) override {}
    // The first drawer on the object or its children; a missing one is reported.
    void CheckSubComponents();
};

class PickableItem : public Item, public IPickableItem, public IGameElement, public IShakableItem {
public:
    enum class Type : std::int32_t { SMALL_BOX = 0, BIG_BOX = 1, STICK = 2, PAN = 3, TWO_HANDS = 4 };
    enum class STATE : std::int32_t {
        DEFAULT = 0,
        PICKABLE = 1,
        PICKED = 2,
        DROPPING = 3,
        SPAWNING = 4,
        EXPLODING = 5
    };
    enum class PICKABLEBY : std::int32_t { GOOD = 0, EVIL = 1, BOTH = 2 };
    struct AnimClipByHP {
        float hpThreshold = 0.0f;
        std::string suffix = "_damaged";
    };

    // Forced flight runs at this speed; thrown items hit nobody this close to their thrower.
    static constexpr float FORCED_SPEED = 66.666f;
    static constexpr float SAFE_DISTANCE = 1.5f;
    static constexpr float CANDIDACY_DISTANCE = 3.0f;
    // A falling item that moves less than this in STAY_PUT_TIME seconds has come to rest.
    static constexpr float REST_DRIFT = 0.02f;
    static constexpr float STAY_PUT_TIME = 0.5f;

    std::string gameStatsID;
    PICKABLEBY pickableBy = PICKABLEBY::BOTH;
    bool rigidBodyInitialized = false;
    Type type = Type::SMALL_BOX;
    bool throwable = true;  // content may forbid throwing an item (it is then dropped)
    bool canBeKicked = true;
    bool canBePicked = true;
    bool canBeClamped = false;
    eng::Ref<eng::Collider> collider_DEFAULT;
    eng::Ref<eng::Collider> collider_PICKED;
    eng::Ref<eng::Collider> collider_DROPPING;
    eng::Ref<eng::GameObject> obstacle;
    eng::Ref<Character> dropper;  // the holder that last dropped or threw it
    STATE state = STATE::DEFAULT;
    float _droppingTime = 0.0f;
    // Where a falling item last moved to, and how long it has stayed there.
    eng::Vec3 _restCheckPosition{};
    float _stillTime = 0.0f;
    bool _isThrow = false;
    float meleeDamageFlat = 20.0f;
    float rangedDamageMul_Min = 1.0f;
    float rangedDamageMul_Max = 1.0f;
    float wearOut_Melee = 1.0f;
    float wearOut_Ranged = 1.0f;
    std::vector<eng::Ref<Character>> _hittedCharacters;
    float _bounceBackDamageAddOverride = 100.0f;
    float health = 2.0f;
    eng::Ref<eng::GameObject> objectToActiveOnDestroy;
    std::string sfxHit;
    std::string sfxGroundHit;
    std::string sfxBreak;
    eng::Ref<eng::ParticleSystem> shakeParticle;  // plays when the item is shaken
    eng::Ref<eng::ParticleSystem> throwParticle;  // plays when the item is thrown
    bool startInDefaultState = true;
    bool _damageMeOnGenericHit = true;
    bool _simulateThrow = false;
    std::string animClipName;
    bool _initializedAnimator = false;
    std::string postPickAnimation;
    std::vector<AnimClipByHP> AnimClipsByHp;
    eng::Ref<eng::Transform> pickPoint;
    bool syncFlip = true;
    std::vector<eng::Ref<eng::Object>> _cachedRaycastHits;
    bool ignoreRaycastOnFirstThrow = false;
    bool _overridePhysics = false;
    eng::Vec3 _overrideDirection{0, 0, 0};
    float _groundCheckTime = 0.0f;
    bool _wasDropped = false;
    bool kicked = false;       // the current flight is a kick
    bool bouncedBack = false;  // the current flight was batted back
    bool _alreadyGetDamageFallingOnGround = false;
    bool _destroyed = false;
    eng::Vec3 lastImpulse{0, 0, 0};  // what it was last thrown or dropped with

    // ---- life ----
    void Initialize() override;
    void Destroy() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;
    void OnCollisionEnter(const eng::Collision& c) override;
    void OnCollisionExit(const eng::Collision& c) override;
    virtual void OnMyDestroy() {}

    // ---- contracts ----
    eng::Vec3 GetPosition() override;
    float GetDamageValue() override;
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPickHandlePosition() override;
    bool IsPickable() override { return state == STATE::PICKABLE || state == STATE::DEFAULT; }
    bool IsThrowable() override { return throwable; }
    bool TryToPick(Character* picker, CharacterHand* hand) override;
    void Drop(const eng::Vec3& force) override;
    void Throw(const eng::Vec3& force) override;
    void Shake(const eng::Vec3& direction, bool underThreshold) override;

    // ---- states ----
    virtual void SetDefault();
    virtual void SetPickable(Character* character = nullptr);
    virtual void SetPicked();
    void SetDropping();
    virtual void DisableFxOnDefaultState();
    void EnableCollider(eng::Collider* collider);
    void SpawnSetup();
    virtual void UpdateDefault();
    virtual void UpdatePickable() {}
    virtual void UpdatePicked();
    virtual void UpdateDropping() {}

    // ---- picking ----
    virtual bool IsPickableBy(Character* character);
    void PickWithTelekinesis(Character* picker);
    bool IsPickedBy(Character* character) const;
    bool IsReachable(Character* character);
    // Coming down: its body moves downward.
    virtual bool IsFalling();
    void SyncLayers(Character* owner);
    Character* picker() const;
    void SetPicker(Character* c);
    CharacterHand* hand() const { return _hand; }

    // ---- dropping, throwing, spawning ----
    virtual void DropNotPicked(const eng::Vec3& force);
    void Spawn(bool defaultState);
    void Spawn(const eng::Vec3& direction, bool defaultState);
    void Spawn(const eng::Vec3& startPosition, const eng::Vec3& endPosition);
    virtual void Kick(Character* kicker, const eng::Vec3& force);
    virtual void BounceBack(Character* bouncer, const eng::Vec3& currentVelocity, float overrideDamage);
    // A throw along a fixed line at the forced speed, without gravity.
    virtual void OverridePhysics(bool toogle, const eng::Vec3& direction);
    virtual void ProcessHits(float throwTime);
    virtual void HitCharacter(Character* character);
    virtual void OnEnemyHit() {}
    virtual void OnCollisionWithCharacter(Character*) {}
    virtual void OnGround(eng::Collider* collider);
    void PlayHitSfx();
    bool IsKicked() const { return kicked; }
    bool isBouncedBack() const { return bouncedBack; }
    // The unit push on `victim` of an item batted back: away from whoever batted it, else from its
    // thrower, else back from the way the victim faces (`victimSide`).
    eng::Vec3 BattedPushOn(Character* victim, float victimSide) const;
    eng::Vec3 overrideDirection() const { return _overrideDirection; }
    eng::Vec3 currentVelocity() const;

    // ---- health ----
    GameStats_ItemStatsOverrideGroup* gameStat();
    float healthValue();
    float meleeDamageFlatValue();
    float rangedDamageMul_MinValue();
    float rangedDamageMul_MaxValue();
    float GetWearOut_MeleeValue(Character* user);
    float GetWearOut_RangedValue(Character* thrower);
    virtual void ProcessUsedInAttack(CharacterAttack* attack);
    virtual void SubtractHealth(float hp);
    void DestroyItem() { SubtractHealth(health); }
    virtual void OnObjectHit();
    virtual void OnObjectDestroy() {}
    // The clip that fits type, state and health.
    virtual void SyncAnimations();
    // The clip name for a base name, state and health (what SyncAnimations plays).
    std::string ClipNameFor(const std::string& baseName) const;
    void Shake(const eng::Vec3& force);

    BreakableItem* breakableParent() const { return _breakableParent.Get(); }
    eng::RigidBody* rigidBody() const { return _rigidBody.Get(); }

protected:
    void LeaveBreakableParent();
    eng::Ref<Character> holder_;
    CharacterHand* _hand = nullptr;
    eng::Ref<eng::RigidBody> _rigidBody;
    eng::Ref<BreakableItem> _breakableParent;
    eng::Vec3 _originalTransform{0, 1, 0};
    eng::Quat _originalRotation;
    float _pickPointOriginalX = 0.0f;
    GameStats_ItemStatsOverrideGroup* _gameStat = nullptr;
    bool _gameStatLooked = false;
    eng::Tween _shakeTween;
    eng::Ref<eng::GameObject> _bounceBackTrail;
    bool _wallHitThisStep = false;
    eng::Ref<eng::Object> _wallHitObject;
};

// The nunchaku lying in a level: a type of its own for level data.
class Item_Nunchaku : public PickableItem {};

}  // namespace zot
