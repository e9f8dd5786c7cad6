/*
 * Starts the catch clip when the state begins, then on each update watches the drawer for the
 * clip's event and its end. The event moves the items listed by the interactions component back
 * into free hands, and the end of the clip leads to idle.
 */
#include "game/heroes/orvanel/CharacterState_CATCH_ORVANEL.h"

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {
namespace {

using Anim = CharacterAnimation::Animation;

}  // namespace

void CharacterState_CATCH_ORVANEL::Begin() {
    CharacterState_CATCH::Begin();
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) {
        d->SetAnimationClipName(Anim::THROW, "catch_up", true);
        d->PlayAnimation(Anim::THROW, 20.0f, 0.0f);
    }
}

void CharacterState_CATCH_ORVANEL::Update() {
    SyncDirection();
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    if (d && i && d->HasEvent("CATCH")) {
        // A copy: putting an item in hand may change the list.
        const auto items = i->itemsToReCatch();
        // The list index doubles as the hand number: entry 1 is tested against hand 1, and an
        // entry that is skipped does not shift the others.
        for (std::size_t hand = 0; hand < items.size(); ++hand) {
            auto* item = dynamic_cast<PickableItem*>(items[hand].Get());
            if (!item || !i->IsHandFree(static_cast<int>(hand))) continue;
            item->SetDefault();
            item->SetPickable();
            i->PutInHand(item);
        }
    }
    // Tested after the event, so a catch on the clip's last frame still counts. Without a drawer
    // the state ends at once.
    if (!d || !d->IsAnimationPlaying(Anim::THROW)) ChangeState<CharacterState_IDLE>();
}

static const auto kReg =
    eng::Register<CharacterState_CATCH_ORVANEL, CharacterState_CATCH>("CharacterState_CATCH_ORVANEL");

}  // namespace zot
