// Devices that hit enemies: the door struck open into them (its side, its one swing, who it hits and when
// again, the pause), the invisible fist that sweeps back at whoever hit it, and the cart pushed along its rail (the push factor, the rail's ends, running into
// enemies and past heroes, the rolling sound's speed).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/HeroesLevel.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/items/devices/hazards/DamagerCartItem.h"
#include "game/items/devices/hazards/DamagerDoor.h"
#include "game/items/devices/hazards/InvisibleFist.h"

namespace {

using zot::DamagerDoor;
using HD = DamagerDoor::ActivationHitDirection;

// Devices are struck by calling ApplyDamage and run into characters by calling their trigger
// handlers, so each test decides when a contact happens. Frames are stepped only where time
// matters, as for a swing, a sweep or a roll. The cart tests build on the same helpers for enemies
// and their colliders.
class Hitting : public test::HeroesLevel {
protected:
    DamagerDoor* Door(HD dir) {
        eng::GameObject* go = eng::GameObject::Create("Door");
        go->transform()->SetPosition({0, 0, 0});
        go->AddComponent<eng::BoxCollider>()->SetTrigger(true);
        auto* d = go->AddComponent<DamagerDoor>();
        // Set before the first step, so the door starts with the side and the way of moving that
        // the case needs.
        d->ActivationHitDir = dir;
        d->moveDirection = {2, 0, 0};
        Step();
        return d;
    }
    zot::Character* Enemy(const eng::Vec3& at) {
        zot::Character* t = Thug(at);
        Step(2);
        t->faction = zot::Character::Faction::EVIL;
        // Plenty of health, so that a hit shows as a loss and is unlikely to kill him. The maximum
        // goes up too, to keep health within it.
        t->stats->health = t->stats->maxHealth = 500.0f;
        return t;
    }
    static eng::Collider* ColliderOf(zot::Character* c) {
        return c->gameObject()->GetComponentInChildren<eng::Collider>();
    }
    static bool Reeling(zot::Character* c) {
        // A hit may end in either state, and the tests accept both. A null state gives false,
        // since dynamic_cast of null is null.
        return dynamic_cast<zot::CharacterState_HITTED*>(c->currentState()) ||
               dynamic_cast<zot::CharacterState_STUNNED*>(c->currentState());
    }
};

TEST_F(Hitting, TheDoorOpensOnlyForAPushFromItsSideAndOnceAtATime) {
    struct Case {
        HD dir;
        float pushX;
        bool opens;
    };
    // The sign of the push along x must match the side of the door. A push of 0 opens neither
    // one-sided door, but BOTH takes it.
    const Case cases[] = {{HD::LEFTtoRIGHT, 1, true},  {HD::LEFTtoRIGHT, -1, false}, {HD::LEFTtoRIGHT, 0, false},
                          {HD::RIGHTtoLEFT, -1, true}, {HD::RIGHTtoLEFT, 1, false},  {HD::BOTH, 0, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.dir) * 10 + static_cast<int>(k.pushX));
        DamagerDoor* d = Door(k.dir);
        d->ApplyDamage(1, {k.pushX, 0, 0}, nullptr);
        EXPECT_EQ(d->_hitting, k.opens);
        // Removed at once, even in mid-swing, because the next door stands in the same place.
        eng::DestroyImmediate(d->gameObject());
    }
}

TEST_F(Hitting, TheSwingComesBackAfterItsTimeOfUnpausedPlayAndAStrikeMeanwhileDoesNothing) {
    Build();
    DamagerDoor* d = Door(HD::BOTH);
    d->ApplyDamage(1, {1, 0, 0}, nullptr);
    Step(30);
    EXPECT_GT(d->transform()->position().x, 0.5f);
    d->ApplyDamage(1, {1, 0, 0}, nullptr);  // ignored: the swing goes on, not started over
    level.game->Pause();
    Step(120);
    EXPECT_TRUE(d->_hitting) << "the pause holds the waits";
    level.game->Resume();
    // Thirty steps ran before the pause and 32 run after it, 62 in all, a little over a second.
    // Had the second strike started the swing over, 32 would not be enough to end it.
    Step(32);
    EXPECT_FALSE(d->_hitting);
    test::ExpectVec3(d->transform()->position(), {0, 0, 0});
}

