// Items a character can pick, carry, throw, kick and break. Only the part the characters' hands and states
// use is here so far: the item's kind and state, its kicked flag and dropper, the pick contract, the
// physics hand-over of a throw and the consumable's effect.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/items/GameElements.h"

namespace zot {

class Item : public eng::Component {
public:
    // Removes the item in its own way (the base: destroys its object).
    virtual void Destroy();
};

class PickableItem : public Item, public IPickableItem, public IDamagerItem, public IGameElement {
public:
    enum class Type : std::int32_t { SMALL_BOX = 0, BIG_BOX = 1, STICK = 2, PAN = 3, TWO_HANDS = 4 };
    enum class STATE : std::int32_t { DEFAULT = 0, PICKABLE = 1, PICKED = 2, DROPPING = 3, SPAWNING = 4, EXPLODING = 5 };

    Type type = Type::SMALL_BOX;
    STATE state = STATE::DEFAULT;
    bool ignoreRaycastOnFirstThrow = false;
    bool throwable = true;  // content may forbid throwing an item (it is then dropped)
    bool kicked = false;    // set while it flies from a kick
    float damage = 10.0f;
    eng::Ref<Character> dropper;  // the holder that last dropped or threw it

    eng::Vec3 GetPosition() override;
    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPickHandlePosition() override { return GetPosition(); }
    bool IsPickable() override { return state == STATE::PICKABLE || state == STATE::DEFAULT; }
    bool IsThrowable() override { return throwable; }
    bool TryToPick(Character* picker, CharacterHand* hand) override;
    void Drop(const eng::Vec3& force) override;
    void Throw(const eng::Vec3& force) override;

    // Back to the default state and look.
    virtual void SetDefault() { state = STATE::DEFAULT; }
    // Ready to be picked up again.
    virtual void SetPickable() { state = STATE::PICKABLE; }
    // Coming down: its body moves downward.
    virtual bool IsFalling();
    // A throw along a fixed line instead of the physics arc (the base has no arc of its own to change).
    virtual void OverridePhysics(bool, const eng::Vec3&) {}

    eng::Vec3 lastImpulse{0, 0, 0};  // what it was last thrown or dropped with

protected:
    eng::Ref<Character> holder_;
};

// A pickable item that is used up when taken (food, special-meter refills).
class ConsumableItem : public PickableItem {
public:
    enum class CONSUMABLE_STATE : std::int32_t { DEFAULT = 0, CONSUMED = 1 };

    CONSUMABLE_STATE consumableState = CONSUMABLE_STATE::DEFAULT;
    std::string consumeItemSfx;
    std::string consumeCharacterAnimation_R = "eat_R";
    std::string consumeCharacterAnimation_L = "eat_L";
    int consumedFx = 0;
    float consumedFxDuration = 0.0f;

    // Used up by `character` from hand `hand` (0 right, 1 left): the base marks it consumed, lets go of it
    // and removes it.
    virtual void Consume(Character* character, int hand);
};

}  // namespace zot
