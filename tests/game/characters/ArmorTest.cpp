// Designer add-ons on characters: armour takes every hit until it breaks (and may leave an item), the
// starting item is handed over once, and a beaten character's drops respect the cap, the roll and the
// number of entries of its table.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/stats/CharacterArmor.h"
#include "game/items/consumables/ConsumableItem.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/PickablesManager.h"

namespace {

using zot::Character;

class AddOns : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
        pm = lm->pickablesManager();
        enemy = Spawn("Characters/ENEMY_BASE", {10, 0, 0});
        enemy->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        Step(1);
    }
    template <class T>
    T* AddOn(Character* c, const char* name) {
        return eng::GameObject::Create(name, c->transform())->AddComponent<T>();
    }
    // The enemy's own spawner: the village thug carries one.
    zot::PickableItemsSpawner* SpawnerOf(Character* c) {
        auto* spawner = c->gameObject()->GetComponent<zot::PickableItemsSpawner>();
        return spawner ? spawner : c->gameObject()->AddComponent<zot::PickableItemsSpawner>();
    }
    static int Count(const char* name) {
        int n = 0;
        for (auto* p : eng::World::FindAll<zot::PickableItem>())
            if (p->gameObject()->name().rfind(name, 0) == 0 && !p->gameObject()->IsDestroyPending()) ++n;
        return n;
    }
    // Beaten by a blow that leaves him no health, lying dead (not destroyed, not stunned), the frames after it
    // played.
    void Beat(Character* c) {
        c->stats->health = 0.0f;
        c->destroyOnDeath = false;
        c->stats->isStunnable = false;
        c->commander->ProcessHit(lm->genericGroundDamager(), {5, 0, 0}, zot::DamagerHitType::STANDARD);
        Step(3);
    }
    // Every item lying about goes, out of the pickables book too.
    void ClearDrops() {
        for (auto* p : eng::World::FindAll<zot::PickableItem>()) {
            pm->RemoveFromPickables(p);
            eng::Destroy(p->gameObject());
        }
    }
    // Every drop roll of the pickables book succeeds with the test food; counts the rolls asked.
    void FoodAlwaysDrops() {
        pm->hpItems_standard = {"TEST_Food"};
        pm->hpItemsDropRate = 1000.0f;
        pm->roll = [this](int lo, int) {
            ++rolls;
            return lo;
        };
    }

    zot::PickablesManager* pm = nullptr;
    Character* enemy = nullptr;
    int rolls = 0;
};

TEST_F(AddOns, ArmourTakesEveryHitUntilItBreaksAndMayLeaveAnItem) {
    for (bool withDrop : {false, true}) {
        SCOPED_TRACE(withDrop ? "with a drop" : "without a drop");
        auto* armor = AddOn<zot::CharacterArmor>(enemy, "Helmet");
        armor->hp = 10.0f;
        if (withDrop) armor->pickableItemToDrop = eng::TemplateRef("Items/TEST_Box");
        Step(2);
        ASSERT_EQ(enemy->stats->armor(), armor) << "registered a frame after it starts";
        const float health = enemy->stats->health;
        enemy->stats->ApplyDamage(6.0f, nullptr);
        EXPECT_FLOAT_EQ(enemy->stats->health, health);
        EXPECT_FALSE(armor->broken());
        enemy->stats->ApplyDamage(50.0f, nullptr);  // the breaking blow does not hurt either
        EXPECT_FLOAT_EQ(enemy->stats->health, health);
        EXPECT_TRUE(armor->broken());
        EXPECT_EQ(enemy->stats->armor(), nullptr);
        Step(1);
        EXPECT_EQ(Count("TEST_Box"), withDrop ? 1 : 0);
        enemy->stats->ApplyDamage(5.0f, nullptr);
        EXPECT_LT(enemy->stats->health, health) << "bare again";
        for (auto* p : eng::World::FindAll<zot::PickableItem>()) eng::Destroy(p->gameObject());
        Step(1);
    }
}

TEST_F(AddOns, ArmourWithoutAWearerReportsAndStaysOut) {
    auto* armor = eng::GameObject::Create("LooseHelmet")->AddComponent<zot::CharacterArmor>();
    Step(2);
    EXPECT_EQ(CountLogged("Character component not found in parent"), 1);
    EXPECT_EQ(armor->_character, nullptr);
    errors.clear();
}

