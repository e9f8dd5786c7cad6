// The bowling hall's lanes: the ball return that sends the balls back down the lanes, the balls that
// bowl over whatever stands in their way (but never the computer's partner), and the pin sets that play
// their strike, throw a loose pin now and then, and reward an enemy thrown into them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_THROWED.h"
#include "game/core/platform/Achievements.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/setpieces/bowling/BowlingAlley.h"
#include "game/levels/setpieces/bowling/Damageable_BowlingPins.h"
#include "tests/game/RandomPin.h"
#include "tests/support/SpriteClips.h"

namespace {

using zot::BowlingAlley;
using zot::BowlingBall;
using zot::Damageable_BowlingPins;

// A prop that counts what it is dealt.
struct Dented : eng::Component, zot::IDamageableItem {
    // The amounts are kept in the order they arrive, so one comparison checks both the number of
    // blows and their strength.
    std::vector<float> hits;
    void ApplyDamage(float damage, const eng::Vec3&, zot::Character*) override { hits.push_back(damage); }
};

class BowlingAlleyTest : public test::CharacterLevel {
protected:
    void SetUp() override {
        test::CharacterLevel::SetUp();
        // The count of loose pins is static and shared by all sets, so it outlives a test. Left as
        // it was, it would take places from the four that the next test expects to be free.
        Damageable_BowlingPins::currentBowlingPins = 0;
    }
    // Two lanes from x 0 to x 20 (at depth 0 and 3); the balls come from a test template.
    BowlingAlley* Alley(int ballsForLane, bool throwOnTime) {
        eng::GameObject* go = eng::GameObject::Create("BowlingAlley");
        // The alley is switched on only after its template, ball count and lanes are set, since
        // the balls are made from these.
        go->SetActive(false);
        auto* alley = go->AddComponent<BowlingAlley>();
        alley->bowlingBall = eng::TemplateRef("Items/TEST_BowlingBall");
        alley->ballsForLane = ballsForLane;
        alley->throwOnTime = throwOnTime;
        // The order matters: lane 0 lies at depth 0 and lane 1 at depth 3, which is what the
        // parity check on the balls counts on.
        for (float z : {0.0f, 3.0f}) {
            BowlingAlley::BowlingLane lane;
            lane.start = eng::GameObject::Create("Start", go->transform())->transform();
            lane.start->SetPosition({0, 0, z});
            lane.end = eng::GameObject::Create("End", go->transform())->transform();
            lane.end->SetPosition({20, 0, z});
            alley->bowlingLanes.push_back(lane);
        }
        go->SetActive(true);
        // This frame already includes the first release, so a test gets an alley with balls on
        // their way.
        Step(1);
        return alley;
    }
    // Counts the balls now on a lane. References to destroyed balls are skipped, and balls waiting
    // in the return do not count.
    static int Rolling(const BowlingAlley* alley) {
        return static_cast<int>(std::count_if(alley->balls.begin(), alley->balls.end(),
                                              [](const eng::Ref<BowlingBall>& b) { return b && b->throwing; }));
    }
    Damageable_BowlingPins* Pins(const eng::Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create("Pins");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* pins = go->AddComponent<Damageable_BowlingPins>();
        pins->hp = 10.0f;
        pins->bowlingPin = eng::TemplateRef("Items/Stick");
        // The strike clip has 30 frames at 30 a second, so it lasts one second and leaves room on
        // both sides of the frame from which it may restart.
        pins->animator =
            test::AnimatorWithClips(eng::GameObject::Create("Anim", go->transform()), {{"bowling_pins", 30}}, 30.0f);
        go->SetActive(true);
        Step(1);
        return pins;
    }
    // This asks whether the unlock was ever requested, not whether it was just now: an earlier
    // request in the list counts too.
    static bool Unlocked(const char* id) {
        const auto& all = zot::Achievements::unlockRequests();
        return std::find(all.begin(), all.end(), id) != all.end();
    }
    // Adds a new collider on every call; it serves objects that have none of their own to hand to
    // OnTriggerEnter.
    static eng::Collider* Body(eng::GameObject* go) { return go->AddComponent<eng::SphereCollider>(); }
};

TEST_F(BowlingAlleyTest, EachReleaseSendsTheReturnedBallsDownTheirLanes) {
    struct Case {
        int ballsForLane;
        bool throwOnTime;
        int firstRelease;
    };
    // With one ball a lane both balls go at once. With three a lane there are six: released on
    // time, one goes down each lane, making 2; otherwise all 6 go together.
    for (const Case c : {Case{1, true, 2}, Case{3, true, 2}, Case{3, false, 6}}) {
        BowlingAlley* alley = Alley(c.ballsForLane, c.throwOnTime);
        ASSERT_EQ(alley->balls.size(), static_cast<std::size_t>(2 * c.ballsForLane));
        EXPECT_EQ(Rolling(alley), c.firstRelease) << c.ballsForLane << " " << c.throwOnTime;
        for (std::size_t i = 0; i < alley->balls.size(); ++i) {
            BowlingBall* b = alley->balls[i].Get();
            // Balls still in the return have not been put on a lane, so their position and damage
            // are not checked.
            if (!b->throwing) continue;
            EXPECT_EQ(b->damage, 10.0f) << "the medium difficulty's damage";
            // Places 0, 2 and 4 belong to the lane at depth 0, places 1, 3 and 5 to the one at
            // depth 3. A ball may lie off the middle of its lane by up to ballZOffset.
            EXPECT_NEAR(b->transform()->position().z, i % 2 ? 3.0f : 0.0f, alley->ballZOffset + 1e-4f)
                << "a ball's lane is the parity of its place";
            EXPECT_NEAR(b->transform()->position().y, 0.5f, 1e-4f);
        }
        // Destruction takes effect with the next step, so the old alley and its lanes are gone
        // before the next case builds its own.
        eng::Destroy(alley->gameObject());
        Step(1);
    }
}

// Twenty units at 8 or 9 units a second: a ball comes back after 2.2 to 2.5 s and goes again.
TEST_F(BowlingAlleyTest, ABallRollsToTheLaneEndComesBackAndGoesAgainUntilTheAlleyStops) {
    // The speed is drawn at the release, which happens inside Alley, so it must be pinned before
    // that call. At 8 units a second the 20 units take 2.5 s.
    test::PinNextInt(BowlingBall::Min, BowlingBall::Max, 8);
    BowlingAlley* alley = Alley(1, true);
    BowlingBall* ball = alley->balls[0].Get();
    ASSERT_TRUE(ball->throwing);
    // After 2 s the ball is at about x 16: past the middle, but not yet at the end of its lane.
    Step(60 * 2);
    EXPECT_TRUE(ball->throwing);
    EXPECT_GT(ball->transform()->position().x, 10.0f);
    // At 3 s the ball has been back since 2.5 s. Half a second into its second run it has covered
    // at most 4.5 units, so a place below 15 shows a new run and not the old one.
    Step(60 * 1);
    EXPECT_TRUE(ball->throwing) << "back in the return and sent again by the next release";
    EXPECT_LT(ball->transform()->position().x, 15.0f);

    // Stopping ends the releases but leaves rolling balls alone. The 3 s that follow are longer
    // than the slowest run of 2.5 s, so every ball is back and switched off by then.
    alley->StopBowlingAlley();
    Step(60 * 3);
    EXPECT_EQ(Rolling(alley), 0) << "the rolling balls finish their lane; nothing more is released";
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    // Two more seconds would be enough for another release if the return were still working.
    Step(60 * 2);
    EXPECT_EQ(Rolling(alley), 0);
}

TEST_F(BowlingAlleyTest, ABallStrikesPeoplesHeroesEnemiesAndPropsButPassesThroughTheComputersPartner) {
    // The lanes end at x 20 and the characters stand at x 30, so the balls rolling meanwhile do
    // not reach them; the contacts are made by hand.
    BowlingAlley* alley = Alley(1, true);
    BowlingBall* ball = alley->balls[0].Get();
    zot::Character* person = Hero({30, 0, 0});
    zot::Character* partner = Hero({30, 0, 5});
    zot::Character* thug = Thug({30, 0, 10});
    Step(2);
    // Partner and person are both made by Hero, and this commander is the one difference between
    // them that decides whether the ball strikes.
    partner->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
    Step(1);
    struct Case {
        zot::Character* who;
        bool struck;
    };
    for (const Case c : {Case{partner, false}, Case{person, true}, Case{thug, true}}) {
        const float hp = c.who->stats->health;
        ball->OnTriggerEnter(c.who->GetComponent<eng::Collider>() ? c.who->GetComponent<eng::Collider>()
                                                                  : Body(c.who->gameObject()));
        Step(1);
        EXPECT_EQ(c.who->stats->health < hp, c.struck) << c.who->gameObject()->name();
    }

    // The prop is no character: it is reached through IDamageableItem and takes the ball's full 10
    // in a single blow.
    eng::GameObject* prop = eng::GameObject::Create("Prop");
    auto* dented = prop->AddComponent<Dented>();
    ball->OnTriggerEnter(Body(prop));
    EXPECT_EQ(dented->hits, std::vector<float>{10.0f});
}

TEST_F(BowlingAlleyTest, APinSetPlaysItsStrikeForBallsAndThrownEnemiesAtItsHeightOnly) {
    zot::Character* hero = Hero({-5, 0, 0});
    zot::Character* low = Thug({-5, 0, 3});
    zot::Character* high = Thug({-5, 0, 6});
    Step(2);
    // Both enemies are in the same thrown state, so the height of 1.5 given to the second is what
    // makes its blow miss the strike.
    low->stateMachine->ChangeState<zot::CharacterState_THROWED>();
    high->stateMachine->ChangeState<zot::CharacterState_THROWED>();
    high->transform()->SetPosition({-5, 1.5f, 6});
    struct Case {
        const char* what;
        zot::Character* by;
        bool strike;
        bool achievement;
    };
    // A null attacker stands for a ball. The thrown enemy comes last because its achievement
    // request stays in the list, where it would spoil the cases that expect none.
    for (const Case c : {Case{"a punch", hero, false, false}, Case{"thrown from above", high, false, false},
                         Case{"a ball", nullptr, true, false}, Case{"a thrown enemy", low, true, true}}) {
        Damageable_BowlingPins* pins = Pins({0, 0, 0});
        // A strike also throws a loose pin if a place is free. Starting from 0 each time keeps the
        // pins of earlier cases from deciding the check on _currentPin.
        Damageable_BowlingPins::currentBowlingPins = 0;
        pins->ApplyDamage(10.0f, {1, 0, 0}, c.by);
        EXPECT_EQ(pins->animator->IsPlaying("bowling_pins"), c.strike) << c.what;
        EXPECT_EQ(pins->_currentPin != nullptr, c.strike) << c.what;
        EXPECT_EQ(Unlocked("ACHIEVEMENT_22"), c.achievement) << c.what;
        EXPECT_EQ(pins->hp, 10.0f) << "pins never break";
        eng::Destroy(pins->gameObject());
        Step(1);
    }
}

TEST_F(BowlingAlleyTest, TheStrikeRestartsOnlyPastItsFifteenthFrame) {
    Damageable_BowlingPins* pins = Pins({0, 0, 0});
    pins->ApplyDamage(1, {}, nullptr);
    Step(10);
    const int early = pins->animator->currentFrame();
    // These two checks guard the set-up: the clip must have moved on from frame 0, or a restart
    // could not be told from playing on, and must still be short of the restart frame.
    ASSERT_GT(early, 0);
    ASSERT_LT(early, Damageable_BowlingPins::kRestartFrame);
    pins->ApplyDamage(1, {}, nullptr);
    EXPECT_GE(pins->animator->currentFrame(), early) << "an early strike plays on";
    // The frame is set exactly on the limit, which already allows a restart: the next hit takes
    // the clip back to 0.
    pins->animator->SetFrame(Damageable_BowlingPins::kRestartFrame);
    pins->ApplyDamage(1, {}, nullptr);
    EXPECT_EQ(pins->animator->currentFrame(), 0);
    EXPECT_TRUE(pins->animator->IsPlaying("bowling_pins"));
}

// Four pins out over every set: no fifth. A set whose pin is gone gives its place back on the next hit
// and throws a new pin on the hit after.
TEST_F(BowlingAlleyTest, LoosePinsAreSharedOutFourAtATime) {
    std::vector<Damageable_BowlingPins*> sets;
    // Five sets compete for four places. They are hit in order, so the first four take the places
    // and the last one, sets[4], goes without.
    for (int i = 0; i < 5; ++i) sets.push_back(Pins({4.0f * i, 0, 0}));
    for (Damageable_BowlingPins* s : sets) s->ApplyDamage(1, {}, nullptr);
    EXPECT_EQ(Damageable_BowlingPins::currentBowlingPins, 4);
    EXPECT_EQ(sets[4]->_currentPin, nullptr);
    ASSERT_NE(sets[0]->_currentPin, nullptr);
    // The first set stands at x 0, so the pin's position is also its offset from the set.
    EXPECT_NEAR(sets[0]->_currentPin->transform()->position().x, -1.666f, 0.5f) << "thrown from beside the set";

    sets[0]->_currentPin->gameObject()->SetActive(false);
    // The pin is gone only after the following step; the set then finds its reference empty on the
    // next hit.
    eng::Destroy(sets[0]->_currentPin->gameObject());
    Step(1);
    // This hit only settles the account: the count goes from 4 to 3 and no pin is thrown. The next
    // hit on sets[4] brings it back to 4, so sets[0] then finds no place.
    sets[0]->ApplyDamage(1, {}, nullptr);
    EXPECT_EQ(sets[0]->_currentPin, nullptr);
    EXPECT_EQ(Damageable_BowlingPins::currentBowlingPins, 3) << "the hit gave the place back";
    sets[4]->ApplyDamage(1, {}, nullptr);
    EXPECT_NE(sets[4]->_currentPin, nullptr) << "another set may take it";
    sets[0]->ApplyDamage(1, {}, nullptr);
    EXPECT_EQ(sets[0]->_currentPin, nullptr) << "all four out again";
}

}  // namespace
