// The staged helicopter: the landing's steps against the scaled clock, the rotor's clips with and
// without a stopped engine, and the landed pose that a finished landing makes redundant.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/levels/setpieces/filmset/HelicopterScript.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SpriteClips.h"

namespace {

using zot::HelicopterScript;

// Lands, poses and flies off a helicopter built from named parts and checks where the parts stand
// and which clips play. Make assembles it 20 high with its wheels up, and Seconds advances it to
// moments just before or after a step of the staged sequence. Landing and departure share state:
// StopEngine picks the rotor's clips for both, and _landed, raised by a finished landing, turns
// Landed into a call without effect.
class HelicopterScriptTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        Make();
    }
    void Make() {
        // The landing test calls Make again for each row, so the old helicopter goes first and one
        // remains in the scene. On the first call heli is null.
        if (heli) eng::Destroy(heli->gameObject());
        eng::GameObject* go = eng::GameObject::Create("Helicopter");
        go->transform()->SetPosition({3, 20, 1});
        heli = go->AddComponent<HelicopterScript>();
        wheels = eng::GameObject::Create("Wheels", go->transform())->transform();
        wheels->SetLocalPosition({0, HelicopterScript::kWheelsUp, 0});
        heli->wheels = wheels;
        heli->shadow = eng::GameObject::Create("Shadow", go->transform())->AddComponent<eng::ToolkitSprite>();
        door = eng::GameObject::Create("Door", go->transform())->transform();
        heli->doors.emplace_back(door);
        // One list serves the rotor, the stairs and the pilot's door, so a clip played on the
        // wrong part shows up by its name.
        std::vector<test::ClipSpec> clips;
        for (const char* n : {"rotorStart", "rotorStop", "rotorLoopSlow", "rotorLoopMedium", "rotorLoopFast",
                              "rotorLoopSlowBack", "rotorLoopMediumBack", "rotorLoopFastBack", "stairs_out",
                              "stairs_in", "door_pilot_open", "door_pilot_close"})
            clips.push_back({n, 4, eng::ClipWrapMode::Loop});
        eng::GameObject* rotorGo = eng::GameObject::Create("Rotor", go->transform());
        rotorGo->AddComponent<eng::ToolkitSprite>();
        heli->rotor = test::AnimatorWithClips(rotorGo, clips);
        heli->stairs = test::AnimatorWithClips(eng::GameObject::Create("Stairs", go->transform()), clips);
        heli->pilotDoor = test::AnimatorWithClips(eng::GameObject::Create("Pilot", go->transform()), clips);
        heli->OutsideComplete = eng::GameObject::Create("Shell", go->transform())->AddComponent<eng::ToolkitSprite>();
        heli->OutsideNoDoor = eng::GameObject::Create("ShellNoDoor", go->transform());
        heli->OutsideNoDoor->SetActive(false);
        Step(1);
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    static std::string Clip(const eng::SpriteAnimator* a) { return a->currentClip() ? a->currentClip()->name : ""; }
    HelicopterScript* heli = nullptr;
    eng::Transform* wheels = nullptr;
    eng::Transform* door = nullptr;
};

TEST_F(HelicopterScriptTest, TheWheelsComeDownWhileItSinksAndTheEngineStopsOnlyWhenAsked) {
    struct Case {
        float speedLanding;
        bool stopEngine;
        float wheelsMoveAfter;  // seconds into the landing
        const char* rotorAtEnd;
    };
    // The wait before the wheels fits speedLanding minus 2: 3 gives 1 s, and 1 gives -1, which
    // counts as no wait.
    for (const Case c :
         {Case{3, true, 1, "rotorStop"}, Case{3, false, 1, "rotorLoopSlow"}, Case{1, false, 0, "rotorLoopSlow"}}) {
        // Each row needs a new helicopter: _landed outlasts a departure, and stairs that have
        // played once would no longer read as empty.
        Make();
        heli->speedLanding = c.speedLanding;
        heli->StopEngine = c.stopEngine;
        heli->Landing();
        EXPECT_TRUE(heli->OutsideNoDoor->activeSelf());
        EXPECT_FALSE(heli->OutsideComplete->gameObject()->activeSelf());
        Seconds(c.wheelsMoveAfter - 0.1f);
        if (c.wheelsMoveAfter > 0) {
            EXPECT_EQ(wheels->localPosition().y, HelicopterScript::kWheelsUp) << c.speedLanding;
        }
        Seconds(0.3f);
        EXPECT_LT(wheels->localPosition().y, HelicopterScript::kWheelsUp) << "a negative wait ends at once";
        EXPECT_GT(heli->transform()->position().y, 0.0f) << "still sinking";
        // wheels 1 s, shadow 1 s, rotor 2 + 2 + 1 s, pilot door 0.5 s
        Seconds(7.6f);
        // With speedLanding 3 the steps add up to 1 s of wait and then 1 + 1 + 5 + 0.5, so 8.5 s;
        // by here 0.9 + 0.3 + 7.6 = 8.8 s have passed.
        EXPECT_TRUE(heli->_landed);
        EXPECT_FLOAT_EQ(heli->transform()->position().y, 0.0f);
        EXPECT_FLOAT_EQ(heli->transform()->position().x, 3.0f);
        EXPECT_FLOAT_EQ(door->localPosition().x, HelicopterScript::kDoorOpen);
        EXPECT_NEAR(heli->shadow->color().a, HelicopterScript::kShadowLanded, 1e-4f);
        EXPECT_EQ(Clip(heli->rotor.Get()), c.rotorAtEnd) << c.stopEngine;
        // The stairs come out for a stopped engine; an empty name means that this animator has
        // played nothing since Make.
        EXPECT_EQ(Clip(heli->stairs.Get()), c.stopEngine ? "stairs_out" : "");
        EXPECT_EQ(Clip(heli->pilotDoor.Get()), "door_pilot_open");

        // The take-off: the spin-up clips only after a stopped engine.
        heli->Departure();
        // With the engine still turning, the departure goes on from the slow loop the landing
        // left, so the clip does not change at the call.
        EXPECT_EQ(Clip(heli->rotor.Get()), c.stopEngine ? "rotorStart" : c.rotorAtEnd);
        Seconds(1.2f);
        EXPECT_EQ(Clip(heli->rotor.Get()), c.stopEngine ? "rotorLoopSlowBack" : "rotorLoopSlow");
        Seconds(8.0f);
        EXPECT_EQ(Clip(heli->rotor.Get()), c.stopEngine ? "rotorLoopFastBack" : "rotorLoopFast");
        EXPECT_FLOAT_EQ(door->localPosition().x, HelicopterScript::kDoorClosed);
        EXPECT_FLOAT_EQ(wheels->localPosition().y, HelicopterScript::kWheelsUp);
        EXPECT_TRUE(heli->OutsideComplete->gameObject()->activeSelf());
        EXPECT_NEAR(heli->shadow->color().a, 0.0f, 1e-4f);
        EXPECT_TRUE(heli->_landed) << "a departure does not clear it";
    }
}

