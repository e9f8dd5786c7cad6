// The conveyor belt: what it carries and how fast, the clips and signs it shows when switched and turned
// from outside, and its standstill while the game is paused.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/items/devices/belts/ConveyorBelt.h"
#include "tests/game/GameLevel.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SpriteClips.h"

namespace {

using zot::ConveyorBelt;
using Dir = ConveyorBelt::ConveyorBeltDirection;

// The tests drive a belt the way outside code does: they write its public fields, let frames run,
// and then look at its clips, its signs and how far a crate has moved. The belt notices a changed
// field in its own update, so a step has to come between a write and its check. The level is
// loaded for its game states, which the pause test switches.
class ConveyorBeltTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        // A fatal failure here keeps the test body from running, so no test works on a level that
        // did not load.
        ASSERT_TRUE(level.Load());
    }
    ConveyorBelt* Belt(bool enabled, float speed, bool animated) {
        eng::GameObject* go = eng::GameObject::Create("Belt");
        // Inactive while it is put together, because the belt reads IsEnabled and speed when it
        // starts and must find the values of the case.
        go->SetActive(false);
        go->transform()->SetPosition({0, 0, 0});
        auto* box = go->AddComponent<eng::BoxCollider>();
        // Twenty units wide, so a crate that moves one unit in a test stays on the belt.
        box->SetSize({20, 2, 20});
        box->SetTrigger(true);
        go->AddComponent<eng::RigidBody>()->SetKinematic(true);
        auto* belt = go->AddComponent<ConveyorBelt>();
        belt->IsEnabled = enabled;
        belt->speed = speed;
        if (animated) {
            const std::vector<test::ClipSpec> clips{{"left", 4, eng::ClipWrapMode::Loop},
                                                    {"right", 4, eng::ClipWrapMode::Loop}};
            belt->beltanimator = test::AnimatorWithClips(eng::GameObject::Create("First", go->transform()), clips);
            belt->beltanimator_MID = {test::AnimatorWithClips(eng::GameObject::Create("Mid", go->transform()), clips)};
            belt->animLeft = belt->animLeft_MID = "left";
            belt->animRight = belt->animRight_MID = "right";
            belt->signDirLeft = eng::GameObject::Create("SignLeft", go->transform());
            belt->signDirRight = eng::GameObject::Create("SignRight", go->transform());
        }
        go->SetActive(true);
        return belt;
    }
    eng::GameObject* Box(const char* name, const std::string& tag) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetTag(tag);
        go->transform()->SetPosition({0, 0.5f, 0});
        go->AddComponent<eng::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        auto* rb = go->AddComponent<eng::RigidBody>();
        // Kinematic, so gravity does not pull the crate off and any change of its position comes
        // from the belt.
        rb->SetKinematic(true);
        return go;
    }
    static std::string Clip(const eng::Ref<eng::SpriteAnimator>& a) {
        // An empty name stands for no animator, one that is not playing, or one without a clip, so
        // tests compare with "" to see a stopped belt.
        return a && a->isPlaying() && a->currentClip() ? a->currentClip()->name : "";
    }
    test::GameLevel level;
};

TEST_F(ConveyorBeltTest, CarriesDraggablesAtTheSpeedItsStartGivesIt) {
    struct Case {
        bool enabled;
        float speed;
        bool moveAll;
        const char* tag;
        float expectedSpeed;  // units per second along -x, once running
    };
    // Speed is changed only for a belt that is enabled at its start: 0.1 becomes 1 there, while
    // the stopped belt keeps 0.5. The tag decides who is carried unless MoveAllObjects is set.
    for (const Case c : {Case{true, 0.1f, false, "Draggable", 1.0f},   // a running belt starts at 1
                         Case{false, 0.5f, false, "Draggable", 0.5f},  // a stopped one keeps its own
                         Case{true, 0.1f, false, "Untagged", 0.0f},    // not carried
                         Case{true, 0.1f, true, "Untagged", 1.0f}}) {
        ConveyorBelt* belt = Belt(c.enabled, c.speed, false);
        belt->MoveAllObjects = c.moveAll;
        eng::GameObject* box = Box("Crate", c.tag);
        // The belt has to start with the flag of its case before it is switched on below. Enabled
        // any earlier, the stopped belt would count as a running one and move at 1 instead of 0.5.
        Step(2);
        belt->IsEnabled = true;
        Step(2);
        const float x0 = box->transform()->position().x;
        Step(60);
        // Sixty steps are one second, so the distance equals the speed. The difference is taken as
        // start minus end because the belt runs towards -x. The tolerance of 0.05 is three frames
        // of travel at speed 1.
        EXPECT_NEAR(x0 - box->transform()->position().x, c.expectedSpeed, 0.05f) << c.tag << " " << c.speed;
        // Both objects go before the next round, which builds its belt and crate in the same
        // places.
        eng::Destroy(belt->gameObject());
        eng::Destroy(box);
        Step(1);
    }
}

