// The cherry bombs a launcher throws at the heroes: they fly on an arc to their target and go off where
// they land, on the spot or after a countdown; the acid cherry leaves a burning pool, the explosive one
// knocks down whoever stands near.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/characters/stats/CharacterStatsModifier.h"
#include "game/items/pickables/PickableItem.h"
#include "game/pools/IPoolable.h"

namespace zot {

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

// The acid pool an acid cherry leaves: it drains the health of the players' heroes who step in and goes
// back to its pool after `duration` seconds, for the next cherry to lay again.
class AcidCherrySplash : public eng::Component, public IPoolable, public IDamagerItem, public IGameElement {
public:
    static constexpr const char* kPool = "launcher_acidCherrySplash";

    float damage = 2.0f;
    float duration = 4.0f;
    float _time = 0.0f;
    CharacterStatsModifier _statsModifier;

    IPoolable* PullFromPool() override;
    IPoolable* PushInPool() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;
    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;
};

}  // namespace zot