TEST_F(AddOns, TheStartingItemIsHandedOverOnce) {
    auto* start = AddOn<zot::AddPickableItemOnStart>(enemy, "StartWith");
    start->pickableItemTemplates = {eng::TemplateRef("Items/TEST_Box")};
    // Switched off and on again before its first frame: still one item.
    start->SetEnabled(false);
    start->SetEnabled(true);
    Step(3);
    start->SetEnabled(false);
    start->SetEnabled(true);
    Step(1);
    EXPECT_EQ(Count("TEST_Box"), 1);
    EXPECT_TRUE(start->_spawned);
    ASSERT_NE(start->_spawnedPickableItem, nullptr);
    EXPECT_EQ(enemy->interactions->GetItemInHand(0), start->_spawnedPickableItem.Get());
}

TEST_F(AddOns, DropsRespectTheCapTheRollAndTheTable) {
    struct Case {
        const char* what;
        int spawnerCap, levelCap;
        float foodDistance;  // two uneaten consumables at this distance; 0 for none
        int probability, entries;
        int drops;
    };
    const Case cases[] = {
        {"two uneaten consumables within 30 reach the cap", 2, 2, 25.0f, 100, 1, 0},
        {"the same two farther than 30", 2, 2, 31.0f, 100, 1, 1},
        {"a spawner cap of 0 never stops", 0, 2, 25.0f, 100, 1, 1},
        {"a level cap of 0 never stops", 2, 0, 25.0f, 100, 1, 1},
        {"probability 0 never drops", 2, 2, 0.0f, 0, 1, 0},
        {"one drop per table entry", 2, 2, 0.0f, 100, 3, 3},
        {"an empty table drops nothing", 2, 2, 0.0f, 100, 0, 0},
    };
    auto* spawner = SpawnerOf(enemy);
    FoodAlwaysDrops();
    for (const Case& k : cases) {
        std::vector<zot::ConsumableItem*> near;
        if (k.foodDistance > 0.0f)
            for (int i = 0; i < 2; ++i) {
                auto* food = eng::GameObject::Create("Near")->AddComponent<zot::ConsumableItem>();
                food->transform()->SetPosition(enemy->GetPosition() + eng::Vec3{k.foodDistance, 0, 0});
                pm->AddToPickables(food);
                near.push_back(food);
            }
        spawner->capPowerupQty = k.spawnerCap;
        pm->capPowerupQty = k.levelCap;
        spawner->probability = k.probability;
        spawner->templates.assign(static_cast<std::size_t>(k.entries), eng::TemplateRef("Items/TEST_Food"));
        rolls = 0;
        spawner->Spawn(enemy->GetPosition() + eng::Vec3{0, 6, 0}, 100.0f);
        Step(1);
        EXPECT_EQ(Count("TEST_Food"), k.drops) << k.what;
        ClearDrops();
        Step(1);
    }
}

TEST_F(AddOns, AnEvilDeathDropsFromItsTable) {
    auto* spawner = SpawnerOf(enemy);
    spawner->templates = {eng::TemplateRef("Items/TEST_Food"), eng::TemplateRef("Items/TEST_Food")};
    FoodAlwaysDrops();
    Beat(enemy);
    EXPECT_EQ(Count("TEST_Food"), 2);
}

// The game's ordinary men, the village thug and those built on him, drop by the level's rules when beaten:
// one roll a defeat, what it drops the rules' choice.
TEST_F(AddOns, TheOrdinaryMenDropByTheLevelsRules) {
    FoodAlwaysDrops();
    for (const char* kind : {"Characters/ENEMY_BASE", "Characters/ENEMY_OFFICE_THUG", "Characters/ENEMY_SHADOW_THUG",
                             "Characters/ENEMY_THEATER_HENCHMAN", "Characters/ENEMY_TRAINROOF"}) {
        SCOPED_TRACE(kind);
        Character* man = Spawn(kind, {20, 0, 0});
        ASSERT_NE(man, nullptr);
        man->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        Step(1);
        ASSERT_NE(man->gameObject()->GetComponent<zot::PickableItemsSpawner>(), nullptr);
        Beat(man);
        EXPECT_EQ(Count("TEST_Food"), 1);
        ClearDrops();
        eng::DestroyImmediate(man->gameObject());
        Step(1);
    }
}

}  // namespace
