// Item throwers: the walk timing, the throw's aim and the hand point, who they aim at, a peek-a-boo
// sequence that throws once and goes back out of sight, and the hits of heroes' items that kill them.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/enemies/thrower/EnemyThrower.h"
#include "support/ThrowersLevel.h"

namespace {

using eng::Vec3;
using zot::EnemyThrower;

TEST(EnemyThrowerGeometry, WalksLastHalfASecondToTenSeconds) {
    struct Case {
        Vec3 from, to;
        float speed, seconds;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 3, 0.5f},  // standing still still takes the short walk
        {{0, 0, 0}, {6, 0, 0}, 3, 2.0f},
        {{0, 0, 0}, {0, 0, 90}, 3, 10.0f},  // capped
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(EnemyThrower::TravelTime(c.from, c.to, c.speed), c.seconds);
}

TEST(EnemyThrowerGeometry, AimsSixAboveTheTargetAndMirrorsTheHandWithTheBody) {
    test::ExpectVec3(EnemyThrower::ThrowDirection({0, 6, 0}, {10, 0, 0}), Vec3{1, 0, 0}, 1e-5f);
    test::ExpectVec3(EnemyThrower::ThrowDirection({3, 6, 1}, {3, 0, 1}), Vec3{0, 0, 0}, 1e-6f);
    test::ExpectVec3(EnemyThrower::AnchorToWorld({10, 0, 0}, {148, 100}, false), Vec3{11, 5, 0}, 1e-5f);
    test::ExpectVec3(EnemyThrower::AnchorToWorld({10, 0, 0}, {148, 100}, true), Vec3{9, 5, 0}, 1e-5f);
}

class EnemyThrowers : public test::ThrowersLevel {
protected:
    EnemyThrower* MakeThrower(const Vec3& at) {
        EnemyThrower* t = NewThrower(at);
        t->gameObject()->SetActive(true);
        Step();
        return t;
    }
};

TEST_F(EnemyThrowers, TakesItsBodyFromAnEnemyThatNeverWoke) {
    eng::GameObject* asleep = eng::GameObject::Create("Asleep");
    asleep->SetActive(false);
    eng::Instantiate(thug->drawer->gameObject(), asleep->transform());
    zot::Character* sleeper = asleep->AddComponent<zot::Character>();
    EnemyThrower* t = NewThrower({10, 0, 0});
    t->templateEnemy = sleeper;
    t->gameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(t->enemyDrawer);
}

TEST_F(EnemyThrowers, AimAtTheOnlyHeroAvailableElseAtEitherByChance) {
    EnemyThrower* t = MakeThrower({10, 0, 0});
    orvanel->ToggleIgnorable(true);
    for (int i = 0; i < 20; ++i) {
        t->GetTarget();
        ASSERT_EQ(t->throwtarget.Get(), quab->transform());
    }
    orvanel->ToggleIgnorable(false);
    int atQuab = 0;
    for (int i = 0; i < 200; ++i) {
        t->GetTarget();
        atQuab += t->throwtarget.Get() == quab->transform();
    }
    EXPECT_GT(atQuab, 50);
    EXPECT_LT(atQuab, 150);
}

TEST_F(EnemyThrowers, APeekABooRisesThrowsOnceAndGoesBackOutOfSight) {
    EnemyThrower* t = MakeThrower({10, 0, 0});
    ASSERT_TRUE(t->enemyDrawer);
    EXPECT_FALSE(t->enemyDrawer->gameObject()->activeSelf()) << "hidden until it peeks";
    t->loop = false;
    t->ThrowPeekABoo(quab, {12, 0, 0}, {12, 0, 0});
    EXPECT_TRUE(t->isThrowing);
    EXPECT_EQ(EnemyThrower::lastInstance.Get(), t);
    bool held = false, thrown = false;
    int frames = 0;
    for (; frames < 60 * 15 && t->isThrowing; ++frames) {
        Step();
        if (t->throwableItem) held = true;
        else if (held) thrown = true;
    }
    EXPECT_TRUE(thrown) << "it took an item and let it go";
    EXPECT_GE(frames, 110) << "two walks of half a second, the waits before and after the throw";
    EXPECT_FALSE(t->isThrowing) << "the sequence ends";
    EXPECT_FALSE(t->enemyDrawer->gameObject()->activeSelf());
}

TEST_F(EnemyThrowers, OnlyTheHeroesItemsHurtAndTheLastHitKills) {
    EnemyThrower* t = MakeThrower({10, 0, 0});
    t->hp = 2;
    zot::PickableItem* item = Make("Rock", {10, 1, 0});
    item->state = zot::PickableItem::STATE::DROPPING;  // in flight, unthrown by anyone: damage 1
    item->gameObject()->SetLayer(zot::ZotCONSTS::Get().LAYER_PICKABLEITEM_EVIL);
    t->OnItemHit(item);
    EXPECT_FLOAT_EQ(t->hp, 2.0f) << "an enemy's item passes through";
    item->gameObject()->SetLayer(zot::ZotCONSTS::Get().LAYER_PICKABLEITEM_GOOD);
    const float damage = item->GetDamageValue();
    ASSERT_GT(damage, 0.0f);
    t->hp = damage * 1.5f;
    t->OnItemHit(item);
    EXPECT_FALSE(t->IsDead());
    t->OnItemHit(item);
    EXPECT_TRUE(t->IsDead());
    const float after = t->hp;
    t->OnItemHit(item);
    EXPECT_FLOAT_EQ(t->hp, after) << "hits after death are ignored";
    EnemyThrower::lastInstance = t;
    eng::Ref<eng::GameObject> go = t->gameObject();
    for (int i = 0; i < 60 * 6 && go->activeSelf(); ++i) Step();
    EXPECT_FALSE(go->activeSelf()) << "the dead thrower goes after its blinks";
    EXPECT_EQ(EnemyThrower::lastInstance.Get(), nullptr);
}

}  // namespace