TEST_F(HelicopterScriptTest, TheLandedPoseRepeatsUntilALandingHasFinished) {
    // Landed sets the whole pose at once, with no frame stepped, and leaves _landed down. That is
    // why the second call still works and takes the helicopter from 9 to 0 again.
    heli->Landed();
    EXPECT_FLOAT_EQ(heli->transform()->position().y, 0.0f);
    EXPECT_FLOAT_EQ(wheels->localPosition().y, HelicopterScript::kWheelsDown);
    EXPECT_FLOAT_EQ(door->localPosition().x, HelicopterScript::kDoorOpen);
    EXPECT_EQ(Clip(heli->rotor.Get()), "rotorStop");
    EXPECT_FALSE(heli->_landed);
    heli->transform()->SetPosition({3, 9, 1});
    heli->Landed();
    EXPECT_FLOAT_EQ(heli->transform()->position().y, 0.0f) << "repeatable before a landing";

    heli->speedLanding = 2.0f;
    heli->Landing();
    Seconds(8.0f);
    ASSERT_TRUE(heli->_landed);
    heli->transform()->SetPosition({3, 9, 1});
    heli->Landed();
    EXPECT_FLOAT_EQ(heli->transform()->position().y, 9.0f) << "nothing once landed";
}

TEST_F(HelicopterScriptTest, TheBalletDancesAndComesBackDownWithoutTheStairs) {
    // Brings the helicopter from 20 down to 0 first, so the top of 20 measured below is a climb of
    // the ballet and not the height it was created at.
    heli->Landed();
    heli->StopEngine = true;
    heli->DepartureBallet();
    EXPECT_EQ(Clip(heli->rotor.Get()), "rotorStop") << "no start clip";
    float top = 0.0f;
    // The highest point lies somewhere inside these 20 s, so the height is sampled after each
    // frame; the tolerance of 0.05 allows for a peak between two frames.
    for (int i = 0; i < 60 * 20; ++i) {
        Step(1);
        top = std::max(top, heli->transform()->position().y);
    }
    EXPECT_NEAR(top, 20.0f, 0.05f);
    EXPECT_NEAR(heli->transform()->position().y, 0.0f, 1e-3f);
    EXPECT_EQ(Clip(heli->rotor.Get()), "rotorStop");
    EXPECT_EQ(Clip(heli->stairs.Get()), "");
    EXPECT_FLOAT_EQ(door->localPosition().x, HelicopterScript::kDoorOpen);
}

TEST_F(HelicopterScriptTest, TheShellFadesOutToShowTheCabinAndBackIn) {
    heli->ShowInside();
    // Half a second in, just the open bounds are checked, so the fade's curve may change; what
    // matters is that it ends between 0.5 and 1.1 s.
    Seconds(0.5f);
    const float half = heli->OutsideComplete->color().a;
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    EXPECT_FLOAT_EQ(heli->rotor->GetComponent<eng::ToolkitSprite>()->color().a, half) << "the rotor fades with it";
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(heli->OutsideComplete->color().a, 0.0f);
    heli->HideInside();
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(heli->OutsideComplete->color().a, 1.0f);
    EXPECT_FALSE(heli->OutsideNoDoor->activeSelf());
}

}  // namespace
