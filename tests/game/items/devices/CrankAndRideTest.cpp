// The crank (one step of its clip per press, the window that says it is turning, jammed and switched off
// by the level), the ride that carries several heroes at once, and the one-time cutscene trigger.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/items/devices/CrankItem.h"
#include "game/items/devices/Cutscene_InteractiveItem.h"
#include "game/items/devices/EscalatorItem.h"
#include "support/SpriteClips.h"

namespace {

// Shared set-up for the three devices. Device() builds one beside the heroes a test has placed,
// and each test then starts a use by calling BeginCharacterInteraction itself, so no walking or
// button press is involved. gtest makes a new fixture for every test, so the count of ended uses
// starts from zero each time.
class CranksAndRides : public test::CharacterLevel {
protected:
    // Builds the device on an inactive object and switches it on last, so that its collider, clip,
    // interaction point and end listener are all in place before it first becomes active. The
    // point is a child one unit to the left: a device at x = 0 is used from x = -1.
    template <class T>
    T* Device(const char* name, float x) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetActive(false);
        go->transform()->SetPosition({x, 0, 0});
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->SetSize({0.6f, 3, 0.6f});
        animator = test::AnimatorWithClips(go, {{"turn", 30, eng::ClipWrapMode::Loop}});
        eng::GameObject* point = eng::GameObject::Create("Point", go->transform());
        point->transform()->SetLocalPosition({-1, 0, 0});
        auto* d = go->AddComponent<T>();
        d->interactionPoints.emplace_back(point->transform());
        d->OnEnd.Add([this](zot::InteractiveItem*) { ++ended; });
        go->SetActive(true);
        return d;
    }
    // True also for a state derived from S, and false when the character has no current state.
    template <class S>
    static bool In(zot::Character* c) {
        return dynamic_cast<S*>(c->currentState()) != nullptr;
    }

    // Belongs to the device built last. Device() does not wire it into the component, so a test
    // that needs it assigns it to the crank or ride itself.
    eng::SpriteAnimator* animator = nullptr;
    int ended = 0;
};

TEST_F(CranksAndRides, EachPressTurnsTheCrankOneStepFromWhereTheLastStoppedAndOpensItsWindow) {
    zot::Character* hero = Hero({-3, 0, 0});
    Step(2);
    auto* crank = Device<zot::CrankItem>("Crank", 0);
    crank->crankAnimator = animator;
    EXPECT_FALSE(crank->disableNavMeshAgent) << "the user walks to the crank on the navigation mesh";
    EXPECT_FALSE(crank->IsInTimeWindow()) << "never pressed";

    // 10 frames a second: a step of three frames lasts 0.3 s, 18 game frames.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        crank->BeginCharacterInteraction(hero);
        EXPECT_TRUE(crank->IsInTimeWindow());
        EXPECT_FALSE(crank->CanInteract(hero)) << "busy until the step is over";
        // Eight game frames are 0.13 s, just past the window of 0.1 s. The next eight make 16,
        // still short of the step's 18, and the last four make 20, so the end is seen to fall
        // between them.
        Step(8);
        EXPECT_FALSE(crank->IsInTimeWindow()) << "the window is a tenth of a second";
        Step(8);
        EXPECT_EQ(ended, press - 1);
        Step(4);
        EXPECT_EQ(ended, press);
        EXPECT_TRUE(animator->isPaused());
        // The step's end may land a game frame before the clip's third frame shows.
        const int frame = animator->currentFrame();
        EXPECT_GE(frame, 3 * press - 1) << "one step per press, resumed where it stopped";
        EXPECT_LE(frame, 3 * press);
        // A paused clip must hold its frame, or the next press would not resume from where this
        // one stopped.
        Step(10);
        EXPECT_EQ(animator->currentFrame(), frame);
    }

    crank->BeginCharacterInteraction(hero);
    Step(3);
    crank->CrankJammed();
    const int jammedAt = animator->currentFrame();
    // A clip frame lasts six game frames, so the eight since the press would have carried a
    // turning crank on to another frame.
    Step(5);
    EXPECT_EQ(animator->currentFrame(), jammedAt);
    Step(20);

    crank->ToggleCrank(false);
    EXPECT_FALSE(crank->GetComponent<eng::Collider>()->enabled());
    crank->ToggleCrank(true);
    EXPECT_TRUE(crank->GetComponent<eng::Collider>()->enabled());
    crank->DisableCrank();
    EXPECT_FALSE(crank->GetComponent<eng::Collider>()->enabled());
    EXPECT_FALSE(crank->enabled());
}

