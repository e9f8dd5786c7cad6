// Item throwers: the walk timing, the throw's aim and the hand point, who they aim at, a peek-a-boo
// sequence that throws once and goes back out of sight, the hits of heroes' items that kill them, and the
// throw lesson's talking thrower.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/enemies/thrower/EnemyThrower.h"
#include "game/items/devices/AnimatedDoor.h"
#include "game/ui/hud/HUDTextBalloon.h"
#include "support/ThrowersLevel.h"

namespace {

using eng::Vec3;
using zot::EnemyThrower;

// Drives item throwers frame by frame, from their plain geometry up to whole throwing turns. A
// thrower is set up while switched off, takes its body from a template enemy once it is switched
// on and stepped, and then runs its turn across frames, with isThrowing telling when that turn is
// over. The turn tests turn loop off, as they wait for that end. Hits are fed straight to
// OnItemHit, where the item's layer decides whether they count. The walk time checked first is
// distance over speed held within limits: 6 at speed 3 gives 2 seconds, while 90 would give 30 and
// is cut to 10.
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

// From a hand at height 6 to a target at the origin's height, the aim point also lies at 6, so the
// direction comes out level. A hand already at the aim point gives a zero vector instead of a
// division by zero length. Mirroring flips the sideways offset alone: the hand goes from x 11 to x
// 9 about a body at 10 and stays at height 5.
TEST(EnemyThrowerGeometry, AimsSixAboveTheTargetAndMirrorsTheHandWithTheBody) {
    test::ExpectVec3(EnemyThrower::ThrowDirection({0, 6, 0}, {10, 0, 0}), Vec3{1, 0, 0}, 1e-5f);
    test::ExpectVec3(EnemyThrower::ThrowDirection({3, 6, 1}, {3, 0, 1}), Vec3{0, 0, 0}, 1e-6f);
    test::ExpectVec3(EnemyThrower::AnchorToWorld({10, 0, 0}, {148, 100}, false), Vec3{11, 5, 0}, 1e-5f);
    test::ExpectVec3(EnemyThrower::AnchorToWorld({10, 0, 0}, {148, 100}, true), Vec3{9, 5, 0}, 1e-5f);
}

class EnemyThrowers : public test::ThrowersLevel {
protected:
    // For tests that need no settings before the start. Whatever must be set earlier, such as the
    // template, type or door, calls for NewThrower and a later SetActive.
    EnemyThrower* MakeThrower(const Vec3& at) {
        EnemyThrower* t = NewThrower(at);
        t->gameObject()->SetActive(true);
        Step();
        return t;
    }
};

TEST_F(EnemyThrowers, TakesItsBodyFromAnEnemyThatNeverWoke) {
    eng::GameObject* asleep = eng::GameObject::Create("Asleep");
    // Switched off before the Character is added, so that component never wakes and nothing it
    // would set up on waking can be counted on. The drawer is still there as a child object.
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
    // An ignorable hero is no candidate, which leaves one; twenty picks in a row make a lucky run
    // of a chance choice very unlikely.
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
    // Even odds give about 100 of 200 with a spread near 7, so these wide limits fail on a
    // lopsided choice and hardly ever on bad luck.
    EXPECT_GT(atQuab, 50);
    EXPECT_LT(atQuab, 150);
}

TEST_F(EnemyThrowers, APeekABooRisesThrowsOnceAndGoesBackOutOfSight) {
    EnemyThrower* t = MakeThrower({10, 0, 0});
    ASSERT_TRUE(t->enemyDrawer);
    EXPECT_FALSE(t->enemyDrawer->gameObject()->activeSelf()) << "hidden until it peeks";
    t->loop = false;
    // Start and end are the same point, so each walk has no length and takes the shortest time of
    // half a second.
    t->ThrowPeekABoo(quab, {12, 0, 0}, {12, 0, 0});
    EXPECT_TRUE(t->isThrowing);
    EXPECT_EQ(EnemyThrower::lastInstance.Get(), t);
    bool held = false, thrown = false;
    int frames = 0;
    for (; frames < 60 * 15 && t->isThrowing; ++frames) {
        Step();
        // The item reference is filled when the thrower takes an item and empties when it lets go,
        // so a throw shows as empty after full.
        if (t->throwableItem) held = true;
        else if (held) thrown = true;
    }
    EXPECT_TRUE(thrown) << "it took an item and let it go";
    // The two walks account for 60 frames at 60 a second; the other 50 have to come from the
    // waits.
    EXPECT_GE(frames, 110) << "two walks of half a second, the waits before and after the throw";
    EXPECT_FALSE(t->isThrowing) << "the sequence ends";
    EXPECT_FALSE(t->enemyDrawer->gameObject()->activeSelf());
}

// A door thrower opens its door to come out and shuts it behind itself once at its post.
TEST_F(EnemyThrowers, ADoorThrowerOpensItsDoorToComeOutAndShutsItAtItsPost) {
    using DS = zot::AnimatedDoor::DOOR_STATE;
    EnemyThrower* t = NewThrower({10, 0, 0});
    // Type, loop and door are set while the thrower is still off, so they are there when it
    // starts.
    t->enemyType = EnemyThrower::THROWER_TYPE::FROMDOOR;
    t->loop = false;
    t->door = eng::GameObject::Create("Door")->AddComponent<zot::AnimatedDoor>();
    t->gameObject()->SetActive(true);
    Step();
    t->startPos = {10, 0, 0};
    t->endPos = {13, 0, 0};
    ASSERT_EQ(t->door->state, DS::CLOSED);
    t->StartThrowerEnemy();
    Step();
    EXPECT_EQ(t->door->state, DS::OPEN) << "open before it steps out";
    // The door stays open during the walk of 3 units and is polled for up to three seconds; the
    // assertion after the loop tells a shut door from a wait that ran out.
    for (int frame = 0; frame < 60 * 3 && t->door->state == DS::OPEN; ++frame) Step();
    ASSERT_EQ(t->door->state, DS::CLOSED);
    EXPECT_TRUE(t->enemyDrawer->gameObject()->activeSelf()) << "out at its post";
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
    // One and a half hits' worth of health: the first hit leaves half a hit, so the thrower lives,
    // and the second takes it below zero.
    t->hp = damage * 1.5f;
    t->OnItemHit(item);
    EXPECT_FALSE(t->IsDead());
    t->OnItemHit(item);
    EXPECT_TRUE(t->IsDead());
    const float after = t->hp;
    t->OnItemHit(item);
    EXPECT_FLOAT_EQ(t->hp, after) << "hits after death are ignored";
    // Set by hand because no throw has run here; the dying thrower has to clear the shared
    // reference, or it would go on naming one that has left.
    EnemyThrower::lastInstance = t;
    eng::Ref<eng::GameObject> go = t->gameObject();
    for (int i = 0; i < 60 * 6 && go->activeSelf(); ++i) Step();
    EXPECT_FALSE(go->activeSelf()) << "the dead thrower goes after its blinks";
    EXPECT_EQ(EnemyThrower::lastInstance.Get(), nullptr);
}

// The throw lesson's talker rises, says its line and goes back down, throwing nothing; a hit of the
// heroes' sends it away at once, and no number of hits kills it, so that the lesson can always call it
// up again.
TEST_F(EnemyThrowers, TheLessonsTalkerSaysItsLineThrowsNothingAndAHitOnlySendsItAway) {
    eng::GameObject* go = eng::GameObject::Create("Talker");
    // Kept off until the template, items and clip names are in, as the body is made from them once
    // it starts.
    go->SetActive(false);
    auto* t = go->AddComponent<zot::ThrowTutorialCharacter>();
    t->templateEnemy = thug;
    t->pickables.emplace_back(fruit);
    t->intro = t->outro = "enemy_walk";
    t->still = "enemy_idle";
    t->loop = false;
    go->SetActive(true);
    Step();
    ASSERT_TRUE(t->enemyDrawer);
    t->SetPositions({12, 0, 0}, {12, 0, 0});
    t->ThrowPeekABoo(0.0f);
    bool talked = false, seen = false, held = false;
    for (int i = 0; i < 60 * 10 && t->isThrowing; ++i) {
        Step();
        // Sampled on each frame, since the balloon, the body and a held item may come and go
        // before the turn ends.
        talked |= !eng::World::FindAll<zot::HUDTextBalloon>().empty();
        seen |= t->enemyDrawer->gameObject()->activeSelf();
        held |= t->throwableItem != nullptr;
    }
    EXPECT_FALSE(t->isThrowing) << "its turn ends";
    EXPECT_TRUE(seen);
    EXPECT_TRUE(talked) << "it says its line";
    EXPECT_FALSE(held) << "it throws nothing";
    EXPECT_FALSE(t->enemyDrawer->gameObject()->activeSelf()) << "back out of sight";

    zot::PickableItem* rock = Make("Rock", {12, 1, 0});
    rock->state = zot::PickableItem::STATE::DROPPING;
    rock->gameObject()->SetLayer(zot::ZotCONSTS::Get().LAYER_PICKABLEITEM_GOOD);
    const float hp = t->hp;
    t->ThrowPeekABoo(0.0f);
    // The collider is enabled just while the talker can be hit, so the hits wait for it; striking
    // earlier would not test a standing talker.
    for (int i = 0; i < 60 * 5 && !(t->enemyCollider && t->enemyCollider->enabled()); ++i) Step();
    ASSERT_TRUE(t->enemyCollider && t->enemyCollider->enabled()) << "standing, open to a hit";
    // The first hit closes the collider and starts the retreat; the others check that repeated
    // hits still cost no health.
    for (int hit = 0; hit < 3; ++hit) t->OnItemHit(rock);
    EXPECT_FALSE(t->enemyCollider->enabled());
    EXPECT_FLOAT_EQ(t->hp, hp);
    EXPECT_FALSE(t->IsDead());
    for (int i = 0; i < 60 * 10 && t->isThrowing; ++i) Step();
    EXPECT_FALSE(t->isThrowing) << "gone back down";
    EXPECT_FALSE(t->enemyDrawer->gameObject()->activeSelf());
    EXPECT_TRUE(go->activeSelf()) << "alive, for the next call";
}

}  // namespace
