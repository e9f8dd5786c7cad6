// The level's pickables book in a level with both heroes: the two candidacy maps always agree, the
// priority and uniqueness answers, the two-handed rule, and the drop rates and rolls (with scripted rolls).
#include <gtest/gtest.h>

#include <deque>

#include "engine/core/GameObject.h"
#include "game/HeroesLevel.h"
#include "game/items/consumables/ConsumableItem.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"

namespace {

using zot::PickableItem;
using zot::PickablesManager;

class PickablesLevel : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
        pm = lm->pickablesManager();
    }

    template <class T = PickableItem>
    T* Item(const char* name, PickableItem::Type type = PickableItem::Type::SMALL_BOX) {
        T* item = eng::GameObject::Create(name)->AddComponent<T>();
        item->type = type;
        return item;
    }

    // Feeds the manager's rolls from a list, in order.
    void Script(std::deque<int> rolls) {
        scripted = std::move(rolls);
        pm->roll = [this](int lo, int hi) {
            EXPECT_FALSE(scripted.empty()) << "unexpected roll in [" << lo << ", " << hi << ")";
            if (scripted.empty()) return lo;
            const int r = scripted.front();
            scripted.pop_front();
            EXPECT_GE(r, lo);
            EXPECT_LT(r, hi);
            return r;
        };
    }

    void SetHero(zot::Character* hero, float hpPercent, float special) {
        hero->stats->maxHealth = 100.0f;
        hero->stats->health = hpPercent;
        hero->stats->specialAttackCharge = special;
    }

    PickablesManager* pm = nullptr;
    std::deque<int> scripted;
};

TEST_F(PickablesLevel, TheLevelManagerKeepsOneBook) {
    EXPECT_EQ(lm->pickablesManager(), pm);
    EXPECT_EQ(pm->capPowerupQty, 2);
    EXPECT_FLOAT_EQ(pm->hpItemsDropRate, 5.0f);
    EXPECT_FLOAT_EQ(pm->manaItemsDropRate, 5.0f);
}

TEST_F(PickablesLevel, RegistryKeepsOrderWithoutDuplicates) {
    PickableItem* a = Item("A");
    PickableItem* b = Item("B");
    pm->AddToPickables(a);
    pm->AddToPickables(b);
    pm->AddToPickables(a);
    EXPECT_EQ(pm->GetAllPickables(), (PickablesManager::PickableList{a, b}));
    pm->RemoveFromPickables(a);
    pm->RemoveFromPickables(a);  // not there any more: no change
    EXPECT_EQ(pm->GetAllPickables(), (PickablesManager::PickableList{b}));
}

