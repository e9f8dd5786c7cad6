// The biker: the ride starts at once and runs along its facing; who the bike runs over; when it turns (a
// view edge heading away from the heroes after a second, the end of the walkable floor always) and where
// it is put back after three turns; and the drop: the rider comes off in the bike's colours, knocked down
// for a moment, and the biker counts as beaten only once the rider is.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/devtools/PlayerView.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/base/CharacterDrawer_ENEMYBASE.h"
#include "game/enemies/biker/CharacterDrawer_ENEMYBIKER.h"
#include "game/enemies/biker/CharacterState_BIKER.h"
#include "game/enemies/biker/CharacterStats_BIKER.h"

namespace {

using zot::CharacterState_BIKER_MOVE;
using zot::CharacterState_BIKER_TURN;
using zot::CharacterStats_BIKER;

class Bikers : public test::EnemyLevel {
protected:
    // A biker at `at` facing along x by `facing`, riding from the next frame (its chart presses grab).
    zot::Character* Bike(const eng::Vec3& at, float facing) {
        zot::Character* b = Spawn("Characters/ENEMY_BIKER", at);
        EXPECT_NE(b, nullptr);
        Step(1);
        b->SetDirection({facing, 0, 0});
        return b;
    }
    static CharacterStats_BIKER* Stats(zot::Character* b) { return CharacterStats_BIKER::Get(b); }
    // Frames until the bike turns, up to `limit`; -1 when it does not.
    int FramesToTurn(zot::Character* b, int limit) {
        for (int i = 0; i < limit; ++i) {
            Step();
            if (As<CharacterState_BIKER_TURN>(b)) return i;
        }
        return -1;
    }
};

TEST_F(Bikers, TheBikeRidesAlongItsFacingFromWhereItStood) {
    Ground(-40, 40);
    zot::Character* b = Bike({-5, 0, 0}, -1);  // towards the heroes at -2 and 2: no view turn
    b->SetDirection({1, 0, 0});
    Step(2);
    ASSERT_NE(As<CharacterState_BIKER_MOVE>(b), nullptr);
    test::ExpectVec3(Stats(b)->startPosition, {-5, 0, 0}, 0.2f);
    const float x0 = b->GetPosition().x;
    Step(30);
    EXPECT_NEAR(b->GetPosition().x - x0, 0.5f * Stats(b)->walkSpeed, 0.2f);
    EXPECT_EQ(Stats(b)->targetTypeForOtherAIs, zot::CharacterStats::TARGET_TYPE::TO_RUN_AWAY);
}

TEST_F(Bikers, TheBikeRunsOverHeroesAndOnlyWithFriendlyFireItsOwnSide) {
    Ground(-40, 40);
    struct Case {
        bool friendlyFire;
        bool thugHit;
    };
    for (const Case& k : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(k.friendlyFire);
        zot::Character* hero = k.friendlyFire ? orvanel : quab;  // one who has not been run over yet
        zot::Character* b = Bike({-12, 0, 0}, 1);
        Stats(b)->friendlyFire = k.friendlyFire;
        zot::Character* thug = EnemyOf("ENEMY_BASE", {-10.5f, 0, 0});
        Step(2);
        Place(hero, {-10.5f, 0, 0.2f});
        const float heroHealth = hero->stats->health, enemy = thug->stats->health;
        Step(3);
        EXPECT_LT(hero->stats->health, heroHealth);
        // Run over: knocked about (an enemy's blow may leave an enemy's health alone).
        const bool hit = thug->stats->health < enemy || As<zot::CharacterState_STUNNED>(thug) ||
                         As<zot::CharacterState_HITTED>(thug);
        EXPECT_EQ(hit, k.thugHit);
        eng::DestroyImmediate(b->gameObject());
        eng::DestroyImmediate(thug->gameObject());
        Step();
    }
}

TEST_F(Bikers, LeavingTheViewTurnsTheBikeOnlyAfterASecondHeadingAwayButTheFloorsEndAlways) {
    // Without a camera nothing is in view: the view rule is down to the heading and the ride's time.
    struct Case {
        float x, facing, floorEnd;
        int earliest, latest;  // frames
    };
    const Case cases[] = {
        {10, 1, 40, 58, 62},   // away from the heroes: at one second
        {-25, 1, 40, -1, -1},  // towards them: never, while it has not passed them
        {0, 1, 3, 15, 24},     // the floor ends ahead: at once, however short the ride
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x);
        ClearGround();
        Ground(-40, k.floorEnd);
        zot::Character* b = Bike({k.x, 0, 0}, k.facing);
        Step(1);
        const int at = FramesToTurn(b, 90);
        if (k.earliest < 0) {
            EXPECT_EQ(at, -1);
        } else {
            EXPECT_GE(at, k.earliest);
            EXPECT_LE(at, k.latest);
        }
        eng::DestroyImmediate(b->gameObject());
        Step();
    }
}

