/*
 * Puts a given item into the hero's hand and later has him throw what he holds. Both operations
 * find the hero through the level manager at the moment of the call and do nothing if he or his
 * interactions are missing, so neither depends on the other having run.
 */
#include "game/levels/setpieces/cuba/LVL10_CUBA_QuabPickBanana.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/math/Vector.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

void LVL10_CUBA_QuabPickBanana::PickBanana() {
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    Character* quab = lm ? lm->quab.Get() : nullptr;
    PickableItem* item = banana.Get();
    if (!quab || !item || !quab->interactions) return;
    // Handed over, the banana needs no reach: a banana lying out of his reach is made his to take.
    if (item->state == PickableItem::STATE::DEFAULT) item->SetPickable(quab);
    quab->interactions->PutInHand(item);
}

void LVL10_CUBA_QuabPickBanana::DropBanana() {
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    Character* quab = lm ? lm->quab.Get() : nullptr;
    if (!quab || !quab->interactions) return;
    // The throw does not look at the banana field: it acts on whatever his interactions hold
    // first.
    quab->interactions->ThrowFirstItem(throwForce, eng::Vec3{0, 0, 0});
}

static const auto kReg = eng::Register<LVL10_CUBA_QuabPickBanana, eng::Component>("LVL10_CUBA_QuabPickBanana")
                             .Field("banana", &LVL10_CUBA_QuabPickBanana::banana)
                             .Field("throwForce", &LVL10_CUBA_QuabPickBanana::throwForce)
                             .Method("PickBanana", &LVL10_CUBA_QuabPickBanana::PickBanana)
                             .Method("DropBanana", &LVL10_CUBA_QuabPickBanana::DropBanana);

}  // namespace zot
