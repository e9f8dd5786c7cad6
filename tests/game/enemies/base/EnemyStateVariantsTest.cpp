// The enemies' own throw and walk: the thrower's choice of hero and its line of fire, and the walk that
// never runs backwards and turns into a limp while the enemy aches.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/GameElements.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/launcher/CharacterState_THROW_LAUNCHER.h"
#include "game/enemies/launcher/CharacterState_WALK_LAUNCHER.h"

namespace {

using zot::Character;
using TL = zot::CharacterState_THROW_LAUNCHER;
using BS = zot::InputState::ButtonState;

// A held item that only remembers how it was thrown.
class ThrowProbe : public eng::Component, public zot::IPickableItem {
public:
    eng::Vec3 GetPickHandlePosition() override { return {}; }
    bool IsPickable() override { return true; }
    bool IsThrowable() override { return true; }
    // Takes whatever hand it is offered, without looking at the picker, so a test can arm an enemy
    // with no conditions to meet.
    bool TryToPick(Character*, zot::CharacterHand* hand) override {
        hand->SetItem(this);
        return true;
    }
    void Drop(const eng::Vec3&) override {}
    // Keeps the last force only; the counter tells a throw with no force from no throw at all.
    void Throw(const eng::Vec3& force) override {
        impulse = force;
        ++throws;
    }
    eng::Vec3 impulse;
    int throws = 0;
};

class EnemyThrow : public test::EnemyLevel {
protected:
    // The base set-up has to run first, since it provides the level and both heroes. The thrower
    // ends up midway, six units from each hero, so neither side is nearer.
    void SetUp() override {
        EnemyLevel::SetUp();
        launcher = EnemyOf("ENEMY_LAUNCHER", {0, 0, 0});
        ASSERT_NE(launcher, nullptr);
        // Well clear of the thrower's hand, so a wall fits between.
        quab->transform()->SetPosition({-6, 0, 0});
        orvanel->transform()->SetPosition({6, 0, 0});
        Step(1);
    }
    // Asks for the general throw state and expects the thrower's own kind back; the result is null
    // if the machine gives another. Each call enters the state afresh and so chooses a target
    // again.
    TL* Throw() { return dynamic_cast<TL*>(launcher->stateMachine->ChangeState<zot::CharacterState_THROW>()); }
    // A thin upright slab across the line of fire: at x = -4 it spans -4.1 to -3.9, between the
    // thrower at 0 and the hero at -6. It stays for the rest of the test, so a second call adds a
    // wall. The closing step gives physics a frame to take it in.
    void Wall(float x, bool trigger = false) {
        eng::GameObject* wall = eng::GameObject::Create("Wall");
        wall->SetLayer(zot::ZotCONSTS::Get().LAYER_BLOCKOUT);
        wall->transform()->SetPosition({x, 2, 0});
        auto* box = wall->AddComponent<eng::BoxCollider>();
        box->SetSize({0.2f, 12, 6});
        box->SetTrigger(trigger);
        Step(1);
    }
    // Booking a slot is what makes this hero the fought one. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void BookSlotOf(Character* hero) {
        zot::CharacterSlot* slot = hero->slots->GetSlots().front().Get();
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(slot->Book(launcher));
    }

    Character* launcher = nullptr;
};

TEST_F(EnemyThrow, TheFoughtHeroWinsOverTheCoinAndTheCoinSplitsEvenly) {
    int onQuab = 0;
    const int throws = 400;
    for (int i = 0; i < throws; ++i) {
        TL* t = Throw();
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->targetCharacter() == quab || t->targetCharacter() == orvanel);
        onQuab += t->targetCharacter() == quab;
    }
    // Of 400 throws 200 are expected, and the limits of 160 and 240 lie four standard deviations
    // away, so a fair coin fails this less than once in ten thousand runs.
    EXPECT_GT(onQuab, throws * 4 / 10);
    EXPECT_LT(onQuab, throws * 6 / 10);

    BookSlotOf(quab);
    // Twenty hits on one hero by coin alone would be about a one in a million chance, so the
    // booking must have decided.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Throw()->targetCharacter(), quab) << i;
    TL* t = Throw();
    EXPECT_LT(t->forceLookVector().x, -0.99f) << "aimed at the hero on its left";
    EXPECT_EQ(t->inputState().lookVector, t->forceLookVector());
    EXPECT_EQ(CountLogged(TL::WALL_IN_THE_WAY), 0);
}