TEST_F(CranksAndRides, TwoHeroesLineUpWaitForTheRidesFirstFramesAndAreCarriedTogether) {
    zot::Character* a = Hero({-4, 0, 0});
    zot::Character* b = Hero({-6, 0, 0});
    Step(2);
    auto* ride = Device<zot::EscalatorItem>("Ride", 0);
    eng::GameObject* end = eng::GameObject::Create("End");
    end->transform()->SetPosition({10, 0, 0});
    ride->endPoint = end->transform();
    ride->moveTime = 1.0f;
    ride->playgroundAnim = animator;
    // Held at frame 10, away from the first frames the riders wait for, so the boarding can be
    // checked before anything moves.
    animator->PlayAtFrame("turn", 10);
    animator->Pause();

    ride->BeginCharacterInteraction(a);
    EXPECT_TRUE(ride->CanInteract(b)) << "room for more during a ride";
    ride->BeginCharacterInteraction(b);
    EXPECT_NEAR(a->GetPosition().x, -0.5f, 1e-4f);
    EXPECT_NEAR(b->GetPosition().x, 0.0f, 1e-4f);
    EXPECT_EQ(ride->_iCount, 2);

    // Frame 8 is 0.13 s, between the two hand-overs at 0.1 s and 0.2 s; frame 16 is 0.27 s, past
    // both.
    Step(8);
    EXPECT_TRUE(In<zot::CharacterState_CUTSCENE>(a)) << "the first hands over after 0.1 s";
    EXPECT_FALSE(In<zot::CharacterState_CUTSCENE>(b)) << "the second 0.1 s later";
    Step(8);
    EXPECT_TRUE(In<zot::CharacterState_CUTSCENE>(b));
    Step(30);
    EXPECT_NEAR(a->GetPosition().x, -0.5f, 1e-3f) << "the ride has not come round to its first frames";

    // Frame 0 releases the waiting riders. Thirty game frames are half of moveTime, and the forty
    // after them bring the total to 1.17 s, past its end.
    animator->SetFrame(0);
    Step(30);
    EXPECT_GT(a->GetPosition().x, 2.0f) << "carried";
    Step(40);
    for (zot::Character* c : {a, b}) {
        // Both stop at the same spot: 10 + 2 * 0.5 = 11.
        EXPECT_NEAR(c->GetPosition().x, 11.0f, 0.05f) << "the end point plus half a unit per rider";
        EXPECT_TRUE(In<zot::CharacterState_IDLE>(c));
    }
    EXPECT_EQ(ride->_iCount, 0);
    // The end is reported once for each rider, not once for the ride.
    EXPECT_EQ(ended, 2);
}

TEST_F(CranksAndRides, ARiderWhoseRideIsRemovedGetsControlBack) {
    zot::Character* hero = Hero({-4, 0, 0});
    Step(2);
    auto* ride = Device<zot::EscalatorItem>("Ride", 0);
    ride->playgroundAnim = animator;
    animator->PlayAtFrame("turn", 10);
    animator->Pause();
    ride->BeginCharacterInteraction(hero);
    Step(10);
    ASSERT_TRUE(In<zot::CharacterState_CUTSCENE>(hero)) << "waiting for the ride's first frames";
    // Destroyed in mid-use, while the hero is still held in the cutscene state, so his release
    // cannot come from the ride reaching its end.
    eng::Destroy(ride->gameObject());
    Step(3);
    EXPECT_TRUE(In<zot::CharacterState_IDLE>(hero));
}

TEST_F(CranksAndRides, TheCutsceneTriggerEndsTheUseAtOnceAndCannotBeUsedAgain) {
    zot::Character* hero = Hero({-3, 0, 0});
    Step(2);
    auto* trigger = Device<zot::Cutscene_InteractiveItem>("Trigger", 0);
    trigger->BeginCharacterInteraction(hero);  // no selector wired: nothing to play, still used up
    // Checked without a Step in between: the use begins and ends inside the one call. The collider
    // is switched off as well, which is what rules out a second use.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(trigger->IsInteracting());
    EXPECT_FALSE(trigger->GetComponent<eng::Collider>()->enabled());
}

}  // namespace