TEST_F(Bikers, ATurnFlipsTheBikeAndAfterThreeItIsPutBackAtItsStartInstead) {
    Ground(-40, 40);
    zot::Character* b = Bike({10, 0, 0}, 1);
    ASSERT_GE(FramesToTurn(b, 90), 0);
    EXPECT_EQ(Stats(b)->nTurns, 1);
    for (int i = 0; i < 120 && !As<CharacterState_BIKER_MOVE>(b); ++i) Step();
    EXPECT_LT(b->direction().x, 0.0f);
    Stats(b)->nTurns = 3;
    Place(b, {20, 0, 0});
    Step(2);
    EXPECT_EQ(Stats(b)->nTurns, 0);
    EXPECT_NEAR(b->GetPosition().x, Stats(b)->startPosition.x, 0.5f);
}

// A player sees a riding bike as something that rides at the heroes and that a blow stops: its body as
// far as it runs over, the way it goes, and the figure it is; turning, the way it will come back; none
// once the rider is off.
TEST_F(Bikers, TheViewShowsARideWithItsWayAndBodyUntilTheRiderIsOff) {
    Ground(-40, 40);
    zot::Character* b = Bike({10, 0, 1}, 1);
    Step(2);
    const auto ride = [&]() -> std::optional<zot::PlayerView::Hazard> {
        for (const zot::PlayerView::Hazard& h : zot::PlayerView::Read().hazards)
            if (h.figure == b->InstanceId()) return h;
        return std::nullopt;
    };
    ASSERT_NE(As<CharacterState_BIKER_MOVE>(b), nullptr);
    std::optional<zot::PlayerView::Hazard> seen = ride();
    ASSERT_TRUE(seen);
    test::ExpectVec3(seen->position, b->GetPosition());
    test::ExpectVec3(seen->way, {1, 0, 0});
    EXPECT_FLOAT_EQ(seen->speed, Stats(b)->walkSpeed);
    EXPECT_FLOAT_EQ(seen->reach, CharacterState_BIKER_MOVE::RUN_OVER_RADIUS);
    EXPECT_NEAR(seen->depth, CharacterState_BIKER_MOVE::RUN_OVER_RADIUS / CharacterState_BIKER_MOVE::RUN_OVER_DEPTH_MUL,
                1e-4f);
    EXPECT_TRUE(seen->blowStops);
    ASSERT_GE(FramesToTurn(b, 90), 0);
    seen = ride();
    ASSERT_TRUE(seen) << "turning";
    test::ExpectVec3(seen->way, {-1, 0, 0});
    EXPECT_EQ(seen->speed, 0.0f);
    for (int i = 0; i < 120 && !As<CharacterState_BIKER_MOVE>(b); ++i) Step();
    seen = ride();
    ASSERT_TRUE(seen);
    test::ExpectVec3(seen->way, {-1, 0, 0});  // riding back
    b->commander->ProcessHit(nullptr, {1, 0, 0}, zot::DamagerHitType::STANDARD);
    Step(2);
    ASSERT_TRUE(Stats(b)->dropped());
    EXPECT_FALSE(ride()) << "the rider is off";
}

TEST_F(Bikers, OneBlowDropsTheRiderInTheBikesColoursAndTheBikerIsBeatenWithHim) {
    Ground(-40, 40);
    for (bool stun : {false, true}) {
        SCOPED_TRACE(stun);
        zot::Character* b = Bike({-5, 0, 5}, -1);
        Step(2);
        CharacterStats_BIKER* s = Stats(b);
        auto* drawer = dynamic_cast<zot::CharacterDrawer_ENEMYBIKER*>(b->drawer.Get());
        ASSERT_TRUE(drawer);
        const eng::Color jacket = drawer->jacket->color();
        if (stun) {
            b->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
        } else {
            b->commander->ProcessHit(nullptr, {1, 0, 0}, zot::DamagerHitType::STANDARD);
        }
        Step(2);
        ASSERT_TRUE(s->dropped());
        zot::Character* rider = s->droppedCharacter.Get();
        ASSERT_NE(rider, nullptr);
        EXPECT_FALSE(b->gameObject()->activeSelf());
        EXPECT_FALSE(s->IsDead());
        EXPECT_NEAR((rider->GetPosition() - eng::Vec3{-5, 0, 5}).Length(), 0.0f, 1.0f);
        auto* riderDrawer = dynamic_cast<zot::CharacterDrawer_ENEMYBASE*>(rider->drawer.Get());
        ASSERT_TRUE(riderDrawer);
        bool dressed = false;
        for (const auto& r : riderDrawer->renderers())
            if (r && r->gameObject()->name() == "JACKET")
                dressed = dynamic_cast<eng::SpriteRendererBase*>(r.Get())->color() == jacket;
        EXPECT_TRUE(dressed);
        rider->stateMachine->ChangeState<zot::CharacterState_DEAD>();
        EXPECT_TRUE(s->IsDead());
        eng::DestroyImmediate(rider->gameObject());
        EXPECT_TRUE(s->IsDead()) << "a rider cleared away stays beaten";
    }
}

}  // namespace