TEST_F(PickablesLevel, CandidacyMapsAlwaysAgree) {
    PickableItem* box = Item("Box");
    PickableItem* stick = Item("Stick");

    // Never seen: neutral answers, and the shared empty array.
    EXPECT_FALSE(pm->HaveCharacterSomePickableItemsAround(quab));
    EXPECT_EQ(pm->GetFirstPickableItemFromCharacter(quab), nullptr);
    EXPECT_EQ(&pm->EMPTY_CHARACTERS_ARRAY(), &PickablesManager::EMPTY_CHARACTERS_ARRAY());
    EXPECT_TRUE(pm->GetCharactersThatCanPickMe(box).empty());
    EXPECT_EQ(pm->GetCountOfCharactersThatCanPickMe(box), 0);

    // Removing a pair never added only makes the two empty entries.
    pm->RemoveCandidateBind(quab, box);
    ASSERT_TRUE(pm->candidateCharacterToPickableBinds.Contains(quab));
    ASSERT_TRUE(pm->candidatePickableToCharacterBinds.Contains(static_cast<eng::Object*>(box)));
    EXPECT_TRUE(pm->candidateCharacterToPickableBinds[quab].empty());
    EXPECT_TRUE(pm->candidatePickableToCharacterBinds[static_cast<eng::Object*>(box)].empty());

    // The same pair twice is one pair on each side.
    pm->AddCandidateBind(quab, box);
    pm->AddCandidateBind(quab, box);
    pm->AddCandidateBind(quab, stick);
    pm->AddCandidateBind(orvanel, box);
    EXPECT_EQ(pm->candidateCharacterToPickableBinds[quab], (PickablesManager::PickableList{box, stick}));
    EXPECT_EQ(pm->GetCharactersThatCanPickMe(box), (PickablesManager::CharacterList{quab, orvanel}));
    EXPECT_EQ(pm->GetCountOfCharactersThatCanPickMe(box), 2);
    EXPECT_EQ(pm->GetFirstPickableItemFromCharacter(quab), box);

    // The returned array is a copy, not the live list.
    auto copy = pm->GetCharactersThatCanPickMe(box);
    copy.clear();
    EXPECT_EQ(pm->GetCountOfCharactersThatCanPickMe(box), 2);

    pm->RemoveCandidateBind(quab, box);
    EXPECT_EQ(pm->candidateCharacterToPickableBinds[quab], (PickablesManager::PickableList{stick}));
    EXPECT_EQ(pm->GetCharactersThatCanPickMe(box), (PickablesManager::CharacterList{orvanel}));

    // Clearing an item takes it off every character; clearing a character off every item. Entries stay.
    pm->AddCandidateBind(quab, box);
    pm->ClearPickableItem(box);
    EXPECT_EQ(pm->candidateCharacterToPickableBinds[quab], (PickablesManager::PickableList{stick}));
    EXPECT_TRUE(pm->candidateCharacterToPickableBinds[orvanel].empty());
    EXPECT_EQ(pm->GetCountOfCharactersThatCanPickMe(box), 0);
    EXPECT_TRUE(pm->candidatePickableToCharacterBinds.Contains(static_cast<eng::Object*>(box)));

    pm->AddCandidateBind(orvanel, stick);
    pm->ClearCharacter(quab);
    EXPECT_FALSE(pm->HaveCharacterSomePickableItemsAround(quab));
    EXPECT_EQ(pm->GetCharactersThatCanPickMe(stick), (PickablesManager::CharacterList{orvanel}));
    EXPECT_TRUE(pm->HaveCharacterSomePickableItemsAround(orvanel));
}

TEST_F(PickablesLevel, AGoneItemOrPickerIsNoLongerOffered) {
    PickableItem* box = Item("Box");
    PickableItem* stick = Item("Stick");
    pm->AddToPickables(box);
    pm->AddCandidateBind(quab, box);
    pm->AddCandidateBind(quab, stick);
    pm->AddCandidateBind(orvanel, stick);
    eng::DestroyImmediate(box->gameObject());
    EXPECT_EQ(pm->GetFirstPickableItemFromCharacter(quab), stick);
    EXPECT_EQ(pm->GetFirstPickableItemFromCharacterWithPriority(quab), stick);
    pm->RemoveFromPickables(stick);
    EXPECT_TRUE(pm->GetAllPickables().empty()) << "the dead entry went with the next removal";

    zot::Character* thug = Spawn("Characters/ENEMY_BASE", {8, 0, 0});
    Step(1);
    pm->AddCandidateBind(thug, stick);
    EXPECT_EQ(pm->GetCountOfCharactersThatCanPickMe(stick), 3);
    eng::DestroyImmediate(thug->gameObject());
    EXPECT_EQ(pm->GetCharactersThatCanPickMe(stick), (PickablesManager::CharacterList{quab, orvanel}));
    const PickablesManager::CharacterList* listed =
        pm->candidatePickableToCharacterBinds.Find(eng::Ref<eng::Object>(static_cast<eng::Object*>(stick)));
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->size(), 2u) << "the destroyed picker is struck off, not only skipped";
}

