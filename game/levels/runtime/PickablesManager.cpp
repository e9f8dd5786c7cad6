// Pickables bookkeeping: both candidacy maps always change together, and the drop rates grow with every
// defeated enemy until an item of their kind drops.
#include "game/levels/runtime/PickablesManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/items/consumables/ConsumableItem.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

namespace {

// The comparison is left to the element type: a PickableRef is compared through its live object, a
// character handle with the plain pointer. Each match goes, so the caller need not rely on the
// list being free of duplicates.
template <class List, class T>
void EraseAll(List& list, const T& value) {
    std::erase_if(list, [&](const auto& e) { return e == value; });
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e == value; });
}

// Candidates may also be characters, which fail this cast and so never count as two-handed; null
// answers false as well.
bool IsTwoHands(IPickableItem* item) {
    auto* p = dynamic_cast<PickableItem*>(item);
    return p && p->type == PickableItem::Type::TWO_HANDS;
}

// IPickableItem and eng::Object are reached from each other by a cross-cast, which needs the
// runtime type. Null comes back for a null item and for an item that is no eng::Object, so one
// test of the result covers both cases throughout the manager.
eng::Object* ObjectOf(IPickableItem* item) { return dynamic_cast<eng::Object*>(item); }

// The books are looked up from const answers too; a lookup never changes them.
template <class K, class V>
V* Find(const eng::RefMap<K, V>& map, const eng::Ref<K>& key) {
    return const_cast<eng::RefMap<K, V>&>(map).Find(key);
}

}  // namespace

// An item that is no eng::Object leaves the handle empty, and Get() then answers null as it does
// for a dead object.
PickableRef::PickableRef(IPickableItem* item) : _ref(ObjectOf(item)) {}

IPickableItem* PickableRef::Get() const { return dynamic_cast<IPickableItem*>(_ref.Get()); }

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid for callers that keep it.
const PickablesManager::CharacterList& PickablesManager::EMPTY_CHARACTERS_ARRAY() {
    static const CharacterList empty;
    return empty;
}

void PickablesManager::AddToPickables(IPickableItem* item) {
    // The duplicate check keeps at most one entry per item, which is why RemoveFromPickables can
    // stop at the first match.
    if (item && ObjectOf(item) && !Contains(pickables, item)) pickables.emplace_back(item);
}

void PickablesManager::RemoveFromPickables(IPickableItem* item) {
    // Dead entries go on the way: nobody can ask about them any more.
    std::erase_if(pickables, [&](const PickableRef& e) { return e.Get() == nullptr; });
    // With the dead entries already erased, a null item matches nothing here; before the purge it
    // would have equalled any dead handle.
    auto it = std::find_if(pickables.begin(), pickables.end(), [&](const PickableRef& e) { return e == item; });
    if (it != pickables.end()) pickables.erase(it);
}

// Indexing with [] creates an empty list where the key is new and leaves an existing list alone.
// Either argument may be null, and then only the other side is opened. An opened but empty list
// differs from no list: CheckUniquePickable answers false only for the latter.
void PickablesManager::InitBind(Character* picker, IPickableItem* item) {
    if (picker) candidateCharacterToPickableBinds[eng::Ref<Character>(picker)];
    if (ObjectOf(item)) candidatePickableToCharacterBinds[eng::Ref<eng::Object>(ObjectOf(item))];
}

// Books the pair on both sides. Each side checks for itself whether the entry is there, so
// repeated trigger contacts for the same pair leave one entry, and one RemoveCandidateBind undoes
// them all.
void PickablesManager::AddCandidateBind(Character* picker, IPickableItem* item) {
    if (!picker || !ObjectOf(item)) return;
    InitBind(picker, item);
    auto& items = candidateCharacterToPickableBinds[eng::Ref<Character>(picker)];
    if (!Contains(items, item)) items.emplace_back(item);
    auto& chars = candidatePickableToCharacterBinds[eng::Ref<eng::Object>(ObjectOf(item))];
    if (!Contains(chars, picker)) chars.emplace_back(picker);
}

void PickablesManager::RemoveCandidateBind(Character* picker, IPickableItem* item) {
    if (!picker || !ObjectOf(item)) return;
    // Opens both lists first, so a pair that was never booked ends with two empty lists instead of
    // missing keys.
    InitBind(picker, item);
    EraseAll(candidateCharacterToPickableBinds[eng::Ref<Character>(picker)], item);
    EraseAll(candidatePickableToCharacterBinds[eng::Ref<eng::Object>(ObjectOf(item))], picker);
}

