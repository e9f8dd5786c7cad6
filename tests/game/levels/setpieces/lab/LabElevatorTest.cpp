// The laboratory's elevator: the descent's ramp and its arrival, the breakdown's fall and flicker, the
// crash that stuns everyone inside, the door's lamp schedule, and the enemies that jump or run onto it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/levels/setpieces/lab/LVL_LAB_Elevator.h"

namespace {

using eng::Vec3;
using zot::LVL_LAB_Elevator;

// Runs the laboratory's elevator, its door and the enemies that jump or run in, often in steps of
// a quarter second so that a long descent takes few frames. The descent is read from the shaft
// behind the elevator, which starts at y = -40 and must reach the bottom mark from below.
// Damaged() shortens the way: the speed goes to that of a fall, and the arrival becomes a crash
// that stuns. The jumpers share the fixture because a fat enemy's landing breaks this elevator.
class LabElevator : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
        shaft = eng::GameObject::Create("Shaft")->transform();
        shaft->SetPosition({0, -40, 5});
        eng::GameObject* go = eng::GameObject::Create(LVL_LAB_Elevator::OBJECT_NAME);
        go->transform()->SetPosition({0, 0, 0});
        go->SetActive(false);
        elevator = go->AddComponent<LVL_LAB_Elevator>();
        elevator->background = shaft;
        elevator->backgroundSpeed = 0.1f;
        go->SetActive(true);
    }
    // Steps of a quarter second until the elevator has arrived, at most `seconds`.
    float SecondsToArrival(float seconds) {
        // An elevator that never arrives gives the cap as its time, so callers check arrived() as
        // well.
        float t = 0;
        while (!elevator->arrived() && t < seconds) Step(1, 0.25f), t += 0.25f;
        return t;
    }
    eng::Transform* shaft = nullptr;
    LVL_LAB_Elevator* elevator = nullptr;
};

TEST_F(LabElevator, WithoutTheFatEnemyTheDescentRampsToItsCruiseSpeedAndStopsAtTheBottom) {
    Step();  // the scene starts
    Step(3, 0.25f);
    EXPECT_FALSE(elevator->isMoving) << "it starts a second after the scene";
    Step(2, 0.25f);
    EXPECT_TRUE(elevator->isMoving);
    Step(60, 0.25f);  // 15 s: half the ramp, eased
    // The speed climbs from 0.1 to 0.8, so 0.45 is the middle of the ramp. Slightly more than 15 s
    // have passed since the start, which puts the speed above it.
    EXPECT_GT(elevator->backgroundSpeed, 0.45f);
    EXPECT_LT(elevator->backgroundSpeed, 0.75f);
    EXPECT_NEAR(elevator->elevatorSpeed, elevator->backgroundSpeed * 5, 0.001f) << "the sound follows";
    Step(64, 0.25f);  // 30 s
    EXPECT_FLOAT_EQ(elevator->backgroundSpeed, 0.8f);
    EXPECT_LT(shaft->position().y, LVL_LAB_Elevator::kBottom);
    SecondsToArrival(120);
    ASSERT_TRUE(elevator->arrived());
    // Quarter-second steps can carry the shaft past the mark, so the arrival has to set the
    // position; an overshoot left in place would fail here.
    EXPECT_FLOAT_EQ(shaft->position().y, LVL_LAB_Elevator::kBottom) << "set exactly on the bottom";
    EXPECT_FALSE(elevator->isMoving);
    EXPECT_FALSE(elevator->enabled());
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(shaft->position().y, LVL_LAB_Elevator::kBottom);
}

