/*
 * Runs the heavy hero's grab from accepting an item to the end of the clip. SetItem turns away a
 * pickable that is still dropping and passes the rest to the base grab, SelectAnimation fits the
 * clip to the item's height and size, and Update takes the item on a clip event while noting held
 * attack buttons.
 */
#include "game/heroes/quab/CharacterState_GRAB_QUAB.h"

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"

namespace zot {

void CharacterState_GRAB_QUAB::SetItem(IPickableItem* picked) {
    auto* pickable = dynamic_cast<PickableItem*>(picked);
    if (pickable && pickable->state == PickableItem::STATE::DROPPING) {
        // Still in the air after a drop or a throw: nobody gets it until it has landed.
        if (LevelManager::exists())
            if (PickablesManager* book = LevelManager::instance()->pickablesManager()) book->ClearPickableItem(picked);
        ChangeState<CharacterState_IDLE>();
        return;
    }
    CharacterState_GRAB::SetItem(picked);
}

// Later checks win: with the hero at y 0, an item at y 1.5 gives "pick_up" because 1.5 is above 0
// + 1, yet a two-handed item gets "big_item_grab" at either height.
void CharacterState_GRAB_QUAB::SelectAnimation() {
    animName = "pick_down";
    Character* c = character();
    if (auto* pickable = dynamic_cast<PickableItem*>(itemToGrab()); pickable && c) {
        if (pickable->GetPosition().y > c->GetPosition().y + 1.0f) animName = "pick_up";
        if (pickable->type == PickableItem::Type::TWO_HANDS) animName = "big_item_grab";
    }
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr)
        d->SetAnimationClipName(CharacterAnimation::GRAB, animName, false);
}

void CharacterState_GRAB_QUAB::Begin() { CharacterState_GRAB::Begin(); }

void CharacterState_GRAB_QUAB::GrabItem() { CharacterState_GRAB::GrabItem(); }

// The item is taken only on the clip's "PICK" frame: a clip without it ends the grab empty-handed.
void CharacterState_GRAB_QUAB::Update() {
    CharacterState::Update();
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    // Checked before the clip's end, so a "PICK" arriving as the clip stops still takes the item.
    if (d && d->HasEvent("PICK")) GrabItem();
    if (!d || !d->IsAnimationPlaying(CharacterAnimation::GRAB)) EndGrab();
    using BS = InputState::ButtonState;
    // With both attack buttons held, ATTACK0 wins.
    const bool a0 = _inputState.attack0 == BS::PRESSING;
    _attackInsteadOfBackToIdle = a0 || _inputState.attack1 == BS::PRESSING;
    _attackInsteadOfBackToIdleGroup = a0 ? CharacterAttack::GROUP::ATTACK0 : CharacterAttack::GROUP::ATTACK1;
}

static const auto kReg = eng::Register<CharacterState_GRAB_QUAB, CharacterState_GRAB>("CharacterState_GRAB_QUAB");

}  // namespace zot