TEST_F(PickablesLevel, PriorityPrefersConsumablesAndCharacters) {
    PickableItem* plain = Item("Box");
    auto* food = Item<zot::ConsumableItem>("Food");

    EXPECT_EQ(pm->GetFirstPickableItemFromCharacterWithPriority(quab), nullptr);  // no entry
    pm->InitBind(quab, plain);
    EXPECT_EQ(pm->GetFirstPickableItemFromCharacterWithPriority(quab), nullptr);  // empty list
    pm->AddCandidateBind(quab, plain);
    EXPECT_EQ(pm->GetFirstPickableItemFromCharacterWithPriority(quab), plain);
    pm->AddCandidateBind(quab, orvanel);  // a carriable character
    pm->AddCandidateBind(quab, food);
    EXPECT_EQ(pm->GetFirstPickableItemFromCharacterWithPriority(quab), orvanel);
    pm->RemoveCandidateBind(quab, orvanel);
    EXPECT_EQ(pm->GetFirstPickableItemFromCharacterWithPriority(quab), food);
    EXPECT_EQ(pm->GetFirstPickableItemFromCharacter(quab), plain);
}

TEST_F(PickablesLevel, UniquePickable) {
    PickableItem* box = Item("Box");
    EXPECT_FALSE(pm->CheckUniquePickable(box, quab));  // never seen
    pm->InitBind(quab, box);
    EXPECT_TRUE(pm->CheckUniquePickable(box, quab));  // empty list: unique for anyone
    EXPECT_TRUE(pm->CheckUniquePickable(box, orvanel));
    pm->AddCandidateBind(quab, box);
    EXPECT_TRUE(pm->CheckUniquePickable(box, quab));
    EXPECT_FALSE(pm->CheckUniquePickable(box, orvanel));
    pm->AddCandidateBind(orvanel, box);
    EXPECT_FALSE(pm->CheckUniquePickable(box, quab));
}

TEST_F(PickablesLevel, TwoHandedItemsNeverShareAReach) {
    PickableItem* plain = Item("Box");
    PickableItem* other = Item("Stick", PickableItem::Type::STICK);
    PickableItem* big = Item("Barrel", PickableItem::Type::TWO_HANDS);

    // No entry: nothing happens.
    pm->MakeTwoHandsItemTheUniqueCandidate(quab, big);
    EXPECT_FALSE(pm->candidateCharacterToPickableBinds.Contains(quab));

    // No two-handed item involved: nothing changes.
    plain->state = PickableItem::STATE::PICKABLE;
    pm->AddCandidateBind(quab, plain);
    pm->AddCandidateBind(quab, other);
    pm->MakeTwoHandsItemTheUniqueCandidate(quab, other);
    EXPECT_EQ(plain->state, PickableItem::STATE::PICKABLE);
    EXPECT_EQ(pm->GetCountOfCharactersThatCanPickMe(plain), 1);

    // Touching a two-handed item while a plain one is a candidate: the plain one goes back to default,
    // and the character keeps no candidacy.
    other->state = PickableItem::STATE::PICKED;  // only PICKABLE candidates are reset
    pm->AddCandidateBind(orvanel, plain);
    pm->MakeTwoHandsItemTheUniqueCandidate(quab, big);
    EXPECT_EQ(plain->state, PickableItem::STATE::DEFAULT);
    EXPECT_EQ(other->state, PickableItem::STATE::PICKED);
    EXPECT_FALSE(pm->HaveCharacterSomePickableItemsAround(quab));
    // Back to default, the plain item clears its own candidacies too.
    EXPECT_EQ(pm->GetCountOfCharactersThatCanPickMe(plain), 0);

    // A two-handed item already among the candidates triggers the rule for any item.
    pm->AddCandidateBind(quab, big);
    pm->AddCandidateBind(quab, other);
    pm->MakeTwoHandsItemTheUniqueCandidate(quab, other);
    EXPECT_FALSE(pm->HaveCharacterSomePickableItemsAround(quab));
    EXPECT_EQ(pm->GetCountOfCharactersThatCanPickMe(big), 0);
}

