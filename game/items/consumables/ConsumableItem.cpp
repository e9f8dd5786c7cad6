// Eating a consumable, its highlight while it can still be eaten, and its size following the view.
#include "game/items/consumables/ConsumableItem.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/items/base/ItemDrawer.h"
#include "game/items/base/ZoomScale.h"

namespace zot {

// The zoom is followed only if a camera manager already exists at this point; without one the
// drawer keeps the scale it has.
void ConsumableItem::Initialize() {
    PickableItem::Initialize();
    if (CameraManager* cm = CameraManager::existing()) {
        _zoomSource = cm;
        // The callback holds a bare this, so the subscription has to be removed before the item
        // dies. The token is what StopFollowingZoom needs for that.
        _zoomToken = cm->OnZoomState.Add(
            [this](const CameraManager::ZoomState& z, float duration) { ZoomStateChanged(&z, duration); });
        // The event reports only later changes, so the current zoom is applied by hand, with
        // duration 0 to set the size without a transition.
        ZoomStateChanged(cm->currentZoomState(), 0.0f);
    }
}

void ConsumableItem::ZoomStateChanged(const CameraManager::ZoomState* zoom, float duration) {
    if (ItemDrawer* d = drawer.Get()) ScaleForZoom(d->transform(), zoom, duration, 1.5f);
}

void ConsumableItem::StopFollowingZoom() {
    // The manager may have gone before the item, hence the check through the reference. A token of
    // 0 means not subscribed, so a second call, such as destruction after a pick-up, does nothing.
    if (CameraManager* cm = _zoomSource.Get(); cm && _zoomToken) cm->OnZoomState.Remove(_zoomToken);
    _zoomToken = 0;
    _zoomSource = nullptr;
}

void ConsumableItem::OnMyDestroy() {
    if (ItemDrawer* d = drawer.Get()) d->transform()->SetLocalScale({1, 1, 1});
    StopFollowingZoom();
}

void ConsumableItem::SetPicked() {
    PickableItem::SetPicked();
    // A held consumable is drawn at its own size, whatever the view.
    if (ItemDrawer* d = drawer.Get()) d->transform()->SetLocalScale({1, 1, 1});
    // Unsubscribing does not restore the size, which is why the scale is reset separately above.
    // Left subscribed, the next zoom change would resize the item in the hand.
    StopFollowingZoom();
}

void ConsumableItem::DisableFxOnDefaultState() {
    // Food keeps its highlight while it can still be eaten.
    if (ItemDrawer* d = drawer.Get()) d->Flash(consumableState == CONSUMABLE_STATE::DEFAULT);
}

// The state check comes first so that the modifiers are given only once, however often this is
// called.
bool ConsumableItem::Consume(Character* character, int hand) {
    if (consumableState == CONSUMABLE_STATE::CONSUMED) return false;
    for (const CharacterStatsModifier& m : statsModifiersOnPick) {
        m.ApplyToCharacter(character);
        // Each pass overwrites the last, so with several modifiers the effect shown is that of the
        // final one; with none, both fields keep their earlier values.
        consumedFx = static_cast<int>(m.stat);
        consumedFxDuration = m.duration;
    }
    if (ItemDrawer* d = drawer.Get()) d->PlayAnimation(hand == 1 ? consumeItemAnimation_L : consumeItemAnimation_R);
    consumableState = CONSUMABLE_STATE::CONSUMED;
    // The call is made by name, so this string has to match the method name registered at the end
    // of the file.
    if (autoDropAfterConsume) Invoke("DropAfterConsume", 1.0f);
    if (autoDestroyAfterConsume) {
        // This branch runs straight away and does not wait for the one second used by the
        // automatic drop.
        Drop(eng::Vec3{0, -1, 0});
        Destroy();
    }
    return true;
}

// The holder is looked up when the delay ends, not when eating began. If nobody holds the item by
// then, nothing happens.
void ConsumableItem::DropAfterConsume() {
    if (Character* h = holder_.Get())
        if (CharacterInteractions* i = h->interactions.Get()) i->DropItem(this, 1.0f);
}

static const auto kRegConsumable =
    eng::Register<ConsumableItem, PickableItem>("ConsumableItem")
        .Field("consumeItemAnimation_R", &ConsumableItem::consumeItemAnimation_R)
        .Field("consumeItemAnimation_L", &ConsumableItem::consumeItemAnimation_L)
        .Field("consumeCharacterAnimation_R", &ConsumableItem::consumeCharacterAnimation_R)
        .Field("consumeCharacterAnimation_L", &ConsumableItem::consumeCharacterAnimation_L)
        .Field("statsModifiersOnPick", &ConsumableItem::statsModifiersOnPick)
        .Field("consumeItemSfx", &ConsumableItem::consumeItemSfx)
        .Field("autoDropAfterConsume", &ConsumableItem::autoDropAfterConsume)
        .Field("autoDestroyAfterConsume", &ConsumableItem::autoDestroyAfterConsume)
        .Field("mustBeIgnoredByCPU", &ConsumableItem::mustBeIgnoredByCPU)
        .Field("consumedFx", &ConsumableItem::consumedFx)
        .Field("consumedFxDuration", &ConsumableItem::consumedFxDuration)
        .Method("DropAfterConsume", &ConsumableItem::DropAfterConsume);

}  // namespace zot