// Takes the item out of every character's list, then empties the item's own list. The key stays,
// so the item still counts as known, with no character in reach. Find is used rather than [] so
// that clearing an unknown item adds no entry.
void PickablesManager::ClearPickableItem(IPickableItem* item) {
    if (!ObjectOf(item)) return;
    for (auto& e : candidateCharacterToPickableBinds) EraseAll(e.value, item);
    if (CharacterList* chars = Find(candidatePickableToCharacterBinds, eng::Ref<eng::Object>(ObjectOf(item))))
        chars->clear();
}

// The mirror of ClearPickableItem, for the character as picker only. If the character can itself
// be picked up, the list of those who may pick it is left as it is.
void PickablesManager::ClearCharacter(Character* character) {
    if (!character) return;
    for (auto& e : candidatePickableToCharacterBinds) EraseAll(e.value, character);
    if (PickableList* items = Find(candidateCharacterToPickableBinds, eng::Ref<Character>(character))) items->clear();
}

// Returns a copy without the dead handles; the stored list is not pruned. Because it is a copy,
// callers can go on iterating while the maps change.
PickablesManager::PickableList PickablesManager::CandidatesOf(Character* character) const {
    PickableList live;
    if (const PickableList* items =
            character ? Find(candidateCharacterToPickableBinds, eng::Ref<Character>(character)) : nullptr)
        for (const PickableRef& e : *items)
            if (e.Get()) live.push_back(e);
    return live;
}

bool PickablesManager::HaveCharacterSomePickableItemsAround(Character* character) const {
    return !CandidatesOf(character).empty();
}

IPickableItem* PickablesManager::GetFirstPickableItemFromCharacter(Character* character) const {
    const PickableList items = CandidatesOf(character);
    return items.empty() ? nullptr : items.front().Get();
}

// Booking order decides within the preferred group too: for a weapon, an apple and a chicken
// booked in that order, the apple is returned. With no consumable or character among them it would
// be the weapon.
IPickableItem* PickablesManager::GetFirstPickableItemFromCharacterWithPriority(Character* character) const {
    const PickableList items = CandidatesOf(character);
    for (const PickableRef& e : items) {
        IPickableItem* item = e.Get();
        if (dynamic_cast<ConsumableItem*>(item) || dynamic_cast<Character*>(item)) return item;
    }
    return items.empty() ? nullptr : items.front().Get();
}

PickablesManager::CharacterList PickablesManager::GetCharactersThatCanPickMe(IPickableItem* item) const {
    const CharacterList* chars =
        ObjectOf(item) ? Find(candidatePickableToCharacterBinds, eng::Ref<eng::Object>(ObjectOf(item))) : nullptr;
    if (!chars) return EMPTY_CHARACTERS_ARRAY();
    CharacterList live;
    for (const auto& c : *chars)
        if (c) live.push_back(c);
    return live;
}

int PickablesManager::GetCountOfCharactersThatCanPickMe(IPickableItem* item) const {
    return static_cast<int>(GetCharactersThatCanPickMe(item).size());
}

// True when no living character other than the given one is booked for the item. Dead handles are
// ignored, and an opened but empty list also gives true, since there is nobody to contradict it.
// An item without a list gives false.
bool PickablesManager::CheckUniquePickable(IPickableItem* item, Character* character) const {
    const CharacterList* chars =
        ObjectOf(item) ? Find(candidatePickableToCharacterBinds, eng::Ref<eng::Object>(ObjectOf(item))) : nullptr;
    if (!chars) return false;
    return std::all_of(chars->begin(), chars->end(),
                       [&](const eng::Ref<Character>& c) { return !c || c == character; });
}