TEST_F(LabElevator, TheCrashStunsWhoIsInsideAndHeroesLieFourAndAHalfSecondsWithoutDying) {
    zot::Character* inside = Thug({8, 0, 0});
    zot::Character* outside = Thug({14, 0, 0});
    Step(2);
    Step(5, 0.25f);
    elevator->Damaged();
    EXPECT_TRUE(elevator->isBroken);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(elevator->backgroundSpeed, LVL_LAB_Elevator::kFallSpeed);
    const float fall = SecondsToArrival(10);
    EXPECT_LE(fall, 1.5f) << "the cut cables make it arrive sooner";
    ASSERT_TRUE(elevator->arrived());
    for (zot::Character* hero : {quab, orvanel}) {
        auto* s = dynamic_cast<zot::CharacterState_STUNNED_PLAYER*>(hero->currentState());
        ASSERT_NE(s, nullptr) << hero->gameObject()->name();
        EXPECT_FALSE(s->goingToDie);
        EXPECT_FLOAT_EQ(s->wait_time, LVL_LAB_Elevator::kHeroStunTime);
    }
    EXPECT_NE(dynamic_cast<zot::CharacterState_STUNNED*>(inside->currentState()), nullptr);
    EXPECT_EQ(dynamic_cast<zot::CharacterState_STUNNED*>(outside->currentState()), nullptr);
}

TEST_F(LabElevator, TheFlickerAlternatesWhileFallingAndStopsAtTheArrival) {
    Step(5, 0.25f);
    elevator->Damaged();
    // A pending call stands for the next half of the flicker, and FadeInFlicker schedules
    // FadeOutFlicker. It is called by hand below so that its pause need not be waited for.
    EXPECT_TRUE(elevator->IsInvoking("FadeInFlicker")) << "the lights went out first";
    EXPECT_FALSE(elevator->IsInvoking("FadeOutFlicker"));
    elevator->FadeInFlicker();
    EXPECT_TRUE(elevator->IsInvoking("FadeOutFlicker"));
    SecondsToArrival(10);
    ASSERT_TRUE(elevator->arrived());
    EXPECT_TRUE(elevator->IsInvoking("FadeIn")) << "the light comes back after the crash";
    Step(8, 0.25f);  // longer than any pause of the flicker
    // Were a flicker call still pending after the crash, it would schedule the other and the light
    // would go on blinking; two seconds later neither may be left.
    EXPECT_FALSE(elevator->IsInvoking("FadeInFlicker") || elevator->IsInvoking("FadeOutFlicker"));
    EXPECT_FALSE(elevator->IsInvoking("FadeIn"));
}

TEST(LabElevatorDoor, TheLampsFollowTheirSchedule) {
    using Door = zot::LVL_LAB_ElevatorDoor;
    struct Row {
        float t;
        bool green, red;
    };
    // Green blinks in half seconds until 6 s and then stays on until 7; red comes on at 0.5 and
    // goes off at 7. A boundary belongs to the new state, so at exactly 7.0 both are already off.
    const Row rows[] = {{0.0f, true, false}, {0.5f, false, true}, {1.0f, true, true},   {1.5f, false, true},
                        {2.0f, true, true},  {4.5f, false, true}, {5.0f, true, true},   {5.5f, false, true},
                        {6.0f, true, true},  {6.5f, true, true},  {7.0f, false, false}, {9.0f, false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.t);
        EXPECT_EQ(Door::GreenOnAt(r.t), r.green);
        EXPECT_EQ(Door::RedOnAt(r.t), r.red);
    }
    int changes = 0;
    // Ten comparisons, from 1.0 to 5.5, each with the value half a second earlier. Halves are
    // exact in a float, so t meets the boundaries without drift.
    for (float t = 1.0f; t < 6.0f; t += 0.5f) changes += Door::GreenOnAt(t) != Door::GreenOnAt(t - 0.5f) ? 1 : 0;
    EXPECT_EQ(changes, 10) << "ten changes from 1 s, the last switching it off at 5.5 s";
}

TEST_F(LabElevator, TheDoorRunsItsLampsAndClosesOnEachEnabling) {
    eng::GameObject* go = eng::GameObject::Create("DOOR");
    // The schedule starts with the enabling, so the lamps and moving parts have to be assigned
    // while the object is still inactive.
    go->SetActive(false);
    auto* doorComp = go->AddComponent<zot::LVL_LAB_ElevatorDoor>();
    eng::GameObject* green = eng::GameObject::Create("Green");
    doorComp->greenButton = green->AddComponent<eng::ToolkitSprite>();
    eng::GameObject* red = eng::GameObject::Create("Red");
    doorComp->redLamps = {red};
    doorComp->door = eng::GameObject::Create("Door");
    doorComp->elevator = eng::GameObject::Create("Car");
    go->SetActive(true);
    Step(3, 0.25f);  // 0.75 s
    EXPECT_FALSE(doorComp->greenButton->enabled());
    EXPECT_TRUE(red->activeSelf());
    Step(2, 0.25f);  // 1.25 s
    EXPECT_TRUE(doorComp->greenButton->enabled());
    Step(24, 0.25f);  // 7.25 s
    EXPECT_FALSE(doorComp->greenButton->enabled());
    EXPECT_FALSE(red->activeSelf());
    EXPECT_NEAR(doorComp->door->transform()->position().y, -8.64f, 0.001f);
    EXPECT_NEAR(doorComp->elevator->transform()->localPosition().y, 0.6f, 0.001f);
}

