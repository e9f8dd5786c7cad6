/*
 * Sorts what was picked as soon as it is set, then takes it in one of two ways. A character goes
 * to GrabItem straight from SetItem, while an ordinary item waits for Update to see the clip's
 * event. Both ways pass through the same GrabItem, which empties the hands where the item's type
 * demands it before the base class does the grab.
 */
#include "game/heroes/orvanel/CharacterState_GRAB_ORVANEL.h"

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/heroes/orvanel/OrvanelStateSupport.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using Anim = CharacterAnimation::Animation;

}  // namespace

void CharacterState_GRAB_ORVANEL::SetItem(IPickableItem* picked) {
    if (!picked) {
        CharacterState_GRAB::SetItem(nullptr);
        return;
    }
    if (auto* p = dynamic_cast<PickableItem*>(picked); p && p->state == PickableItem::STATE::DROPPING) {
        // Still in flight: it is caught, not grabbed.
        if (LevelManager::exists()) LevelManager::instance()->pickablesManager()->ClearPickableItem(picked);
        // The base SetItem is not called on this path, so the base grab never receives the flying
        // item.
        ChangeState<CharacterState_IDLE>();
        return;
    }
    CharacterState_GRAB::SetItem(picked);
    if (dynamic_cast<Character*>(picked)) {
        _isPickingCharacter = true;
        GrabItem();  // hands the enemy to the lift
        // An enemy that is no longer down (it stood up, or was taken out of its fall) is not lifted: he
        // would wait here for a lift that never comes.
        CharacterStateMachine* m = stateMachine();
        if (m && m->currentState() == this) BackToIdle();
    }
}

// Starts from the low clip and switches only for an item more than 1.0 above the hero: with him at
// y 0.2, an item at 1.5 gives "pick_up", one at 1.0 keeps "pick_down". A target that is not a
// PickableItem also keeps the low clip.
void CharacterState_GRAB_ORVANEL::SelectAnimation() {
    animName = "pick_down";
    Character* c = character();
    if (auto* p = dynamic_cast<PickableItem*>(itemToGrab()); p && c && p->GetPosition().y - c->GetPosition().y > 1.0f)
        animName = "pick_up";
    if (c && c->drawer) c->drawer->SetAnimationClipName(Anim::GRAB, animName, true);
}

void CharacterState_GRAB_ORVANEL::Begin() { CharacterState_GRAB::Begin(); }

void CharacterState_GRAB_ORVANEL::Update() {
    CharacterState::Update();
    UpdateAttackMemo(_inputState, _attackInsteadOfBackToIdle, _attackInsteadOfBackToIdleGroup);
    // A character was already handled in SetItem, so neither the clip's event nor its end matters
    // here; attack presses are still remembered above.
    if (_isPickingCharacter) return;
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (d && d->HasEvent("PICK")) GrabItem();
    if (!d || !d->IsAnimationPlaying(Anim::GRAB)) EndGrab();
}

void CharacterState_GRAB_ORVANEL::GrabItem() {
    Character* c = character();
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    if (auto* p = dynamic_cast<PickableItem*>(itemToGrab()); p && i) {
        using T = PickableItem::Type;
        if (p->type == T::STICK) i->DropAllItems(1.0f);
        if (p->type == T::PAN) i->DropAllItems(1.0f);
        if (p->type == T::BIG_BOX) i->DropAllItems(1.0f);
        auto* held = dynamic_cast<PickableItem*>(i->GetFirstItemInHands());
        // Holding a stick and taking a small box drops the stick first; holding a small box and
        // taking another drops nothing, so they can add up.
        if (held && held->type != T::SMALL_BOX && p->type == T::SMALL_BOX) i->DropAllItems(1.0f);
    }
    CharacterState_GRAB::GrabItem();
}

static const auto kReg = eng::Register<CharacterState_GRAB_ORVANEL, CharacterState_GRAB>("CharacterState_GRAB_ORVANEL");

}  // namespace zot
