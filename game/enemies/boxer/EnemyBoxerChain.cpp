/*
 * Turns a picked-up chain into the boxer's own: the item's drawer is hidden, his drawer shows the
 * chain layer and his stats switch to the chain blows. Drawer and stats are updated independently,
 * so one still works if the other is missing.
 */
#include "game/enemies/boxer/EnemyBoxerChain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/enemies/boxer/CharacterDrawer_BOXER.h"
#include "game/enemies/boxer/CharacterStats_BOXER.h"
#include "game/items/base/ItemDrawer.h"

namespace zot {

bool EnemyBoxerChain::IsPickableBy(Character* character) {
    return !_alreadyPickedOneTime && CharacterStats_BOXER::Get(character) != nullptr;
}

void EnemyBoxerChain::SetPicked() {
    PickableItem::SetPicked();
    CheckSubComponents();
    if (ItemDrawer* d = drawer.Get()) {
        // Initialised before its object is deactivated on the next line.
        if (auto* def = dynamic_cast<ItemDrawer_DEFAULT*>(d)) def->InitializeIfNotAlreadyInitialized();
        d->gameObject()->SetActive(false);
        d->Hide();
    }
    Character* boxer = picker();
    if (auto* bd = boxer ? dynamic_cast<CharacterDrawer_BOXER*>(boxer->drawer.Get()) : nullptr)
        bd->ToggleChainLayer(true, this);
    if (CharacterStats_BOXER* s = CharacterStats_BOXER::Get(boxer)) s->ToggleChain(true);
    // Never cleared here, so IsPickableBy refuses everybody from now on.
    _alreadyPickedOneTime = true;
}

static const auto kReg = eng::Register<EnemyBoxerChain, PickableItem>("EnemyBoxerChain");

}  // namespace zot