// Adds nothing to the elevator's fixture but a name that groups these tests.
class LabJumpers : public LabElevator {};

TEST_F(LabJumpers, EachVariantFightsWithItsOwnChart) {
    zot::LVL_LAB_EnemyJump j;
    EXPECT_EQ(j.Chart(), "EnemyBase/SearchTarget");
    j.isStrong = true;
    EXPECT_EQ(j.Chart(), "EnemyMuscled/SearchTarget");
    j.isStrong = false, j.isFat = true;
    EXPECT_EQ(j.Chart(), "EnemyFat/SearchTarget");
}

TEST_F(LabJumpers, AJumpLandsOnItsPointOrEndsOnceAtTheFirstCollision) {
    zot::Character* thug = Thug({5, 6, 0});
    Step(2);
    auto* jump = thug->gameObject()->AddComponent<zot::LVL_LAB_EnemyJump>();
    jump->Jump({3, 0, 0});
    Step(60);
    EXPECT_EQ(thug->transform()->localPosition(), (Vec3{3, 0, 0}));
    EXPECT_EQ(thug->gameObject()->GetComponent<zot::LVL_LAB_EnemyJump>(), nullptr) << "gone once the fight starts";

    zot::Character* fat = Thug({5, 6, 0});
    Step(2);
    auto* fatJump = fat->gameObject()->AddComponent<zot::LVL_LAB_EnemyJump>();
    fatJump->isFat = true;
    Step(5, 0.25f);
    fatJump->Jump({3, 0, 0});
    Step(10);
    // Called by hand 10 frames into the jump, so that it is cut short on the way. The 30 frames
    // after it would carry him on if the jump had not ended.
    fatJump->OnCollisionEnter(eng::Collision{});
    EXPECT_TRUE(elevator->isBroken) << "the fat one's landing breaks the elevator";
    const Vec3 stopped = fat->transform()->localPosition();
    EXPECT_NE(stopped, (Vec3{3, 0, 0}));
    Step(30);
    EXPECT_EQ(fat->transform()->localPosition(), stopped) << "the jump ended at the collision";
}

TEST_F(LabJumpers, ARunnerToTheRightStopsAtFortyTwo) {
    // Jump is given a name and not an object, so the platform has to exist under that name before
    // the call.
    eng::GameObject* platform = eng::GameObject::Create("PLATFORM_A");
    platform->transform()->SetPosition({30, 3, 0});
    zot::Character* thug = Thug({0, 0, 0});
    Step(2);
    auto* run = thug->gameObject()->AddComponent<zot::LVL_LAB_EnemyRunAndJump>();
    run->Jump("PLATFORM_A", false);
    Step(7);
    EXPECT_NEAR(thug->transform()->position().x, 30.5f, 1.0f) << "placed on the platform";
    Step(60);
    const float x = thug->transform()->position().x;
    EXPECT_GE(x, zot::LVL_LAB_EnemyRunAndJump::kRightStop);
    EXPECT_LT(x, zot::LVL_LAB_EnemyRunAndJump::kRightStop + 0.5f);
    // With true the runner comes from above and stops at 50: 51 still runs, exactly 50 does not.
    // The runner above, with false, goes up to 42 and may pass it by less than 0.5.
    EXPECT_TRUE(zot::LVL_LAB_EnemyRunAndJump::StillRunning(51, true));
    EXPECT_FALSE(zot::LVL_LAB_EnemyRunAndJump::StillRunning(50, true));
}

}  // namespace