TEST_F(Hitting, TheSwingHitsEnemiesOnceWhileTheyReelAndNeverTheHeroes) {
    Build();
    zot::Character* thug = Enemy({1, 0, 0});
    DamagerDoor* d = Door(HD::BOTH);
    const float before = thug->stats->health;
    // The trigger alone does no harm: the door hurts only while _hitting is set, and nothing has
    // struck it yet.
    d->OnTriggerStay(ColliderOf(thug));
    EXPECT_FLOAT_EQ(thug->stats->health, before) << "no swing, no hit";
    d->ApplyDamage(1, {1, 0, 0}, nullptr);
    d->OnTriggerStay(ColliderOf(thug));
    ASSERT_TRUE(Reeling(thug));
    const float afterOne = thug->stats->health;
    EXPECT_LT(afterOne, before);
    // No step has run since the first contact, so this is the same swing and the enemy is still
    // reeling.
    d->OnTriggerStay(ColliderOf(thug));
    EXPECT_FLOAT_EQ(thug->stats->health, afterOne) << "not again while it reels";
    const float heroHealth = quab->stats->health;
    d->OnTriggerStay(ColliderOf(quab));
    EXPECT_FLOAT_EQ(quab->stats->health, heroHealth);
}

TEST_F(Hitting, TheFistSweepsFromItsStartToItsEndHittingEnemiesOnlyWhileItSweeps) {
    Build();
    eng::GameObject* go = eng::GameObject::Create("Fist");
    go->transform()->SetPosition({5, 0, 0});
    auto* fist = go->AddComponent<zot::InvisibleFist>();
    Step();
    // The fist takes only a push towards +x, so this one must leave it at rest.
    fist->ApplyDamage(1, {-1, 0, 0}, quab);  // from the wrong side
    EXPECT_FALSE(fist->_hitting);
    fist->ApplyDamage(1, {1, 0, 0}, quab);
    ASSERT_TRUE(fist->_hitting);
    // The jump to its starting point happens inside ApplyDamage, with no frame between: 5 + 1 = 6.
    // From there it sweeps back to 5.
    test::ExpectVec3(fist->transform()->position(), {6, 0, 0});
    // Making the enemy runs two frames, so the sweep is already under way when the contacts come.
    zot::Character* thug = Enemy({5, 0, 0});
    const float before = thug->stats->health, heroHealth = quab->stats->health;
    fist->OnTriggerEnter(ColliderOf(thug));
    fist->OnTriggerEnter(ColliderOf(quab));
    EXPECT_LT(thug->stats->health, before);
    EXPECT_FLOAT_EQ(quab->stats->health, heroHealth);
    level.game->Pause();
    Step(120);
    EXPECT_TRUE(fist->_hitting) << "the pause holds its way back";
    level.game->Resume();
    // A second of play is enough to finish the sweep. The 120 paused steps before it did not
    // count.
    Step(60);
    EXPECT_FALSE(fist->_hitting);
    test::ExpectVec3(fist->transform()->position(), {5, 0, 0});
    const float after = thug->stats->health;
    fist->OnTriggerEnter(ColliderOf(thug));
    EXPECT_FLOAT_EQ(thug->stats->health, after) << "not once the sweep is over";
}

// The rail runs from -10 to 10 and the offset of 1 is taken off both ends, so the cart can stand
// between -9 and 9. The cart is kept inactive until the ends are set, and it supplies its own
// rigid body.
class Cart : public Hitting {
protected:
    zot::DamagerCartItem* Make(float x, bool stopOnHit = false) {
        eng::GameObject* go = eng::GameObject::Create("Cart");
        go->SetActive(false);
        go->transform()->SetPosition({x, 0, 0});
        auto* c = go->AddComponent<zot::DamagerCartItem>();
        c->minXposition = eng::GameObject::Create("Min")->transform();
        c->maxXposition = eng::GameObject::Create("Max")->transform();
        c->minXposition->SetPosition({-10, 0, 0});
        c->maxXposition->SetPosition({10, 0, 0});
        c->offsetFromXPos = 1.0f;
        c->stopOnHitEnemy = stopOnHit;
        go->SetActive(true);
        Step();
        return c;
    }
    static float Vx(zot::DamagerCartItem* c) { return c->rigidbody->velocity().x; }
};