TEST_F(PickablesLevel, EffectiveRatesFollowTheWeakestHero) {
    struct Case {
        float quabHP, orvHP, quabSp, orvSp, hp, mana;
    };
    const Case cases[] = {
        {100, 100, 100, 100, 5, 5},  // everyone fine: stored rates
        {70, 67, 70, 66, 5, 5},      // thresholds are strict
        {30, 100, 100, 100, 25, 5},  // one hero under a third of its health
        {100, 50, 100, 100, 15, 5},  // under two thirds
        {32, 65, 100, 100, 25, 5},   // the lower band wins
        {100, 100, 20, 100, 5, 15},  // special charge under a third
        {100, 100, 100, 40, 5, 10},  // under two thirds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.quabHP << "/" << c.orvHP << " " << c.quabSp << "/" << c.orvSp);
        SetHero(quab, c.quabHP, c.quabSp);
        SetHero(orvanel, c.orvHP, c.orvSp);
        EXPECT_FLOAT_EQ(pm->GetHPItemDropRate(), c.hp);
        EXPECT_FLOAT_EQ(pm->GetManaItemDropRate(), c.mana);
    }
    pm->IncrementHPItemsDropRate(5);
    pm->IncrementManaItemsDropRate(2.5f);
    EXPECT_FLOAT_EQ(pm->hpItemsDropRate, 10.0f);
    EXPECT_FLOAT_EQ(pm->manaItemsDropRate, 7.5f);
}

TEST_F(PickablesLevel, DropRolls) {
    SetHero(quab, 30, 100);
    SetHero(orvanel, 100, 100);

    // Quab at 30 %: effective health rate 25, so a roll of 25 drops from the big list; both rates reset.
    pm->hpItemsDropRate = 5;
    pm->manaItemsDropRate = 12;
    Script({25, 2});
    EXPECT_EQ(pm->RollConsumableItemName(), pm->hpItems_big[2]);
    EXPECT_FLOAT_EQ(pm->hpItemsDropRate, 5.0f);
    EXPECT_FLOAT_EQ(pm->manaItemsDropRate, 5.0f);

    // A roll of 26 misses health; the second roll decides the special item (standard list: charges full).
    pm->manaItemsDropRate = 30;
    pm->hpItemsDropRate = 5;
    Script({26, 30, 1});
    EXPECT_EQ(pm->RollConsumableItemName(), pm->manaItems_standard[1]);
    EXPECT_FLOAT_EQ(pm->manaItemsDropRate, 5.0f);

    // Both rolls miss: nothing drops, nothing resets.
    pm->hpItemsDropRate = 7;
    Script({99, 99});
    EXPECT_EQ(pm->RollConsumableItemName(), "");
    EXPECT_FLOAT_EQ(pm->hpItemsDropRate, 7.0f);

    // Healthy heroes: the standard health list; a low charge picks the big special list.
    SetHero(quab, 100, 10);
    pm->hpItemsDropRate = 100;
    Script({99, 4});
    EXPECT_EQ(pm->RollConsumableItemName(), pm->hpItems_standard[4]);
    pm->hpItemsDropRate = 5;
    pm->manaItemsDropRate = 5;
    Script({6, 15, 2});  // 6 > 5 misses health; 15 <= 5 + 10 drops special
    EXPECT_EQ(pm->RollConsumableItemName(), pm->manaItems_big[2]);
    EXPECT_TRUE(scripted.empty());
}

TEST_F(PickablesLevel, AnEmptiedListDropsNothing) {
    SetHero(quab, 100, 100);
    SetHero(orvanel, 100, 100);
    pm->hpItems_standard.clear();
    pm->hpItemsDropRate = 100;
    Script({0});
    EXPECT_EQ(pm->RollConsumableItemName(), "");
}

TEST_F(PickablesLevel, AMissingTemplateGivesNone) {
    SetHero(quab, 100, 100);
    SetHero(orvanel, 100, 100);
    pm->hpItems_standard = {"NoSuchFood"};
    pm->hpItemsDropRate = 100;
    Script({0, 0});
    EXPECT_EQ(pm->GetConsumableItemAccordingToSpawnRules(), nullptr);
    EXPECT_EQ(CountLogged("DROP ITEM : NoSuchFood"), 1);
    errors.clear();
    warnings.clear();
}

}  // namespace
