/*
 * Lays the carrying pose over the heroes' shared idle. HoldsTwoHandedItem makes the decision for
 * both overrides here and for the throw state's choice of clips.
 */
#include "game/heroes/quab/CharacterState_IDLE_QUAB.h"

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {

bool CharacterState_IDLE_QUAB::HoldsTwoHandedItem(Character* c) {
    CharacterInteractions* hands = c ? c->interactions.Get() : nullptr;
    if (!hands) return false;
    // An empty hand or a held character fails the cast and does not count.
    for (int h : {0, 1})
        if (auto* p = dynamic_cast<PickableItem*>(hands->GetItemInHand(h));
            p && p->type == PickableItem::Type::TWO_HANDS)
            return true;
    return false;
}

void CharacterState_IDLE_QUAB::SelectAnimation() {
    CharacterState_IDLE_PLAYER::SelectAnimation();
    Character* c = character();
    // A null character also returns here, which is why the drawer line below can use c unchecked.
    // The base has already set its clip, so the pose must come after it.
    if (!HoldsTwoHandedItem(c)) return;
    if (CharacterDrawer* d = c->drawer.Get()) d->SetAnimationClipName(CharacterAnimation::IDLE, "big_item_idle", false);
}

void CharacterState_IDLE_QUAB::UpdateAlternativeIdles() {
    if (!HoldsTwoHandedItem(character())) CharacterState_IDLE_PLAYER::UpdateAlternativeIdles();
}

static const auto kReg =
    eng::Register<CharacterState_IDLE_QUAB, CharacterState_IDLE_PLAYER>("CharacterState_IDLE_QUAB");

}  // namespace zot
