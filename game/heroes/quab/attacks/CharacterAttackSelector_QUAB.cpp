/*
 * Maps the held item to one of the attack sets and draws an attack of the wanted group from it.
 * Select gets its set from GetCurrentSet, which asks PickSet and falls back when that set has no
 * attacks; a forced name is tried before the random draw. That name is static, so the first
 * selector to choose from a filled set uses it up, whoever set it.
 */
#include "game/heroes/quab/attacks/CharacterAttackSelector_QUAB.h"

#include <string>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {

void CharacterAttackSelector_QUAB::InitializeSets(CharacterAttackManager* manager) {
    for (CharacterAttackSet* s : {&standardSet, &bigItemInHandSet, &panItemInHandSet_R, &panItemInHandSet_L,
                                  &stickInHandSet, &twoHandsSet, &smallItemInHandSet_R, &smallItemInHandSet_L})
        s->Initialize(manager);
}

// Does not return null. Without a manager the standard set comes back unchecked, so it may be
// empty, which is why Select tests HasAttacks again before it uses up a forced name.
CharacterAttackSet* CharacterAttackSelector_QUAB::GetCurrentSet(CharacterAttackManager* manager) {
    if (!manager) return &standardSet;
    CharacterAttackSet* set = PickSet(manager);
    // A set the template left empty would leave him without a blow: bare fists, else every attack.
    if (!set->HasAttacks()) set = &standardSet;
    return set->HasAttacks() ? set : &manager->defaultSet();
}

CharacterAttackSet* CharacterAttackSelector_QUAB::PickSet(CharacterAttackManager* manager) {
    // Select has already initialized the sets by the time it gets here, so Initialize runs twice
    // on them in one selection and must bear repeated calls.
    InitializeSets(manager);
    Character* c = manager->character();
    CharacterInteractions* hands = c ? c->interactions.Get() : nullptr;
    // A held thing that is not a PickableItem fails the cast and counts as bare fists.
    auto* item = hands ? dynamic_cast<PickableItem*>(hands->GetFirstItemInHands()) : nullptr;
    if (!item) return &standardSet;
    using Type = PickableItem::Type;
    using H = CharacterInteractions::HANDS;
    // Compares the item itself with the content of each hand: a pan in the left hand gives
    // panItemInHandSet_L. An item found in neither hand falls back to the standard set.
    auto byHand = [&](CharacterAttackSet& right, CharacterAttackSet& left) -> CharacterAttackSet* {
        if (hands->GetItemInHand(static_cast<int>(H::RIGHT)) == item) return &right;
        if (hands->GetItemInHand(static_cast<int>(H::LEFT)) == item) return &left;
        return &standardSet;
    };
    switch (item->type) {
        case Type::BIG_BOX: return &bigItemInHandSet;
        case Type::STICK: return &stickInHandSet;
        case Type::TWO_HANDS: return &twoHandsSet;
        case Type::PAN: return byHand(panItemInHandSet_R, panItemInHandSet_L);
        case Type::SMALL_BOX: return byHand(smallItemInHandSet_R, smallItemInHandSet_L);
    }
    return &standardSet;
}

CharacterAttack* CharacterAttackSelector_QUAB::Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) {
    if (!manager) return nullptr;
    InitializeSets(manager);
    CharacterAttackSet* set = GetCurrentSet(manager);
    if (!set) return nullptr;
    // The forced blow goes with the next choice made from a set that has attacks; one the set lacks is
    // dropped with a warning rather than kept for a later, unrelated choice.
    if (!forceNextAttack.empty() && set->HasAttacks()) {
        // The exchange empties the name before the lookup, so it is gone whether or not the set
        // knows it.
        const std::string name = std::exchange(forceNextAttack, std::string());
        if (CharacterAttack* forced = set->GetByName(name)) return forced;
        eng::Log::Warning("The forced attack " + name + " is in no attack of the current set");
    }
    // The specials sit in every set so that they can be asked for by name; a button press never
    // draws them.
    for (int tries = 0; tries < 8; ++tries) {
        // An empty draw ends the search at once with null. A draw that hits a by-name attack costs
        // one of the eight tries, and the bound keeps a group made up of such attacks from looping
        // forever.
        CharacterAttack* pick = set->GetRandomByGroupWithHeightCheck(group);
        if (!pick || !IsAskedForByName(pick)) return pick;
    }
    // After eight unlucky draws the group is walked in list order and the first ordinary attack
    // wins. This path makes no height check, and a group with by-name attacks alone gives null.
    if (const auto* list = set->GetAllFromGroup(group))
        for (const eng::Ref<CharacterAttack>& a : *list)
            if (a && !IsAskedForByName(a.Get())) return a->Get();
    return nullptr;
}

// Matches the name of the attack's game object, exactly and with case, not its class. Renaming
// such an object without changing this list would let the random draw pick it.
bool CharacterAttackSelector_QUAB::IsAskedForByName(CharacterAttack* attack) {
    static const char* const kNamed[] = {"AutoFist", "Disarm", "Batman", "HammerFist_DOUBLE",
                                         "BackJab",  "Scrum",  "FistUR", "Push"};
    const std::string& name = attack->gameObject()->name();
    for (const char* n : kNamed)
        if (name == n) return true;
    return false;
}

namespace {
using S = CharacterAttackSelector_QUAB;
// The comma expression runs Register for its effect and yields true, which gives the constant a
// value to be initialized with. The registered function clears the one static string, so a forced
// name does not outlive a reset.
const bool kReset = (eng::Statics::Register([] { S::forceNextAttack.clear(); }), true);
}  // namespace

static const auto kReg = eng::Register<S, CharacterAttackSelector>("CharacterAttackSelector_QUAB")
                             .Field("standardSet", &S::standardSet)
                             .Field("bigItemInHandSet", &S::bigItemInHandSet)
                             .Field("panItemInHandSet_R", &S::panItemInHandSet_R)
                             .Field("panItemInHandSet_L", &S::panItemInHandSet_L)
                             .Field("stickInHandSet", &S::stickInHandSet)
                             .Field("twoHandsSet", &S::twoHandsSet)
                             .Field("smallItemInHandSet_R", &S::smallItemInHandSet_R)
                             .Field("smallItemInHandSet_L", &S::smallItemInHandSet_L);

}  // namespace zot
