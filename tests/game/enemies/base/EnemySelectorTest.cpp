// What an ordinary enemy swings with: the set follows what it holds, and a forced blow comes once. Kavrim
// swings from his bridge set only above the bridge height. The thrower enemy gets a new item only while its
// hands are empty.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/stats/CharacterArmor.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/base/CharacterAttackSelector_ENEMY.h"
#include "game/enemies/kavrim/CharacterAttackSelector_KAVRIM.h"
#include "game/enemies/launcher/CharacterStats_LAUNCHER.h"
#include "game/items/pickables/PickableItem.h"

namespace {

using zot::Character;
using zot::CharacterAttack;
using zot::PickableItem;
using GROUP = CharacterAttack::GROUP;

// A spawned enemy is put through the whole attack choice and judged by the name of the attack that
// comes back. Tests change one input at a time, such as the held item, a forced attack or the
// height, and then ask again through Pick.
class EnemySelector : public test::EnemyLevel {
protected:
    // Returns the name of the object that carries the chosen attack, or an empty text for no
    // attack, so a missing choice shows up as a failed comparison instead of a null access. Each
    // call is a real choice and uses up a forced blow.
    std::string Pick(Character* e) {
        CharacterAttack* a = e->attacks->ChooseSetAndAttack(GROUP::ATTACK0);
        return a ? a->gameObject()->name() : "";
    }
    // The object carries nothing but the pickable component and its type. It belongs to the
    // caller, who has to destroy it.
    PickableItem* Item(PickableItem::Type type) {
        auto* item = eng::GameObject::Create("Held")->AddComponent<PickableItem>();
        item->type = type;
        return item;
    }
};

TEST_F(EnemySelector, TheSetFollowsWhatTheEnemyHolds) {
    Character* e = EnemyOf("ENEMY_BASE", {0, 0, 0});
    ASSERT_NE(e, nullptr);
    ASSERT_NE(dynamic_cast<zot::CharacterAttackSelector_ENEMY*>(e->attacks->selector()), nullptr);
    EXPECT_EQ(Pick(e), "Punch") << "bare hands";

    struct Case {
        PickableItem::Type type;
        const char* attack;
    };
    // The table holds types on both sides of the rule: two that bring out the swing and three that
    // leave the punch, so holding something is not enough by itself.
    const Case cases[] = {
        {PickableItem::Type::BIG_BOX, "Swing"},   {PickableItem::Type::STICK, "Swing"},
        {PickableItem::Type::SMALL_BOX, "Punch"}, {PickableItem::Type::PAN, "Punch"},
        {PickableItem::Type::TWO_HANDS, "Punch"},
    };
    for (const Case& k : cases) {
        PickableItem* item = Item(k.type);
        item->SetPickable();
        ASSERT_TRUE(e->interactions->PutInHand(item));
        EXPECT_EQ(Pick(e), k.attack) << static_cast<int>(k.type);
        // The hand lets go before the item is destroyed, so the next round starts with empty hands
        // and no tie to the old item.
        e->interactions->DropAllItems(0.0f);
        eng::Destroy(item->gameObject());
        Step(1);
    }
    EXPECT_EQ(Pick(e), "Punch") << "empty hands again";
}

TEST_F(EnemySelector, AForcedBlowComesOnceThenTheSetChoosesAgain) {
    Character* e = EnemyOf("ENEMY_BASE", {0, 0, 0});
    ASSERT_NE(e, nullptr);
    // Swing is no bare-handed blow; only a rule's forcing brings it out.
    e->attacks->selector()->ForceNextAttack(e->attacks->defaultSet().GetByName("Swing"));
    EXPECT_EQ(Pick(e), "Swing");
    // Nothing was forced since the last pick, so the empty hands decide again.
    EXPECT_EQ(Pick(e), "Punch");
}

TEST_F(EnemySelector, EveryEnemyKindFightsThroughItsSelector) {
    for (const char* templ : {"ENEMY_FAT", "ENEMY_MUSCLED"}) {
        Character* e = EnemyOf(templ, {0, 0, 0});
        ASSERT_NE(e, nullptr) << templ;
        EXPECT_NE(dynamic_cast<zot::CharacterAttackSelector_ENEMY*>(e->attacks->selector()), nullptr) << templ;
        EXPECT_EQ(Pick(e), "Punch") << templ;
        eng::Destroy(e->gameObject());
        Step(1);
    }
    // The log is read after both kinds have spawned and attacked, so one complaint from either of
    // them fails here.
    EXPECT_EQ(CountLogged("has no attacks"), 0);
    EXPECT_EQ(CountLogged("CUSTOM_SELECTOR"), 0);
}

TEST_F(EnemySelector, KavrimTakesHisBridgeSetOnlyAboveTheBridgeHeight) {
    Character* e = EnemyOf("ENEMY_KAVRIM", {0, 0, 0});
    ASSERT_NE(e, nullptr);
    ASSERT_NE(dynamic_cast<zot::CharacterAttackSelector_KAVRIM*>(e->attacks->selector()), nullptr);
    struct Case {
        float y;
        const char* attack;
    };
    // The pair 3.0 and 3.01 pins the limit: exactly 3 still belongs to the ground set. No frame
    // runs between the move and the pick, so the enemy cannot fall to another height first.
    for (const Case k : {Case{0.0f, "Punch"}, Case{3.0f, "Punch"}, Case{3.01f, "Stomp"}, Case{8.0f, "Stomp"}}) {
        e->transform()->SetPosition({0, k.y, 0});
        EXPECT_EQ(Pick(e), k.attack) << k.y;
    }
    // A forced blow is not his way: the height still decides.
    e->attacks->selector()->ForceNextAttack(e->attacks->defaultSet().GetByName("Punch"));
    // He still stands at 8 from the last case, so a Punch here would mean the forcing had worked.
    EXPECT_EQ(Pick(e), "Stomp");
    // A group the set lacks gives the set's first attack.
    e->transform()->SetPosition({0, 0, 0});
    CharacterAttack* a = e->attacks->ChooseSetAndAttack(GROUP::COMBO0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "Punch");
    e->transform()->SetPosition({0, 4, 0});
    a = e->attacks->ChooseSetAndAttack(GROUP::COMBO0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "Stomp");
}

TEST_F(EnemySelector, TheNamedEnemiesAndTheThrowerLoadCleanly) {
    const auto unexplained = [&] { return static_cast<int>(errors.size()); };
    // Errors logged before the first spawn are left out; only growth during the loop counts.
    const int before = unexplained();
    for (const char* templ :
         {"ENEMY_LAUNCHER", "ENEMY_TELLUMO", "ENEMY_FORNAXI", "BOSS_TELLUMO", "BOSS_FORNAXI", "ENEMY_KAVRIM"}) {
        Character* e = EnemyOf(templ, {0, 0, 0});
        ASSERT_NE(e, nullptr) << templ;
        EXPECT_NE(Pick(e), "") << templ;
        // Half a second of play at 60 frames a second, so errors that come only while the enemy
        // acts are caught too.
        Step(30);
        eng::Destroy(e->gameObject());
        Step(1);
    }
    EXPECT_EQ(unexplained(), before);
    EXPECT_EQ(CountLogged("Bad value"), 0);
    EXPECT_EQ(CountLogged("not found"), 0);
}

class Launcher : public test::EnemyLevel {
protected:
    int HeldCount(Character* e) {
        int n = 0;
        // Counts hands, not items: the same item in both hands would give 2.
        for (int h = 0; h < 2; ++h) n += e->interactions->GetItemInHand(h) != nullptr;
        return n;
    }
    // Adding a half rounds to the nearest frame, where a bare cast would cut a product just under
    // a whole number down by one: 1.1 seconds gives 66 frames, 3.5 gives 210.
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(Launcher, ANewItemComesOnlyWhenTheHandsAreEmpty) {
    Character* e = EnemyOf("TEST_Launcher", {0, 0, 0});
    ASSERT_NE(e, nullptr);
    ASSERT_NE(dynamic_cast<zot::CharacterStats_LAUNCHER*>(e->stats.Get()), nullptr);
    Step(2);
    ASSERT_EQ(HeldCount(e), 1) << "the starting item";
    zot::IPickableItem* first = e->interactions->GetFirstItemInHands();
    // More than three times the 1.1 seconds that bring a new item below, so it is the full hand
    // that holds the next one back.
    Seconds(3.5f);
    EXPECT_EQ(HeldCount(e), 1) << "still holding: no second item";
    EXPECT_EQ(e->interactions->GetFirstItemInHands(), first);

    e->interactions->DropAllItems(0.0f);
    ASSERT_EQ(HeldCount(e), 0);
    Seconds(1.1f);
    EXPECT_EQ(HeldCount(e), 1) << "one due moment later a new item";
    // The old pointer is only compared, never followed, so it does not matter what became of the
    // dropped item.
    EXPECT_NE(e->interactions->GetFirstItemInHands(), first);
}

TEST_F(Launcher, WithoutAnItemComponentNothingEverComes) {
    Character* e = EnemyOf("TEST_Launcher", {0, 0, 0});
    ASSERT_NE(e, nullptr);
    Step(2);
    // The two frames before this let the starting item arrive. The component goes before the hands
    // are emptied, so nothing can refill them.
    eng::Destroy(e->gameObject()->GetComponent<zot::AddPickableItemOnStart>());
    e->interactions->DropAllItems(0.0f);
    Seconds(4.0f);
    EXPECT_EQ(HeldCount(e), 0);
}

}  // namespace
