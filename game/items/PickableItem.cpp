/*
 * Moves a pickable item between free, carried and released states, and destroys it when it is
 * consumed. A pick gives the item to a hand and records the holder; a drop or throw turns that
 * holder into the dropper and keeps the force. A released item stays in DROPPING, which the pick
 * test refuses, until SetPickable or SetDefault is called.
 */
#include "game/items/PickableItem.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"

namespace zot {

void Item::Destroy() { eng::Destroy(gameObject()); }

eng::Vec3 PickableItem::GetPosition() { return transform()->position(); }

bool PickableItem::TryToPick(Character* picker, CharacterHand* hand) {
    // Refused before anything changes, so an item already PICKED keeps its holder when a second
    // character tries for it.
    if (!hand || !IsPickable()) return false;
    hand->SetItem(this);
    holder_ = picker;
    state = STATE::PICKED;
    return true;
}

bool PickableItem::IsFalling() {
    const eng::RigidBody* body = GetComponent<eng::RigidBody>();
    // An item without a body, at rest or exactly at the top of its arc is not falling.
    return body && body->velocity().y < 0.0f;
}

void ConsumableItem::Consume(Character*, int) {
    consumableState = CONSUMABLE_STATE::CONSUMED;
    holder_ = nullptr;
    // EXPLODING fails the pick test, so a consumed item cannot be taken again.
    state = STATE::EXPLODING;
    Destroy();
}

void PickableItem::Drop(const eng::Vec3& force) {
    lastImpulse = force;
    // Copied before the holder is cleared; the other order would always leave the dropper empty.
    dropper = holder_;
    holder_ = nullptr;
    state = STATE::DROPPING;
}

void PickableItem::Throw(const eng::Vec3& force) { Drop(force); }

// The comma expression discards the registration's result and yields true, which lets the call run
// as a static initialiser.
static const bool kRegEnums =
    (eng::RegisterEnum<PickableItem::Type>("PickableItem.Type", {{"SMALL_BOX", PickableItem::Type::SMALL_BOX},
                                                                 {"BIG_BOX", PickableItem::Type::BIG_BOX},
                                                                 {"STICK", PickableItem::Type::STICK},
                                                                 {"PAN", PickableItem::Type::PAN},
                                                                 {"TWO_HANDS", PickableItem::Type::TWO_HANDS}}),
     true);
static const auto kRegItem = eng::Register<Item, eng::Component>("Item");
static const auto kReg = eng::Register<PickableItem, Item>("PickableItem")
                             .Field("type", &PickableItem::type)
                             .Field("ignoreRaycastOnFirstThrow", &PickableItem::ignoreRaycastOnFirstThrow)
                             .Field("throwable", &PickableItem::throwable)
                             .Field("damage", &PickableItem::damage);
static const auto kRegConsumable = eng::Register<ConsumableItem, PickableItem>("ConsumableItem")
                                       .Field("consumeItemSfx", &ConsumableItem::consumeItemSfx)
                                       .Field("consumeCharacterAnimation_R", &ConsumableItem::consumeCharacterAnimation_R)
                                       .Field("consumeCharacterAnimation_L", &ConsumableItem::consumeCharacterAnimation_L)
                                       .Field("consumedFx", &ConsumableItem::consumedFx)
                                       .Field("consumedFxDuration", &ConsumableItem::consumedFxDuration);

}  // namespace zot