TEST_F(EnemyThrow, AWallBeforeTheFirstChoiceTurnsTheThrowOnTheOtherHeroOnly) {
    BookSlotOf(quab);
    Wall(-4.0f);
    TL* t = Throw();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->targetCharacter(), orvanel);
    EXPECT_GT(t->forceLookVector().x, 0.99f);
    EXPECT_EQ(CountLogged(TL::WALL_IN_THE_WAY), 1);

    // Walls on both sides: the other hero is not checked, so he stays the target.
    Wall(4.0f);
    // The booking and the first wall still stand, so the choice starts at the same hero and is
    // turned away again. The log count runs over the whole test: one line from each throw.
    t = Throw();
    EXPECT_EQ(t->targetCharacter(), orvanel);
    EXPECT_EQ(CountLogged(TL::WALL_IN_THE_WAY), 2) << "once per throw";
}

// The same wall at the same place as in the test before, with only the trigger flag changed, so
// the flag alone explains the different target.
TEST_F(EnemyThrow, ATriggerVolumeOnTheWallLayerIsNoWall) {
    BookSlotOf(quab);
    Wall(-4.0f, true);
    TL* t = Throw();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->targetCharacter(), quab);
    EXPECT_EQ(CountLogged(TL::WALL_IN_THE_WAY), 0);
}

TEST_F(EnemyThrow, AHeavyBlowLetsTheItemFlyAtTheTargetAtTwiceTheForce) {
    auto* item = eng::GameObject::Create("Held")->AddComponent<ThrowProbe>();
    ASSERT_TRUE(launcher->interactions->PutInHand(item));
    // Without a booking the coin could pick the hero on the left and flip the sign of the force
    // checked below.
    BookSlotOf(orvanel);
    TL* t = Throw();
    ASSERT_NE(t, nullptr);
    t->ProcessHit(nullptr, {0, 0, 0}, zot::DamagerHitType::STANDARD);
    EXPECT_EQ(item->throws, 0) << "a plain blow does not loosen the grip";
    t->ProcessHit(nullptr, {0, 0, 0}, zot::DamagerHitType::HEAVY);
    ASSERT_EQ(item->throws, 1);
    EXPECT_NEAR(item->impulse.x, 1000.0f, 1.0f) << "500 a unit of force, twice over";
    EXPECT_NEAR(item->impulse.y, 0.0f, 1e-3f) << "flat at the hero, no arc";
    EXPECT_FALSE(launcher->interactions->HasItemInHands());
}

TEST_F(EnemyThrow, WithoutHeroesTheThrowGoesWhereTheEnemyLooks) {
    lm->quab = nullptr;
    lm->orvanel = nullptr;
    auto* item = eng::GameObject::Create("Held")->AddComponent<ThrowProbe>();
    ASSERT_TRUE(launcher->interactions->PutInHand(item));
    // Two units long on purpose: the aim must come out as length 1, and the force as 1000 and not
    // 2000. It is set before the throw begins, because the aim is checked right after entering the
    // state.
    Source(launcher).lookVector = {-2, 0, 0};
    TL* t = Throw();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->targetCharacter(), nullptr);
    test::ExpectVec3(t->forceLookVector(), {-1, 0, 0});
    t->ThrowFirstItem();
    EXPECT_NEAR(item->impulse.x, -1000.0f, 1.0f);
}

class EnemyWalk : public test::EnemyLevel {
protected:
    // Returns null when the template gives no enemy, so callers assert before using it.
    Character* Walker(const char* templ) {
        Character* e = EnemyOf(templ, {0, 0, 3});
        if (e) e->stats->walkSpeed = 7.0f;  // far from the limp's pace, so the two cannot be confused
        return e;
    }
    // Writes the whole input again before every frame, so each step runs on exactly these values
    // whatever happened to them in the last one.
    void Hold(Character* e, eng::Vec3 move, eng::Vec3 look, BS run, int frames) {
        for (int i = 0; i < frames; ++i) {
            zot::InputState& s = Source(e);
            s.moveVector = move;
            s.lookVector = look;
            s.run = run;
            Step(1);
        }
    }
    // Gives -1 when there is no default drawer or main animator. As that is below 45, the limp
    // test would count such a frame as a moving one.
    static int LimpFrame(Character* e) {
        auto* d = dynamic_cast<zot::CharacterDrawer_DEFAULT*>(e->drawer.Get());
        return d && d->mainAnimator() ? d->mainAnimator()->currentFrame() : -1;
    }
};

