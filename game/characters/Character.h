// A fighter in a level (hero, enemy, boss or ally): the component on the fighter's root object. It finds
// the parts on its children (commander, state machine, stats, drawer, slots, attacks, interactions),
// holds the faction, the facing, the navigation agent and the flags that tell others whether it may be
// ignored, owns its event hub, and is itself a slot booker, a level element, a damager and a pickable.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/CharacterEvents.h"
#include "game/characters/CharacterSlot.h"
#include "game/core/GameElements.h"

namespace eng {
class Collider;
class NavAgent;
}  // namespace eng

namespace zot {

class CharacterCommander;
class CharacterStateMachine;
class CharacterState;
class CharacterStats;
class CharacterDrawer;
class CharacterSlotsManager;
class CharacterAttackManager;
class CharacterInteractions;

class Character : public eng::Component,
                  public ISlotItem,
                  public IGameElement,
                  public IDamagerItem,
                  public IPickableItem {
public:
    enum class Faction : std::int32_t { GOOD = 0, NEUTRAL = 1, EVIL = 2 };

    Character();

    // Parts found at creation (CheckSubComponents); a commander can be replaced (SetCommander).
    eng::Ref<CharacterCommander> commander;
    eng::Ref<CharacterStateMachine> stateMachine;
    eng::Ref<CharacterStats> stats;
    eng::Ref<CharacterDrawer> drawer;
    eng::Ref<CharacterSlotsManager> slots;
    eng::Ref<CharacterAttackManager> attacks;
    eng::Ref<CharacterInteractions> interactions;
    CharacterEvents events;

    bool ignoreNavmesh = false;
    bool disableNavMeshAgentOnStart = false;
    std::string characterName;
    Faction faction = Faction::GOOD;
    bool destroyOnDeath = true;
    bool canBeIgnored = true;

    eng::Vec3 direction() const { return _direction; }
    void SetDirection(const eng::Vec3& d) { _direction = d; }
    bool canAIforceDirection() const { return _canAIforceDirection; }
    void SetCanAIforceDirection(bool on) { _canAIforceDirection = on; }
    eng::NavAgent* navMeshAgent() const;
    // The current state, or none before the machine started.
    CharacterState* currentState() const;

    virtual void Initialize();
    void CheckSubComponents();
    void HardcodedInitialization();
    void SetFaction(Faction f);
    void SyncFaction();

    // Destroys the current commander's object at once (every reference to it reads missing from here
    // on), then gives the character a new commander of type T on a child "Controller".
    template <class T>
    T* SetCommander() {
        DestroyCommanderNow();
        T* added = ControllerObject()->template AddComponent<T>();
        AdoptCommander(added);
        return added;
    }

    eng::Vec3 GetPosition() override;
    void Move(const eng::Vec3& v);
    // A walk's step or a landing: onto the navigation-mesh point nearest to `target` within `searchDistance`
    // (not one on a floor above or below), through the agent while it is on, so that no character stands
    // beyond the walkable floor where paths cannot reach it. With no mesh near, the target as it is.
    void PlaceOnNavMesh(const eng::Vec3& target, float searchDistance = 10.0f);
    void ToggleIgnorable(bool on) { _ignorable = on; }
    bool IsIgnorable() const;
    bool IsInView() const;
    void ToggleNavMeshAgent(bool on);
    void TurnOffAndOnCollider(float seconds);
    void AddFootStepPlayer();
    void DebugLog();

    // Recomputes whether others may ignore the character from its current state (after every frame).
    void UpdateIgnorableState();
    bool ignorableState() const { return _ignorableState; }

    // Slot booker.
    void AddBooking(CharacterSlot* slot) override { _bookedSlot = slot; }
    void RemoveBooking(CharacterSlot*) override { _bookedSlot = nullptr; }
    CharacterSlot* GetBookedSlot() override { return _bookedSlot.Get(); }
    float GetSlotDistance(CharacterSlot* slot) override;

    // Damager (a thrown body).
    float GetDamageValue() override;
    void OnMakeDamage(Character*, float) override {}

    // Pickable.
    eng::Vec3 GetPickHandlePosition() override;
    bool IsPickable() override { return _isPickable; }
    void SetPickable(bool on) { _isPickable = on; }
    bool IsThrowable() override { return true; }
    bool TryToPick(Character* picker, CharacterHand* hand) override;
    void Drop(const eng::Vec3& force) override;
    void Throw(const eng::Vec3& force) override;

    // Engine hooks.
    void Awake() override;
    void Start() override;
    // A good-faction hero strong enough to lift this character, touching it while it may be lifted,
    // becomes one of its pick candidates in the level's pickables book.
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DestroyCommanderNow();
    eng::GameObject* ControllerObject();
    void AdoptCommander(CharacterCommander* c);

    eng::Vec3 _direction{1, 0, 0};
    bool _canAIforceDirection = true;
    eng::Ref<eng::NavAgent> _navMeshAgent;
    bool _ignorable = false;
    bool _ignorableState = false;
    bool _inView = false;
    eng::Ref<CharacterSlot> _bookedSlot;
    bool _isPickable = false;
};

}  // namespace zot
