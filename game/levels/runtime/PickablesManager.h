// The level's book of things that can be picked up: the registry of pickable items, the two-way record of
// which character is in reach of which item (trigger contacts add and remove pairs), and the roll that
// decides which consumable a spawner or a defeated enemy drops. A plain object owned by the level manager.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class Template;
}

namespace zot {

class Character;
class IPickableItem;

// A weak handle to anything pickable (an item or a character): reads as none once its object is gone.
class PickableRef {
public:
    PickableRef() = default;
    PickableRef(IPickableItem* item);
    IPickableItem* Get() const;
    bool operator==(const PickableRef& o) const { return _ref.Key() == o._ref.Key(); }
    bool operator==(const IPickableItem* item) const { return Get() == item; }
    const eng::Ref<eng::Object>& ref() const { return _ref; }

private:
    eng::Ref<eng::Object> _ref;
};

class PickablesManager {
public:
    using CharacterList = std::vector<eng::Ref<Character>>;
    using PickableList = std::vector<PickableRef>;

    // Handed out for items nobody has ever touched.
    static const CharacterList& EMPTY_CHARACTERS_ARRAY();

    // Entries whose object died read as none and are skipped by every answer.
    PickableList pickables;
    eng::RefMap<Character, PickableList> candidateCharacterToPickableBinds;
    eng::RefMap<eng::Object, CharacterList> candidatePickableToCharacterBinds;
    int capPowerupQty = 2;
    float hpItemsDropRate = 5.0f;
    float manaItemsDropRate = 5.0f;
    std::vector<std::string> hpItems_standard{"Apple", "Hamburger", "Hamburger", "Apple", "Chicken"};
    std::vector<std::string> hpItems_big{"Apple", "Hamburger", "Chicken", "Chicken", "Chicken", "Chicken"};
    std::vector<std::string> manaItems_standard{"BeansCan", "Pan"};
    std::vector<std::string> manaItems_big{"BeansCan", "Pan", "Pan"};

    // Integer in [lo, hi) for the drop rolls and the choice among names; the shared generator unless a
    // test wants fixed rolls.
    std::function<int(int, int)> roll;

    // ---- registry ----
    void AddToPickables(IPickableItem* item);
    void RemoveFromPickables(IPickableItem* item);
    const PickableList& GetAllPickables() const { return pickables; }
    void Update() {}

    // ---- candidacies ----
    void InitBind(Character* picker, IPickableItem* item);
    void AddCandidateBind(Character* picker, IPickableItem* item);
    void RemoveCandidateBind(Character* picker, IPickableItem* item);
    void ClearPickableItem(IPickableItem* item);
    void ClearCharacter(Character* character);
    bool HaveCharacterSomePickableItemsAround(Character* character) const;
    IPickableItem* GetFirstPickableItemFromCharacter(Character* character) const;
    // Consumables and carriable characters come first; else the first candidate.
    IPickableItem* GetFirstPickableItemFromCharacterWithPriority(Character* character) const;
    CharacterList GetCharactersThatCanPickMe(IPickableItem* item) const;
    int GetCountOfCharactersThatCanPickMe(IPickableItem* item) const;
    bool CheckUniquePickable(IPickableItem* item, Character* character) const;
    // A two-handed item never shares a character's reach: when one is involved, every pickable candidate
    // goes back to its default look and the character keeps no candidacy.
    void MakeTwoHandsItemTheUniqueCandidate(Character* character, IPickableItem* item);

    // ---- drops ----
    void IncrementHPItemsDropRate(float value) { hpItemsDropRate += value; }
    void IncrementManaItemsDropRate(float value) { manaItemsDropRate += value; }
    float GetHPItemDropRate() const;
    float GetManaItemDropRate() const;
    // The name chosen by the rules (empty when nothing drops); the rates are updated as for a drop.
    std::string RollConsumableItemName();
    // The template "Items/" + the chosen name, or none.
    std::shared_ptr<const eng::Template> GetConsumableItemAccordingToSpawnRules();

private:
    // The character's candidates whose objects are still alive, in booking order.
    PickableList CandidatesOf(Character* character) const;
    int Roll(int lo, int hi);
    // Whether either hero is below the threshold (health percentage, or special charge).
    static bool AnyHeroHPBelow(float percent);
    static bool AnyHeroSpecialBelow(float charge);
};

}  // namespace zot