TEST_F(ConveyorBeltTest, SwitchingAndTurningShowTheDirectionsClipsAndSign) {
    ConveyorBelt* belt = Belt(true, 1.0f, true);
    Step(1);
    // No direction was set, so this also fixes left as the default.
    EXPECT_EQ(Clip(belt->beltanimator), "left");
    EXPECT_EQ(Clip(belt->beltanimator_MID[0]), "left");
    EXPECT_TRUE(belt->signDirLeft->activeSelf());
    EXPECT_FALSE(belt->signDirRight->activeSelf());

    belt->direction = Dir::RIGHT;
    Step(1);
    EXPECT_EQ(Clip(belt->beltanimator), "right");
    EXPECT_FALSE(belt->signDirLeft->activeSelf());
    EXPECT_TRUE(belt->signDirRight->activeSelf());

    // Stopping hides both signs, so a sign shows direction and running at once.
    belt->IsEnabled = false;
    Step(1);
    EXPECT_EQ(Clip(belt->beltanimator), "") << "stopped";
    EXPECT_FALSE(belt->signDirRight->activeSelf()) << "signs hidden";

    // Turned while stopped: nothing shows until it runs again, then the new direction.
    belt->direction = Dir::LEFT;
    Step(1);
    EXPECT_EQ(Clip(belt->beltanimator), "");
    EXPECT_FALSE(belt->signDirLeft->activeSelf());
    belt->IsEnabled = true;
    Step(1);
    EXPECT_EQ(Clip(belt->beltanimator), "left");
    EXPECT_TRUE(belt->signDirLeft->activeSelf());
}

TEST_F(ConveyorBeltTest, ABeltWithoutItsFirstClipLooksStoppedButStillCarries) {
    ConveyorBelt* belt = Belt(true, 1.0f, true);
    // Only the first animator's left clip is taken away; the middle one keeps its name.
    belt->animLeft.clear();
    eng::GameObject* box = Box("Crate", "Draggable");
    Step(1);
    // Switching off and on again sends the belt through its change of state, where the missing
    // clip keeps both the animation and the sign from showing.
    belt->IsEnabled = false;
    Step(1);
    belt->IsEnabled = true;
    Step(1);
    EXPECT_EQ(Clip(belt->beltanimator), "");
    EXPECT_FALSE(belt->signDirLeft->activeSelf());
    const float x0 = box->transform()->position().x;
    Step(30);
    // Thirty steps at speed 1 would be 0.5 units; 0.3 is asked, which leaves room for frames lost
    // at the start.
    EXPECT_LT(box->transform()->position().x, x0 - 0.3f);
}

TEST_F(ConveyorBeltTest, NothingMovesOrChangesWhileTheGameIsPaused) {
    ConveyorBelt* belt = Belt(true, 1.0f, true);
    eng::GameObject* box = Box("Crate", "Draggable");
    Step(2);
    level.game->ChangeState(level.pause);
    // One frame passes before the position is read, so the comparison begins with the pause
    // already in force.
    Step(1);
    const float x0 = box->transform()->position().x;
    // The field takes the new value during the pause, but the belt acts on it only once play goes
    // on.
    belt->direction = Dir::RIGHT;
    Step(30);
    EXPECT_FLOAT_EQ(box->transform()->position().x, x0);
    EXPECT_EQ(Clip(belt->beltanimator), "left") << "the turn waits for the game to go on";
    level.game->ChangeState(level.beatEmUp);
    Step(2);
    EXPECT_EQ(Clip(belt->beltanimator), "right");
}

}  // namespace
