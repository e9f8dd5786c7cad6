// Pickups with behaviour of their own: the banana whose peel trips walking enemies, the puffin that
// makes its eater gag, the two cherry bombs that fly on an arc and go off where they land, the acid pool
// one leaves, the generator that keeps a set of throwables stocked, and the stack of sprites and items
// that bursts when told to.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/characters/stats/CharacterStatsModifier.h"
#include "game/items/pickables/PickableItem.h"

namespace eng {
class TextMesh;
}

namespace zot {

class ConsumableItem_BANANA : public ConsumableItem {
public:
    float durationTimeAfterConsume = 5.0f;
    float _delay = 0.0f;
    float _destroyTime = 0.0f;
    bool _willDestroy = false;

    bool IsPickableBy(Character* character) override;
    void UpdatePicked() override;
    void UpdateDefault() override;
    void UpdatePickable() override;
    void SetDefault() override;
    void OnCollisionWithCharacter(Character* character) override;
};

class ConsumableItem_PUFFIN : public ConsumableItem {
public:
    bool Consume(Character* character, int hand) override;
};

// A bomb aimed at the heroes: it ignores the throw force and flies to `targetPosition`, then goes off.
class AcidCherry : public PickableItem {
public:
    eng::Vec3 targetPosition{0, 0, 0};
    eng::Ref<eng::GameObject> onGroundHint;
    bool timerEnabled = false;
    int timerValue = 3;
    eng::Ref<eng::GameObject> timerText;
    eng::Vec3 _baseScaleVector{1, 1, 1};
    bool _exploded = false;

    void Throw(const eng::Vec3& force) override;
    void OnGround(eng::Collider* collider) override;
    void Update() override;
    void Explode();
    Character* GetRandomPlayerTarget();
    void StopRolling();
    // What going off does; the acid cherry leaves a pool.
    virtual void GoOff();

protected:
    // Candidates cleared and a holder lets go (a throwing holder stands idle again).
    void LeaveHolder();
};

class ExplosiveCherry : public AcidCherry {
public:
    class ExplosiveCherryDamager : public IDamagerItem, public IGameElement {
    public:
        explicit ExplosiveCherryDamager(ExplosiveCherry* parent) : _parent(parent) {}
        float GetDamageValue() override { return 20.0f; }
        void OnMakeDamage(Character*, float) override {}
        eng::Vec3 GetPosition() override;
        eng::Ref<ExplosiveCherry> _parent;
    };

    std::unique_ptr<ExplosiveCherryDamager> _explosionDamagerItem;

    void Throw(const eng::Vec3& force) override;
    void GoOff() override;
};

class AcidCherrySplash : public eng::Component, public IDamagerItem, public IGameElement {
public:
    float damage = 2.0f;
    float duration = 4.0f;
    float _time = 0.0f;
    CharacterStatsModifier _statsModifier;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;
    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;
};

// Keeps its objects in stock: a destroyed one is replaced, at its first place, in the next frame.
class ItemGenerator : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> items;
    std::vector<eng::Ref<eng::GameObject>> instances;
    std::vector<eng::Vec3> positions;

    void Start() override;
    void Update() override;
};

// An area or surface that removes every pickable item touching it (pits, water, crushers).
class GroundDestroyer : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider* other) override;
    void OnCollisionEnter(const eng::Collision& c) override;
};

class StackOfItems : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> _gos;
    std::vector<eng::Ref<PickableItem>> _pis;
    std::string boomSfx;

    void Start() override;
    void Boom(eng::Vec3 pushVector);
};

}  // namespace zot
