// The airport's enemy motorbikes in frames: the ride to a goal around the camera, the turn in its two
// halves, the idle that follows two turns in three, running people over only while riding, the wreck
// that sets the rider free, and the bike a player's view offers to strike until it falls.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/CameraTestRig.h"
#include "game/RandomPin.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/devtools/PlayerView.h"
#include "game/fx/FlashDestroyer.h"
#include "game/levels/setpieces/airport/LVL_AIRPORT_Motorbike.h"
#include "game/props/Placement.h"
#include "tests/support/SpriteClips.h"

namespace {

using zot::LVL_AIRPORT_ENEMY_MOTORBIKE;
using zot::LVL_AIRPORT_ENEMYFAT_MOTORBIKE;
using zot::LVL_AIRPORT_MotorbikeBase;
using BikeState = LVL_AIRPORT_MotorbikeBase::MotorbikeState;

// With the camera at 50, a rightward ride's goal falls between x 55 and 65 and a leftward one's
// between 40 and 50, so the two ranges cannot be mistaken for each other.
constexpr float kCameraX = 50.0f;

// A bike from Make has not been stepped yet: the tests take one Step first, and that frame is what
// puts it into its first ride.
class AirportMotorbike : public test::CharacterLevel {
protected:
    void SetUp() override {
        CharacterLevel::SetUp();
        rig.Build({kCameraX, 4, 0}, {kCameraX - 1, 0, 0}, {kCameraX + 1, 0, 0});
    }

    // A bike at `at` facing +x (or -x), with its sprite, rider and damage companion, all clips 4 frames at
    // 10 fps (a turn lasts 0.4 s).
    template <class Bike>
    Bike* Make(eng::Vec3 at, float facing = 1.0f) {
        eng::GameObject* go = eng::GameObject::Create("Bike");
        // The object stays off until its drawer and rider are assigned, so the bike is first
        // active with both in place.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* bike = go->AddComponent<Bike>();
        eng::GameObject* sprite = eng::GameObject::Create("Sprite", go->transform());
        // The facing lives in the sign of the sprite's x scale, not in the bike's own transform.
        // The turn tests read the mirroring from this same scale.
        sprite->transform()->SetLocalScale({facing, 1, 1});
        // Both "throttle" and "ride" are present because the plain bike rides on the first and the
        // fat one on the second, so one fixture serves both. "turn" and "fall" do not loop.
        test::AnimatorWithClips(sprite, {{"throttle", 4, eng::ClipWrapMode::Loop},
                                         {"ride", 4, eng::ClipWrapMode::Loop},
                                         {"turn", 4},
                                         {"idleStop", 4, eng::ClipWrapMode::Loop},
                                         {"fall", 4}});
        auto* drawer = sprite->AddComponent<zot::CharacterDrawer_DEFAULT>();
        drawer->generateShadow = false;
        bike->spriteDrawer = drawer;
        zot::Character* rider = Thug(at);
        rider->transform()->SetParent(go->transform());
        // The rider waits switched off as a child of the bike. The wreck test relies on this
        // start: it expects him active and without a parent afterwards.
        rider->gameObject()->SetActive(false);
        bike->biker = rider;
        go->SetActive(true);
        return bike;
    }

    // An animator without a current clip gives an empty string, so a comparison fails with a
    // readable message instead of a crash. The bike and its drawer must still exist.
    static std::string Clip(LVL_AIRPORT_MotorbikeBase* bike) {
        auto* a = bike->spriteDrawer->GetComponent<eng::SpriteAnimator>();
        return a && a->currentClip() ? a->currentClip()->name : "";
    }

    // Steps until the bike is in `want` (at most `frames`); false when it never got there.
    bool StepUntil(LVL_AIRPORT_MotorbikeBase* bike, BikeState want, int frames = 600) {
        // The state is checked before stepping, so a bike already there costs no frame. The check
        // after the loop covers the last step. The default 600 frames of 0.02 s allow 12 s.
        for (int i = 0; i < frames; ++i) {
            if (bike->state == want) return true;
            Step(1, 0.02f);
        }
        return bike->state == want;
    }