TEST_F(Cart, ThePushFactorIsClampedBetweenHalfAndTwo) {
    Build();
    struct Case {
        float damage;
        float factor;
    };
    // The expected factors fit half the damage held between 0.5 and 2: 10 gives 5 and is cut to 2,
    // 4 gives 2, 2 gives 1, and 0.2 gives 0.1 and is raised to 0.5.
    for (const Case& k : {Case{10, 2}, Case{4, 2}, Case{2, 1}, Case{0.2f, 0.5f}}) {
        SCOPED_TRACE(k.damage);
        zot::DamagerCartItem* c = Make(0);
        c->ApplyDamage(k.damage, {3, 0, 0}, quab);
        // An impulse changes the speed by impulse over mass, so a factor of 2 gives 20. The push
        // is 3 long, but only its direction counts.
        EXPECT_NEAR(Vx(c), k.factor / 0.1f, 1e-3f);  // an impulse on a 0.1 mass
        EXPECT_FALSE(c->rigidbody->isKinematic());
        eng::DestroyImmediate(c->gameObject());
    }
}

TEST_F(Cart, APushPastAnEndOnlyPutsTheCartAtItAndTheEndStopsItThere) {
    Build();
    // This is the near limit itself, -10 + 1, so any push to the left would lead past it.
    zot::DamagerCartItem* c = Make(-9.0f);
    c->ApplyDamage(2, {-1, 0, 0}, nullptr);
    EXPECT_FLOAT_EQ(Vx(c), 0.0f) << "no impulse";
    EXPECT_FLOAT_EQ(c->transform()->position().x, -9.0f);
    // Rolling into the far end: stopped there, kinematic.
    zot::DamagerCartItem* d = Make(8.5f);
    // Half a unit is left to the limit at 9. Damage 1 gives the factor 0.5 and so a speed of 5,
    // which covers it in a tenth of a second.
    d->ApplyDamage(1, {1, 0, 0}, nullptr);
    Step(60);
    EXPECT_NEAR(d->transform()->position().x, 9.0f, 1e-3f);
    EXPECT_TRUE(d->rigidbody->isKinematic());
    EXPECT_FLOAT_EQ(d->speed, 0.0f);
}

TEST_F(Cart, RunningIntoAnEnemyHitsHimWithTheSlowedCartAndHeroesAreLeftAlone) {
    Build();
    struct Case {
        bool stop;
        float vxAfter;
        bool damaged;
    };
    // A cart that goes on loses half its speed, 3 to 1.5, and hurts the enemy. One that stops on a
    // hit drops to 0 and does no damage.
    for (const Case& k : {Case{false, 1.5f, true}, Case{true, 0.0f, false}}) {
        SCOPED_TRACE(k.stop);
        // Placed three units beside the rail, so that the contact comes from the call below and
        // not from the cart's own movement.
        zot::Character* thug = Enemy({3, 0, 3});
        zot::DamagerCartItem* c = Make(0, k.stop);
        c->rigidbody->SetVelocity({3, 0, 0});
        // The cart measures speed in its Update, and none runs before the contact, so it is set
        // here to match the velocity.
        c->speed = 3.0f;
        const float before = thug->stats->health;
        c->OnTriggerEnter(ColliderOf(thug));
        EXPECT_NEAR(Vx(c), k.vxAfter, 1e-4f);
        EXPECT_EQ(thug->stats->health < before, k.damaged);
        // The enemy has just slowed or stopped the cart, so its velocity is restored before the
        // hero's turn.
        c->rigidbody->SetVelocity({3, 0, 0});
        c->OnTriggerEnter(ColliderOf(quab));
        EXPECT_FLOAT_EQ(Vx(c), 3.0f) << "a hero does not slow it";
        eng::DestroyImmediate(c->gameObject());
        eng::DestroyImmediate(thug->gameObject());
        Step();
    }
}

TEST_F(Cart, ACreepingCartKeepsItsLastMeasuredSpeed) {
    Build();
    zot::DamagerCartItem* c = Make(0);
    c->rigidbody->SetVelocity({2, 0, 0});
    // Called directly, so no physics step can change the velocity between setting and measuring
    // it.
    c->Update();
    EXPECT_NEAR(c->speed, 2.0f, 1e-4f);
    // Too slow to be measured: speed stays at 2 although the body moves at 0.2.
    c->rigidbody->SetVelocity({0.2f, 0, 0});
    c->Update();
    EXPECT_NEAR(c->speed, 2.0f, 1e-4f);
}

}  // namespace
