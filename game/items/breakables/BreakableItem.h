// Scenery that attacks can break: it loses hit points, shakes, switches objects at thresholds, shakes or
// throws off the pickables lying on it, and finally breaks, scattering what it carried. Also the
// pickable kind of it and switches worked by hitting them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneEvent.h"
#include "game/items/pickables/PickableItem.h"

namespace eng {
class ParticleSystem;
class NavObstacle;
}  // namespace eng

namespace zot {

class FragmentSpawner;

// The contract of breakable things; registered entries are also game elements with a position.
class IBreakableItem : public IDamageableItem {
public:
    ~IBreakableItem() override = default;
};

class BreakableItem : public Item, public IBreakableItem, public IGameElement {
public:
    enum class HITTYPEFX : std::int32_t { SHAKE = 0, WHITE_FLASH = 1, NONE = 2 };
    struct ActivatorByHP {
        float hpThreshold = 0.0f;
        eng::Ref<eng::GameObject> gameObject;
        bool toggle = true;
        bool operator==(const ActivatorByHP& o) const {
            return hpThreshold == o.hpThreshold && gameObject.Get() == o.gameObject.Get() && toggle == o.toggle;
        }
    };
    struct ShakerByHP {
        ShakerByHP() = default;
        ShakerByHP(float threshold, eng::GameObject* object) : hpThreshold(threshold), gameObject(object) {}
        float hpThreshold = 0.0f;
        eng::Ref<eng::GameObject> gameObject;
        void Shake(const eng::Vec3& direction, bool underThreshold) const;
    };

    float hp = 0.0f;
    float clampHP = -1.0f;
    float lowestHPLimit = 0.0f;
    bool onlyQuab = false;  // only the heavy hero breaks it
    std::vector<eng::Ref<eng::Transform>> attackablesPositions;
    std::vector<ActivatorByHP> gameObjectsToToggle;
    std::vector<ActivatorByHP> gameObjectsToToggleOnBreak;
    std::vector<ActivatorByHP> _gameObjectsToToggleToRemove;
    std::vector<ShakerByHP> gameObjectsToShake;
    eng::Ref<eng::GameObject> ShakableContainer;
    HITTYPEFX hitTypeFX = HITTYPEFX::SHAKE;
    eng::Vec3 shakeIntesity{0.3f, 0.3f, 0.0f};
    eng::Event<BreakableItem*> OnHit;
    std::string sfxHit;
    std::string sfxBreak;
    std::vector<eng::Ref<eng::ParticleSystem>> particlesHit;  // each emits a burst on every hit
    int particlesHitToEmit = 7;
    std::string sfxShake;
    eng::Ref<eng::Transform> sfxOverrideEmitterPosition;
    bool attractAI = false;  // the computer-driven fighters may choose to smash it
    bool showHint = true;    // a prompt may be shown for it
    eng::SceneEvent<eng::Vec3> OnBreak;
    eng::SceneEvent<Character*> OnBreakByCaracter;

    void Initialize() override;
    void OnDestroy() override;
    virtual void OnMyDestroy() {}
    virtual void Break(const eng::Vec3& pushVector);
    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    virtual void Hit(float, const eng::Vec3&) {}
    virtual void UpdateShakers(const eng::Vec3& pushVector);

    eng::Vec3 GetPosition() override;
    void ApplySingleDamage(int val);
    void SubtractHP(float damage);
    void ShakeOnGrounded();
    void GetShakablesFromContainer();
    eng::Vec3 GetNearestAttackPosition(const eng::Vec3& source) const;
    eng::Vec3 GetSfxEmitterPosition();
    eng::Transform* GetSfxEmitterTransform();
    Character* LastInteractiveCharacter() const { return _lastIntercativeCharater.Get(); }
    // A pickable already taken off the prop moves to the play root so that it outlives the prop.
    static bool ClearPickable(PickableItem* pickable);
    bool shaking() const { return _shaking; }

protected:
    void StartShake();
    eng::Ref<eng::Collider> _collider;
    eng::Ref<eng::NavObstacle> _nmobstacle;
    eng::Vec3 _originalPosition{0, 0, 0};
    eng::Tween twShake;
    eng::Ref<Character> _lastIntercativeCharater;
    bool _shaking = false;
    bool registered_ = false;
};

// A breakable prop with nothing of its own; a type for level data.
class BreakableItem_Glass : public BreakableItem {};

// A breakable that can also be picked up and thrown.
class PickableBreakableItem : public PickableItem, public IDamageableItem {
public:
    using ActivatorByHP = BreakableItem::ActivatorByHP;

    std::vector<ActivatorByHP> gameObjectsToToggle;
    std::vector<eng::Ref<FragmentSpawner>> fragmentSpawnerOnHit;
    float shakeIntensityMul = 1.0f;
    bool syncAnimOnInit = false;

    void Initialize() override;
    void SetDefault() override;
    void OnObjectHit() override;
    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    void ShakeForCS();
    void DestroyForCS();
    void SyncAnimationsNow() { SyncAnimations(); }
};

}  // namespace zot
