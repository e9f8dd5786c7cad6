// Pickables bookkeeping: both candidacy maps always change together, and the drop rates grow with every
// defeated enemy until an item of their kind drops.
#include "game/level/PickablesManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStats.h"
#include "game/level/LevelManager.h"
#include "game/items/PickableItem.h"

namespace zot {

namespace {

// Drops every copy of the value, not just the first, and leaves the list alone when the value is
// not in it.
template <class List, class T>
void EraseAll(List& list, T value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

template <class List, class T>
bool Contains(const List& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A null item or one of another class fails the cast and counts as not two-handed.
bool IsTwoHands(IPickableItem* item) {
    auto* p = dynamic_cast<PickableItem*>(item);
    return p && p->type == PickableItem::Type::TWO_HANDS;
}

}  // namespace

const PickablesManager::CharacterList& PickablesManager::EMPTY_CHARACTERS_ARRAY() {
    static const CharacterList empty;
    return empty;
}

void PickablesManager::AddToPickables(IPickableItem* item) {
    if (item && !Contains(pickables, item)) pickables.push_back(item);
}

void PickablesManager::RemoveFromPickables(IPickableItem* item) {
    auto it = std::find(pickables.begin(), pickables.end(), item);
    if (it != pickables.end()) pickables.erase(it);
}

// try_emplace leaves an existing list untouched. Keys are also created when an unknown pair is
// removed, so a key with an empty list is normal and the queries must handle it like a missing
// one.
void PickablesManager::InitBind(Character* picker, IPickableItem* item) {
    candidateCharacterToPickableBinds.try_emplace(picker);
    candidatePickableToCharacterBinds.try_emplace(item);
}

// The Contains checks make a repeated call harmless. New entries go to the back, so each list
// keeps the order of arrival that the GetFirst methods rely on.
void PickablesManager::AddCandidateBind(Character* picker, IPickableItem* item) {
    InitBind(picker, item);
    auto& items = candidateCharacterToPickableBinds[picker];
    if (!Contains(items, item)) items.push_back(item);
    auto& chars = candidatePickableToCharacterBinds[item];
    if (!Contains(chars, picker)) chars.push_back(picker);
}

void PickablesManager::RemoveCandidateBind(Character* picker, IPickableItem* item) {
    InitBind(picker, item);
    EraseAll(candidateCharacterToPickableBinds[picker], item);
    EraseAll(candidatePickableToCharacterBinds[item], picker);
}

// The item is taken out of every character's list as well as its own being emptied; doing only one
// half would leave the two maps disagreeing. The key itself stays.
void PickablesManager::ClearPickableItem(IPickableItem* item) {
    for (auto& [character, items] : candidateCharacterToPickableBinds) EraseAll(items, item);
    auto it = candidatePickableToCharacterBinds.find(item);
    if (it != candidatePickableToCharacterBinds.end()) it->second.clear();
}

void PickablesManager::ClearCharacter(Character* character) {
    for (auto& [item, chars] : candidatePickableToCharacterBinds) EraseAll(chars, character);
    auto it = candidateCharacterToPickableBinds.find(character);
    if (it != candidateCharacterToPickableBinds.end()) it->second.clear();
}

bool PickablesManager::HaveCharacterSomePickableItemsAround(Character* character) const {
    auto it = candidateCharacterToPickableBinds.find(character);
    return it != candidateCharacterToPickableBinds.end() && !it->second.empty();
}

IPickableItem* PickablesManager::GetFirstPickableItemFromCharacter(Character* character) const {
    auto it = candidateCharacterToPickableBinds.find(character);
    if (it == candidateCharacterToPickableBinds.end() || it->second.empty()) return nullptr;
    return it->second.front();
}

// The first consumable or character in the list wins over anything that came earlier: with a plain
// item first and a consumable second, the consumable is returned. Without either kind, the front
// of the list is.
IPickableItem* PickablesManager::GetFirstPickableItemFromCharacterWithPriority(Character* character) const {
    auto it = candidateCharacterToPickableBinds.find(character);
    if (it == candidateCharacterToPickableBinds.end()) return nullptr;
    for (IPickableItem* item : it->second) {
        if (dynamic_cast<ConsumableItem*>(item) || dynamic_cast<Character*>(item)) return item;
    }
    return it->second.empty() ? nullptr : it->second.front();
}

PickablesManager::CharacterList PickablesManager::GetCharactersThatCanPickMe(IPickableItem* item) const {
    auto it = candidatePickableToCharacterBinds.find(item);
    if (it == candidatePickableToCharacterBinds.end()) return EMPTY_CHARACTERS_ARRAY();
    return it->second;
}

int PickablesManager::GetCountOfCharactersThatCanPickMe(IPickableItem* item) const {
    auto it = candidatePickableToCharacterBinds.find(item);
    return it == candidatePickableToCharacterBinds.end() ? 0 : static_cast<int>(it->second.size());
}

// An item that was never bound gives false, whereas one whose list has been emptied gives true,
// because all_of holds for an empty range.
bool PickablesManager::CheckUniquePickable(IPickableItem* item, Character* character) const {
    auto it = candidatePickableToCharacterBinds.find(item);
    if (it == candidatePickableToCharacterBinds.end()) return false;
    return std::all_of(it->second.begin(), it->second.end(), [&](Character* c) { return c == character; });
}

// Acts only if the given item or one of the character's candidates is two-handed. Candidates still
// in the PICKABLE state are set back to default, and the character then ends up with no candidates
// at all, the given item included.
void PickablesManager::MakeTwoHandsItemTheUniqueCandidate(Character* character, IPickableItem* item) {
    auto it = candidateCharacterToPickableBinds.find(character);
    if (it == candidateCharacterToPickableBinds.end()) return;
    const PickableList& items = it->second;
    if (!IsTwoHands(item) && std::none_of(items.begin(), items.end(), IsTwoHands)) return;
    // Work on a copy: SetDefault may tell the manager about the item and touch the lists.
    const PickableList candidates = items;
    for (IPickableItem* candidate : candidates) {
        auto* p = dynamic_cast<PickableItem*>(candidate);
        if (p && p->state == PickableItem::STATE::PICKABLE) p->SetDefault();
    }
    ClearCharacter(character);
}

// The comparison is strict, so a hero at exactly the limit does not count. Missing heroes are
// skipped, and without a level the answer is false, which means no bonus on the drop rate.
bool PickablesManager::AnyHeroHPBelow(float percent) {
    if (!LevelManager::exists()) return false;
    LevelManager* lm = LevelManager::instance();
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

// The lower limit is tested first, since health below 33 is also below 66. From a base rate of 5,
// a hero at 20 percent gives 25, one at 50 percent gives 15, and two healthy heroes leave it at 5.
float PickablesManager::GetHPItemDropRate() const {
    if (AnyHeroHPBelow(33.0f)) return hpItemsDropRate + 20.0f;
    if (AnyHeroHPBelow(66.0f)) return hpItemsDropRate + 10.0f;
    return hpItemsDropRate;
}

// Works like the health rate with half the bonus: from a base of 5, a charge of 20 gives 15 and a
// charge of 50 gives 10.
float PickablesManager::GetManaItemDropRate() const {
    if (AnyHeroSpecialBelow(33.0f)) return manaItemsDropRate + 10.0f;
    if (AnyHeroSpecialBelow(66.0f)) return manaItemsDropRate + 5.0f;
    return manaItemsDropRate;
}

// A roll function that has been set replaces the random generator and gets the same bounds, so the
// outcome of a drop can be controlled.
int PickablesManager::Roll(int lo, int hi) { return roll ? roll(lo, hi) : eng::Random::Int(lo, hi); }

// Health is rolled first, and mana gets its own roll only if that fails. A rate of 25 succeeds on
// a roll of 25 or less. A health drop resets both rates, a mana drop only its own, and the reset
// happens even when the chosen list turns out to be empty.
std::string PickablesManager::RollConsumableItemName() {
    const std::vector<std::string>* list = nullptr;
    if (GetHPItemDropRate() >= static_cast<float>(Roll(0, 100))) {
        list = AnyHeroHPBelow(33.0f) ? &hpItems_big : &hpItems_standard;
        hpItemsDropRate = 5.0f;
        manaItemsDropRate = 5.0f;
    } else if (GetManaItemDropRate() >= static_cast<float>(Roll(0, 100))) {
        list = AnyHeroSpecialBelow(33.0f) ? &manaItems_big : &manaItems_standard;
        manaItemsDropRate = 5.0f;
    }
    // Content may empty a list; that drops nothing rather than reading past its end.
    if (!list || list->empty()) return {};
    // The clamp keeps the index valid whatever the roll returns: with three names, a roll of 3
    // becomes 2.
    const int index = std::clamp(Roll(0, static_cast<int>(list->size())), 0, static_cast<int>(list->size()) - 1);
    return (*list)[static_cast<std::size_t>(index)];
}

std::shared_ptr<const eng::Template> PickablesManager::GetConsumableItemAccordingToSpawnRules() {
    const std::string name = RollConsumableItemName();
    // An empty name means that nothing drops, so no template is looked up and the caller gets
    // null.
    if (name.empty()) return nullptr;
    eng::Log::Info("*************************************************************************** DROP ITEM : " + name);
    return eng::Resources::Load<eng::Template>("Items/" + name);
}

}  // namespace zot