    test::CameraRig rig;
};

TEST_F(AirportMotorbike, RidesToAGoalAroundTheCameraTurnsAndRidesBack) {
    // Both ways in turn: a rightward ride ends 5..15 right of the camera with a depth of -1..5, a leftward
    // one 0..10 left of it with a depth of -2..6; the height is always 0.
    auto* bike = Make<LVL_AIRPORT_ENEMY_MOTORBIKE>({kCameraX - 8, 0.5f, 0});
    Step(1, 0.02f);
    ASSERT_EQ(bike->state, BikeState::DX) << "the first ride starts at once";
    EXPECT_EQ(Clip(bike), "throttle");
    // The second pass has no set-up of its own: it takes up the ride in which the first one ended,
    // so the passes cover DX and then SX.
    for (int ride = 0; ride < 2; ++ride) {
        SCOPED_TRACE(ride);
        const bool right = bike->state == BikeState::DX;
        // The goal is copied so that the bike's stopping place is compared with the goal of this
        // ride, whatever is chosen for the next.
        const eng::Vec3 goal = bike->goalPos;
        EXPECT_FLOAT_EQ(goal.y, 0.0f);
        if (right) {
            EXPECT_GE(goal.x, kCameraX + 5);
            EXPECT_LE(goal.x, kCameraX + 15);
            EXPECT_GE(goal.z, -1.0f);
            EXPECT_LE(goal.z, 5.0f);
        } else {
            EXPECT_GE(goal.x, kCameraX - 10);
            EXPECT_LE(goal.x, kCameraX);
            EXPECT_GE(goal.z, -2.0f);
            EXPECT_LE(goal.z, 6.0f);
        }
        // The move vector is a pure direction of length 1; the speed is held apart from it, in
        // tSpeed.
        EXPECT_NEAR(bike->moveVector.Length(), 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(bike->GetDamageValue(), 1.0f);

        // StepUntil returns on the first frame in WAIT, so the checks below see the turn at its
        // very beginning, with its second half still to come.
        ASSERT_TRUE(StepUntil(bike, BikeState::WAIT)) << "passing the goal starts the turn";
        const float x = bike->transform()->position().x;
        EXPECT_TRUE(right ? x > goal.x : x < goal.x);
        EXPECT_EQ(Clip(bike), "turn");
        EXPECT_FLOAT_EQ(bike->GetDamageValue(), 0.0f) << "a turning bike hurts nobody";
        EXPECT_FALSE(bike->isTurnAnimationFinished);

        // The turn's second half: the shift back and the mirror; then no idle, so the next ride is at once.
        const float scale = bike->spriteDrawer->transform()->localScale().x;
        // The draw is made when the turn ends, so it has to be pinned before the frames that
        // finish the clip. The value 0 is the outcome without an idle; the idle test pins 2.
        test::PinNextInt(0, 3, 0);
        Step(1, 0.02f);
        ASSERT_TRUE(StepUntil(bike, right ? BikeState::SX : BikeState::DX, 60));
        EXPECT_FLOAT_EQ(bike->spriteDrawer->transform()->localScale().x, -scale);
    }
}

TEST_F(AirportMotorbike, TwoTurnsInThreeEndInAnIdleOfOneAndAHalfToThreeAndAHalfSeconds) {
    auto* bike = Make<LVL_AIRPORT_ENEMY_MOTORBIKE>({kCameraX, 0, 0});
    Step(1, 0.02f);
    // Setting TURN by hand skips the ride: the next frame starts the turn and leaves the bike in
    // WAIT, which covers both the turning and the idling.
    bike->state = BikeState::TURN;
    Step(1, 0.02f);
    ASSERT_EQ(bike->state, BikeState::WAIT);
    test::PinNextInt(0, 3, 2);
    // 25 frames of 0.02 s make 0.5 s, enough to finish the turn but far less than the shortest
    // idle.
    Step(25, 0.02f);  // past the 0.4 s turn
    ASSERT_TRUE(bike->isTurnAnimationFinished);
    EXPECT_EQ(Clip(bike), "idleStop");
    // waitTimer holds a moment on the game clock, not a duration, so the current time is taken off
    // to get what is left of the idle.
    const float wait = bike->waitTimer - static_cast<float>(eng::Time::Now());
    EXPECT_GE(wait, 1.5f - 0.03f);
    EXPECT_LE(wait, 3.5f);
    EXPECT_EQ(bike->state, BikeState::WAIT);
    // The cast drops the fraction of a frame and the two extra frames make up for it: 2.01 s left
    // gives 100 frames, or 2.00 s, and with two more 2.04 s.
    Step(static_cast<int>(wait / 0.02f) + 2, 0.02f);
    EXPECT_EQ(bike->state, BikeState::SX) << "the mirrored bike rides off to the left";
}

TEST_F(AirportMotorbike, RunsOverOnlyWhileRidingAndNeverOneAlreadyReeling) {
    // The victim stands 30 units from the bike's start, so the contacts under test are the ones
    // handed over by calling OnTriggerEnter.
    zot::Character* victim = Thug({kCameraX + 30, 0, 0});
    Step(2);
    eng::Collider* body = victim->GetComponentInChildren<eng::Collider>();
    ASSERT_NE(body, nullptr);
    // This collider stands in for the contact, so it must sit on the very object that carries the
    // character.
    ASSERT_EQ(body->gameObject()->GetComponent<zot::Character>(), victim);
    auto* bike = Make<LVL_AIRPORT_ENEMY_MOTORBIKE>({kCameraX, 0, 0});
    Step(1, 0.02f);
    struct Case {
        BikeState state;
        bool hurts;
    };
    // The states are assigned directly, so even DESTROYED leaves a bike object to call. The
    // harmless states come first, while the victim is still unhurt and on its feet.
    for (const Case c : {Case{BikeState::WAIT, false}, Case{BikeState::TURN, false}, Case{BikeState::DESTROYED, false},
                         Case{BikeState::SX, true}, Case{BikeState::DX, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        const float health = victim->stats->health;
        bike->state = c.state;
        bike->OnTriggerEnter(body);
        const bool hit = dynamic_cast<zot::CharacterState_HITTED*>(victim->currentState()) != nullptr;
        EXPECT_EQ(hit, c.hurts);
        EXPECT_EQ(victim->stats->health < health, c.hurts);
        if (hit) {
            const float reeling = victim->stats->health;
            // No frame passes between the two contacts, so the victim is certainly still in its
            // hit state for the second.
            bike->OnTriggerEnter(body);
            EXPECT_FLOAT_EQ(victim->stats->health, reeling) << "not struck again while reeling";
            // The 4 s let the victim leave the hit state. Without them the DX case would meet a
            // victim still reeling from SX and do no damage.
            Step(200, 0.02f);  // back on its feet
        }
        bike->state = BikeState::WAIT;
        bike->waitTimer = 1e9f;  // stays put between the cases
    }
    // One message for SX and one for DX: the contacts in the other three states and the two
    // repeated ones log nothing.
    EXPECT_EQ(CountLogged("OH NO UNA MOTO HA COLPITO "), 2);
}

TEST_F(AirportMotorbike, AWreckBelowZeroHitPointsSetsTheRiderFreeAndLeavesTheSpriteBehind) {
    for (bool persistent : {false, true}) {
        SCOPED_TRACE(persistent);
        auto* bike = Make<LVL_AIRPORT_ENEMY_MOTORBIKE>({kCameraX, 0, 0});
        bike->isPersistant = persistent;
        auto* companion = eng::GameObject::Create("Damage", bike->transform())
                              ->AddComponent<zot::LVL_AIRPORT_ENEMY_MOTORBIKE_DAMAGE>();
        companion->motorbike = bike;
        Step(1, 0.02f);
        // These references are taken before the damage because the bike is destroyed during the
        // next step. A Ref then compares equal to nullptr, whereas the raw pointer must no longer
        // be used.
        eng::Ref<LVL_AIRPORT_ENEMY_MOTORBIKE> ref(bike);
        eng::Ref<zot::Character> rider = bike->biker;
        eng::Ref<zot::CharacterDrawer> sprite = bike->spriteDrawer;

        // The damage goes through the companion, which passes it on to its bike. The bike starts
        // with 10 hit points: 10 brings it to exactly 0, and the further 0.5 takes it below, which
        // is what wrecks it.
        companion->ApplyDamage(10.0f, {1, 0, 0}, nullptr);
        EXPECT_FLOAT_EQ(bike->hp, 0.0f);
        EXPECT_NE(bike->state, BikeState::DESTROYED) << "exactly 0 hit points still rides";
        companion->ApplyDamage(0.5f, {1, 0, 0}, nullptr);
        // The state changes within the call, while the bike object still exists; it can be read
        // here but not after the step.
        EXPECT_EQ(bike->state, BikeState::DESTROYED);
        Step(1, 0.02f);
        EXPECT_EQ(ref, nullptr) << "the bike is gone";
        ASSERT_NE(rider, nullptr);
        EXPECT_TRUE(rider->gameObject()->activeInHierarchy()) << "the rider fights on foot";
        EXPECT_EQ(rider->transform()->parent(), nullptr);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->GetComponent<eng::SpriteAnimator>()->currentClip()->name, "fall");
        // The sprite left behind gets one of two components: a persistent wreck is clamped to the
        // camera area, any other gets the FlashDestroyer.
        EXPECT_EQ(sprite->GetComponent<zot::ClampInCameraArea>() != nullptr, persistent);
        EXPECT_EQ(sprite->GetComponent<zot::FlashDestroyer>() != nullptr, !persistent);
        // Sprite and rider have outlived their bike, so they are removed by hand before the second
        // pass builds its own.
        eng::DestroyImmediate(sprite->gameObject());
        eng::DestroyImmediate(rider->gameObject());
    }
}

TEST_F(AirportMotorbike, EachVariantRidesItsOwnClipAndTurnsByItsOwnSteps) {
    struct Case {
        const char* name;
        LVL_AIRPORT_MotorbikeBase* bike;
        const char* rideClip;
        float turnStartStep;     // along its facing
        eng::Vec3 turnEndShift;  // after the first half, facing right before the turn
    };
    const Case cases[] = {
        {"plain", Make<LVL_AIRPORT_ENEMY_MOTORBIKE>({kCameraX, 0, 0}), "throttle", 2.0f, {-0.5f, 0, -0.9f}},
        // The fat one mirrors first and then shifts the way it now faces.
        {"fat", Make<LVL_AIRPORT_ENEMYFAT_MOTORBIKE>({kCameraX, 0, 3}), "ride", 1.4f, {-1.25f, 0, -1.65f}},
    };
    Step(1, 0.02f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LVL_AIRPORT_MotorbikeBase* bike = c.bike;
        ASSERT_EQ(bike->state, BikeState::DX);
        EXPECT_EQ(Clip(bike), c.rideClip);
        // Without speed or direction, and with no Step below, the bike's position changes through
        // TurnStart and TurnEnd alone.
        bike->tSpeed = 0.0f;
        bike->moveVector = {};
        const eng::Vec3 at = bike->transform()->position();
        bike->TurnStart();
        EXPECT_NEAR(bike->transform()->position().x, at.x + c.turnStartStep, 1e-4f);
        test::PinNextInt(0, 3, 0);
        bike->TurnEnd();
        EXPECT_FLOAT_EQ(bike->spriteDrawer->transform()->localScale().x, -1.0f);
        // Taking off the first step leaves the shift of the second half. For the fat bike, a start
        // at x 50 goes to 51.4 and then to 50.15, a shift of -1.25.
        const eng::Vec3 shift = bike->transform()->position() - at - eng::Vec3{c.turnStartStep, 0, 0};
        EXPECT_NEAR(shift.x, c.turnEndShift.x, 1e-4f);
        EXPECT_NEAR(shift.z, c.turnEndShift.z, 1e-4f);
    }
}

TEST_F(AirportMotorbike, ACompanionWithoutItsBikeIgnoresDamage) {
    // The companion's motorbike is left unset: damage is then dropped, and the position falls back
    // to the zero vector.
    auto* companion = eng::GameObject::Create("Damage")->AddComponent<zot::LVL_AIRPORT_ENEMYFAT_MOTORBIKE_DAMAGE>();
    companion->ApplyDamage(50.0f, {}, nullptr);
    EXPECT_EQ(companion->GetPosition(), eng::Vec3{});
}

TEST_F(AirportMotorbike, TheViewOffersABikeToStrikeUntilItIsWrecked) {
    auto* bike = Make<LVL_AIRPORT_ENEMY_MOTORBIKE>({kCameraX, 0, 0});
    Step(1, 0.02f);
    // The view is read afresh on every call, so the same filter can be applied before and after
    // the state changes. It keeps attacks that have a striking distance and are not done.
    const auto toStrike = [] {
        std::vector<zot::PlayerView::Affordance> out;
        for (const auto& a : zot::PlayerView::Read().affordances)
            if (a.action == "Attack0" && a.strikeFrom > 0.0f && !a.done) out.push_back(a);
        return out;
    };
    std::vector<zot::PlayerView::Affordance> offered = toStrike();
    ASSERT_EQ(offered.size(), 1u);
    test::ExpectVec3(offered[0].position, bike->transform()->position());
    // Only the state is changed and no frame is stepped, so the bike still exists: the offer ends
    // because of its state, not because the object is gone.
    bike->state = BikeState::DESTROYED;
    EXPECT_TRUE(toStrike().empty()) << "a wreck is struck no more";
}

}  // namespace