void PickablesManager::MakeTwoHandsItemTheUniqueCandidate(Character* character, IPickableItem* item) {
    if (!character || !Find(candidateCharacterToPickableBinds, eng::Ref<Character>(character))) return;
    // Work on a copy: SetDefault may tell the manager about the item and touch the lists.
    const PickableList candidates = CandidatesOf(character);
    // Either the item passed in or any current candidate being two-handed is enough to go on;
    // otherwise the bookings stay untouched.
    if (!IsTwoHands(item) &&
        std::none_of(candidates.begin(), candidates.end(), [](const PickableRef& e) { return IsTwoHands(e.Get()); }))
        return;
    for (const PickableRef& candidate : candidates) {
        auto* p = dynamic_cast<PickableItem*>(candidate.Get());
        // Only candidates still in the PICKABLE state are reset; one that has moved on to another
        // state keeps it.
        if (p && p->state == PickableItem::STATE::PICKABLE) p->SetDefault();
    }
    // Comes after the loop and empties both sides of the books, including any pair that SetDefault
    // may have booked meanwhile.
    ClearCharacter(character);
}

bool PickablesManager::AnyHeroHPBelow(float percent) {
    if (!LevelManager::exists()) return false;
    LevelManager* lm = LevelManager::instance();
    // Either hero may be absent or have no stats yet; such a hero never counts as being below the
    // threshold.
    for (Character* hero : {lm->quab.Get(), lm->orvanel.Get()}) {
        if (hero && hero->stats && hero->stats->currentHPPercentage() < percent) return true;
    }
    return false;
}

bool PickablesManager::AnyHeroSpecialBelow(float charge) {
    if (!LevelManager::exists()) return false;
    LevelManager* lm = LevelManager::instance();
    for (Character* hero : {lm->quab.Get(), lm->orvanel.Get()}) {
        if (hero && hero->stats && hero->stats->specialAttackCharge < charge) return true;
    }
    return false;
}

float PickablesManager::GetHPItemDropRate() const {
    // The lower threshold must be tested first, since a hero below 33 is also below 66. The bonus
    // is added to the returned value only and never stored: a base of 5 gives 25, 15 or 5.
    if (AnyHeroHPBelow(33.0f)) return hpItemsDropRate + 20.0f;
    if (AnyHeroHPBelow(66.0f)) return hpItemsDropRate + 10.0f;
    return hpItemsDropRate;
}

float PickablesManager::GetManaItemDropRate() const {
    if (AnyHeroSpecialBelow(33.0f)) return manaItemsDropRate + 10.0f;
    if (AnyHeroSpecialBelow(66.0f)) return manaItemsDropRate + 5.0f;
    return manaItemsDropRate;
}

int PickablesManager::Roll(int lo, int hi) { return roll ? roll(lo, hi) : eng::Random::Int(lo, hi); }

std::string PickablesManager::RollConsumableItemName() {
    const std::vector<std::string>* list = nullptr;
    // The default roll gives 0 to 99 and the test includes equality, so a rate of 15 passes for 0
    // to 15, 16 cases in 100. The mana roll is made only when this one fails, which matters when
    // fixed rolls are supplied.
    if (GetHPItemDropRate() >= static_cast<float>(Roll(0, 100))) {
        list = AnyHeroHPBelow(33.0f) ? &hpItems_big : &hpItems_standard;
        // A health drop resets both rates, while a mana drop resets only its own and lets the
        // health rate keep growing.
        hpItemsDropRate = 5.0f;
        manaItemsDropRate = 5.0f;
    } else if (GetManaItemDropRate() >= static_cast<float>(Roll(0, 100))) {
        list = AnyHeroSpecialBelow(33.0f) ? &manaItems_big : &manaItems_standard;
        manaItemsDropRate = 5.0f;
    }
    // Content may empty a list; that drops nothing rather than reading past its end.
    if (!list || list->empty()) return {};
    // The upper bound is exclusive, so the shared generator stays within the list already; the
    // clamp holds a supplied roll function to it as well. For five names a roll of 5 becomes index
    // 4.
    const int index = std::clamp(Roll(0, static_cast<int>(list->size())), 0, static_cast<int>(list->size()) - 1);
    return (*list)[static_cast<std::size_t>(index)];
}

// Each call is a real roll that may reset the rates, so it must be made once per possible drop and
// not to peek at the result.
std::shared_ptr<const eng::Template> PickablesManager::GetConsumableItemAccordingToSpawnRules() {
    const std::string name = RollConsumableItemName();
    if (name.empty()) return nullptr;
    eng::Log::Info("*************************************************************************** DROP ITEM : " + name);
    return eng::Resources::Load<eng::Template>("Items/" + name);
}

}  // namespace zot
