/*
 * Chooses which set her next attack comes from and draws one attack of the asked group out of it.
 * Select goes through GetCurrentSet, which initializes the sets on every call, then tests her
 * flight first and the heroes' hands second, and falls back to the standard set. The choice is not
 * kept between calls, so a bunch picked up or dropped counts from the next selection on.
 */
#include "game/bosses/clone/CharacterAttackSelector_BLACKWIDOW.h"

#include "engine/core/Registry.h"
#include "game/bosses/clone/CharacterStats_BLACKWIDOW.h"
#include "game/bosses/clone/PickableItem_BALLOON.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

bool HoldsABunch(Character* c) {
    // A null character or one without interactions gives false, and so does a first item of
    // another kind.
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    return i && dynamic_cast<PickableItem_BALLOON*>(i->GetFirstItemInHands()) != nullptr;
}

}  // namespace

bool CharacterAttackSelector_BLACKWIDOW::SomeoneHoldsABunch() {
    if (!LevelManager::exists()) return false;
    LevelManager* lm = LevelManager::instance();
    return HoldsABunch(lm->quab.Get()) || HoldsABunch(lm->orvanel.Get());
}

void CharacterAttackSelector_BLACKWIDOW::InitializeSets(CharacterAttackManager* manager) {
    for (CharacterAttackSet* s : {&standardSet, &someoneWithBaloonInHandSet, &flySet}) s->Initialize(manager);
}

CharacterAttackSet* CharacterAttackSelector_BLACKWIDOW::GetCurrentSet(CharacterAttackManager* manager) {
    InitializeSets(manager);
    Character* c = manager ? manager->character() : nullptr;
    CharacterStats_BLACKWIDOW* stats = CharacterStats_BLACKWIDOW::Get(c);
    // Flight is tested before the bunches, so once her stats say she is flying, a hero holding a
    // bunch no longer changes her set.
    if (stats && stats->flying) return &flySet;
    if (SomeoneHoldsABunch()) return &someoneWithBaloonInHandSet;
    return &standardSet;
}

CharacterAttack* CharacterAttackSelector_BLACKWIDOW::Select(CharacterAttackManager* manager,
                                                            CharacterAttack::GROUP group) {
    if (!manager) return nullptr;
    CharacterAttackSet* set = GetCurrentSet(manager);
    return set ? set->GetRandomByGroupWithHeightCheck(group) : nullptr;
}

static const auto kReg =
    eng::Register<CharacterAttackSelector_BLACKWIDOW, CharacterAttackSelector>("CharacterAttackSelector_BLACKWIDOW")
        .Field("standardSet", &CharacterAttackSelector_BLACKWIDOW::standardSet)
        .Field("someoneWithBaloonInHandSet", &CharacterAttackSelector_BLACKWIDOW::someoneWithBaloonInHandSet)
        .Field("flySet", &CharacterAttackSelector_BLACKWIDOW::flySet);

}  // namespace zot