TEST_F(EnemyWalk, AnAchingEnemyLimpsAtItsOwnPaceAndPausesOnTheLateFrames) {
    Character* e = Walker("ENEMY_KAVRIM");
    ASSERT_NE(e, nullptr);
    e->stats->ForceAching();
    Hold(e, {1, 0, 0}, {1, 0, 0}, BS::OFF, 1);
    ASSERT_NE(dynamic_cast<zot::CharacterState_WALK_ENEMY*>(e->currentState()), nullptr);
    int moving = 0, still = 0;
    for (int i = 0; i < 150; ++i) {
        const float x = e->GetPosition().x;
        Hold(e, {1, 0, 0}, {1, 0, 0}, BS::OFF, 1);
        const int frame = LimpFrame(e);
        const float dx = e->GetPosition().x - x;
        // From frame 45 on the clip shows the pause, and the enemy must not drift at all. Before
        // that it covers 3 / 60 = 0.05 units a frame, where its walk speed of 7 would give about
        // 0.117.
        if (frame >= 45) {
            EXPECT_EQ(dx, 0.0f) << "frame " << frame;
            ++still;
        } else {
            EXPECT_NEAR(dx, 3.0f / 60.0f, 1e-4f) << "frame " << frame;
            ++moving;
        }
    }
    // Both halves of the clip must have been seen; otherwise the loop could pass having checked
    // just one of them.
    EXPECT_GT(moving, 0);
    EXPECT_GT(still, 0);
    auto* d = dynamic_cast<zot::CharacterDrawer_DEFAULT*>(e->drawer.Get());
    EXPECT_EQ(d->GetCurrentClip()->name, "walk_aching");

    // Letting go of the stick stands it, the limp clip notwithstanding.
    Hold(e, {0, 0, 0}, {1, 0, 0}, BS::OFF, 2);
    EXPECT_NE(dynamic_cast<zot::CharacterState_IDLE*>(e->currentState()), nullptr);
}

TEST_F(EnemyWalk, BackingOffIsAlwaysAWalk) {
    Character* e = Walker("ENEMY_LAUNCHER");
    ASSERT_NE(e, nullptr);
    // Moving left while looking right, with the run button held: the button alone would ask for a
    // run.
    Hold(e, {-1, 0, 0}, {1, 0, 0}, BS::PRESSING, 20);
    auto* walk = dynamic_cast<zot::CharacterState_WALK_ENEMY*>(e->currentState());
    ASSERT_NE(walk, nullptr);
    EXPECT_NE(dynamic_cast<zot::CharacterState_WALK_LAUNCHER*>(walk), nullptr) << "the thrower's own walk";
    EXPECT_EQ(walk->walkState(), zot::CharacterState_WALK::STATE::WALK);
    const float x = e->GetPosition().x;
    Hold(e, {-1, 0, 0}, {1, 0, 0}, BS::PRESSING, 1);
    // 7 * 0.5 / 60 is about 0.058 units a frame before the time factor, and negative because it
    // backs off to the left.
    EXPECT_NEAR(e->GetPosition().x - x, -7.0f * 0.5f / 60.0f * zot::Game::timeMul, 1e-4f) << "half the walk speed";

    // Facing the way it goes, the same button runs.
    Hold(e, {1, 0, 0}, {1, 0, 0}, BS::PRESSING, 3);
    // Fetched again, since the state may have been replaced while the input changed.
    walk = dynamic_cast<zot::CharacterState_WALK_ENEMY*>(e->currentState());
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->walkState(), zot::CharacterState_WALK::STATE::RUN);
}

TEST_F(EnemyWalk, TheNamedSummonersNeverLimp) {
    for (const char* templ : {"ENEMY_TELLUMO", "ENEMY_FORNAXI", "BOSS_TELLUMO", "BOSS_FORNAXI"}) {
        Character* e = Walker(templ);
        ASSERT_NE(e, nullptr) << templ;
        // The ache is forced all the same, so a normal walk shows that the state refuses the limp
        // and not that the enemy is well.
        e->stats->ForceAching();
        Hold(e, {1, 0, 0}, {1, 0, 0}, BS::OFF, 2);
        auto* walk = dynamic_cast<zot::CharacterState_WALK_ENEMY*>(e->currentState());
        ASSERT_NE(walk, nullptr) << templ;
        EXPECT_FALSE(walk->canAching()) << templ;
        const float x = e->GetPosition().x;
        Hold(e, {1, 0, 0}, {1, 0, 0}, BS::OFF, 1);
        // Full pace, 7 / 60 or about 0.117 units before the time factor; the limp would give 0.05.
        EXPECT_NEAR(e->GetPosition().x - x, 7.0f / 60.0f * zot::Game::timeMul, 1e-4f) << templ;
        // All four spawn on the same spot, so each one goes before the next comes.
        eng::Destroy(e->gameObject());
        Step(1);
    }
}

}  // namespace
