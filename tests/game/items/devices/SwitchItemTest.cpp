// Switches: who may work one and when, what a toggle and a plain switch raise and show at each use, how
// long a use lasts, the pendulum's swing, a hero who walks up to a lever and pulls it to open a door, and
// the ways a use ends when the device cannot end it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/devices/AnimatedDoor.h"
#include "game/items/devices/SwitchItem.h"
#include "support/ScriptedPad.h"
#include "support/SpriteClips.h"

namespace {

using zot::SwitchItem;
using BS = zot::InputState::ButtonState;

// Works switches in a stepped level and checks what a use raises, what it shows and how it ends.
// Some tests begin a use by a direct call, one goes through the hero's pad, and the last enters
// the interact state by hand so that a use can be broken off at a chosen moment. Levers from the
// helper share one event string and one end counter, which therefore cover the whole test, while
// the clip read back is that of the lever made last.
class Switches : public test::CharacterLevel {
protected:
    // A lever at x with its point a unit to its left, found by the interaction ray.
    SwitchItem* Lever(float x, bool toggle, bool on = false) {
        eng::GameObject* go = eng::GameObject::Create("Lever");
        // Inactive until the flags, clips and handlers are in place, so a lever placed on can show
        // its "on" clip as soon as it is activated.
        go->SetActive(false);
        go->transform()->SetPosition({x, 0, 0});
        go->SetLayer(zot::ZotCONSTS::Get().LAYER_INTERACTIVEITEM);
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->SetSize({0.6f, 3, 0.6f});
        box->SetCenter({0, 0.5f, 0});
        animator = test::AnimatorWithClips(go, {{"on", 4}, {"off", 4}});
        eng::GameObject* point = eng::GameObject::Create("Point", go->transform());
        // Local to the lever: with the lever at x 0 the hero stands at x -1 to work it.
        point->transform()->SetLocalPosition({-1, 0, 0});
        auto* s = go->AddComponent<SwitchItem>();
        s->interactionPoints.emplace_back(point->transform());
        s->IsToggle = toggle;
        s->IsON = on;
        s->switchAnimator = animator;
        s->animSwitchOn = "on";
        s->animSwitchOff = "off";
        // Events are appended in the order they are raised, so "-+" reads as switched off, then
        // on.
        s->OnSwitchOn.Add([this] { events += "+"; });
        s->OnSwitchOff.Add([this] { events += "-"; });
        s->OnEnd.Add([this](zot::InteractiveItem*) { ++ended; });
        go->SetActive(true);
        return s;
    }
    std::string Clip() const { return animator->currentClip() ? animator->currentClip()->name : ""; }

    // Replaced at each call of Lever; with two levers in a test, Clip() follows the second.
    eng::SpriteAnimator* animator = nullptr;
    std::string events;
    int ended = 0;
};

TEST_F(Switches, OnlyHumansWorkASwitchUnlessTheComputerIsLetInAndThenOneAtATime) {
    zot::Character* human = Hero({-5, 0, 0});
    zot::Character* cpu = Thug({-8, 0, 0});
    Step(2);
    SwitchItem* s = Lever(0, true);
    struct Case {
        const char* what;
        bool aiInteraction, inUse, interactive;
        bool human, cpu;
    };
    // For humans only, a running use does not block the human, not even the one already using it.
    // Once the computer is let in, a running use refuses both, its own user included. A switch set
    // not interactive refuses both in either mode.
    const Case cases[] = {
        {"humans only", false, false, true, true, false},
        {"humans only, during a use", false, true, true, true, false},
        {"everyone", true, false, true, true, true},
        {"everyone, during a use", true, true, true, false, false},
        {"switched off by code", false, false, false, false, false},
        {"switched off, everyone", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->AiInteraction = c.aiInteraction;
        s->SetInteractive(c.interactive);
        if (c.inUse) s->BeginCharacterInteraction(human);
        EXPECT_EQ(s->CanInteract(human), c.human);
        EXPECT_EQ(s->CanInteract(cpu), c.cpu);
        // Ends the use so that the next row starts with a free switch.
        if (c.inUse) s->ForceEndInteraction();
    }
}

TEST_F(Switches, AToggleFlipsAtEachUseAPlainOneSaysOnEveryTimeAndAUseLastsItsTime) {
    zot::Character* human = Hero({-5, 0, 0});
    Step(2);
    SwitchItem* toggle = Lever(0, true, true);
    EXPECT_EQ(Clip(), "on") << "placed on, it shows so";

    toggle->BeginCharacterInteraction(human);
    // No step has run since the begin: the flip, the event and the clip come at the start of the
    // use, not at its end.
    EXPECT_EQ(events, "-");
    EXPECT_FALSE(toggle->IsON);
    EXPECT_EQ(Clip(), "off");
    // 27 frames are 0.45 s, just short of the half second; the five more below make 32 frames,
    // about 0.53 s, just past it.
    Step(27);
    EXPECT_EQ(ended, 0) << "half a second from the start of the use";
    Step(5);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(toggle->IsInteracting());
    toggle->BeginCharacterInteraction(human);
    Step(32);
    EXPECT_EQ(events, "-+");
    EXPECT_EQ(Clip(), "on");

    // The next lever writes to the same string, so the toggle's marks are cleared first.
    events.clear();
    SwitchItem* plain = Lever(10, false);
    for (int i = 0; i < 3; ++i) {
        // Set as near by hand, so that finding nothing near after the use shows that the use
        // itself dropped it.
        human->interactions->SetNearInteractiveItem(plain);
        plain->BeginCharacterInteraction(human);
        Step(32);
        zot::InteractiveItem* near = nullptr;
        human->interactions->HaveISomeInteractiveItemAround(near);
        EXPECT_EQ(near, nullptr) << "a plain switch is put down after each use";
    }
    EXPECT_EQ(events, "+++");
    // Three uses raised "on" three times, yet IsON was not flipped by any of them.
    EXPECT_FALSE(plain->IsON);
    EXPECT_EQ(Clip(), "on");

    animator->Stop();
    // Puts up a clip other than the one a sync to on would show, so a change of display could not
    // go unnoticed.
    animator->PlayAtFrame("off", 2);
    plain->Sync(true);
    EXPECT_TRUE(plain->IsON);
    EXPECT_EQ(Clip(), "off") << "a plain switch shows nothing for a synced position";
    EXPECT_EQ(events, "+++") << "nor raises anything";
}

TEST_F(Switches, APendulumSwingsAMomentAfterThePunchAndSettlesWithTheUse) {
    zot::Character* human = Hero({-5, 0, 0});
    Step(2);
    eng::GameObject* go = eng::GameObject::Create("Pendulum");
    auto* pivot = eng::GameObject::Create("Pivot", go->transform())->transform();
    auto* p = go->AddComponent<zot::SwitchItem_Pendulum>();
    p->pivot = pivot;
    p->OnSwitchOn.Add([this] { events += "+"; });
    auto swing = [&] {
        // The angle may be reported from 0 to 360, so a small swing to the negative side reads as
        // a large number: 350 becomes -10, and the result is 10 degrees from rest.
        const float z = pivot->localEulerAngles().z;
        return std::fabs(z > 180.0f ? z - 360.0f : z);
    };
    p->BeginCharacterInteraction(human);
    EXPECT_EQ(events, "+");
    // 15 frames are 0.25 s. The event has already gone out by then, while the pivot is still at
    // rest.
    Step(15);
    EXPECT_LT(swing(), 1e-3f) << "the punch lands first";
    float widest = 0.0f;
    // A swing passes through rest on its way, so one sample could read near zero; the widest angle
    // over the half second is kept instead.
    for (int i = 0; i < 30; ++i) {
        Step();
        widest = std::max(widest, swing());
    }
    EXPECT_GT(widest, 2.0f);
    // 65 frames since the punch, a little over a second, by which time both the swing and the use
    // must be over.
    Step(20);
    EXPECT_LT(swing(), 0.1f) << "at rest again";
    EXPECT_FALSE(p->IsInteracting());
}

TEST_F(Switches, AHeroWalksUpToTheLeverPullsItAndTheDoorItIsWiredToOpens) {
    zot::Character* hero = Hero({-4, 0, 0});
    Step();
    test::Pad* pad = test::PlugPad(hero);  // after the commander made its own
    SwitchItem* lever = Lever(0, true);
    auto* door = eng::GameObject::Create("Door")->AddComponent<zot::AnimatedDoor>();
    // The door's methods are wired by name, so these strings must match the names the door answers
    // to. The helper's own handlers stay attached, so the events are recorded as well.
    lever->OnSwitchOn.AddPersistentCall(door, "OpenDoor");
    lever->OnSwitchOff.AddPersistentCall(door, "CloseDoor");
    // The pad is read and cleared every frame: what is held is written again before each one.
    auto hold = [&](eng::Vec3 move, BS grab, int frames) {
        for (int i = 0; i < frames; ++i) {
            pad->state().moveVector = move;
            pad->state().lookVector = move;
            pad->state().grab = grab;
            Step();
        }
    };
    hold({1, 0, 0}, BS::OFF, 20);
    hold({}, BS::OFF, 2);
    // The lever's point is at x -1, and the hero must have stopped between -2 and -0.5. These are
    // asserts because a press from elsewhere would make the later checks meaningless.
    ASSERT_GT(hero->GetPosition().x, -2.0f) << "within reach of the lever";
    ASSERT_LT(hero->GetPosition().x, -0.5f);
    // Down for a single frame, which makes one press.
    hold({}, BS::DOWN, 1);
    EXPECT_NE(dynamic_cast<zot::CharacterState_INTERACT*>(hero->currentState()), nullptr);
    // Long enough to reach the point and begin the use, but too short for the half-second use to
    // run out, so he is still the lever's user below.
    hold({}, BS::OFF, 20);
    EXPECT_NEAR(hero->GetPosition().x, -1.0f, 0.1f) << "at the lever's point";
    EXPECT_TRUE(door->IsOpen());
    EXPECT_EQ(lever->interactingCharacter(), hero);
    hold({}, BS::OFF, 40);
    EXPECT_NE(dynamic_cast<zot::CharacterState_IDLE*>(hero->currentState()), nullptr) << "the use is over";

    hold({}, BS::DOWN, 1);  // still facing it: pulled back without stepping away
    // Five frames are enough this time, as he already stands at the point.
    hold({}, BS::OFF, 5);
    EXPECT_FALSE(door->IsOpen());
    EXPECT_EQ(events, "+-");
}

// No device keeps a character in its use for good: switched off on the way there or for good during the
// use, or with its point out of reach, the hero is back in his idle state. A device only put away for a
// while (a lift's levers during its ride) keeps its user.
TEST_F(Switches, AUseTheDeviceCannotEndEndsByItself) {
    enum class Way { OffOnTheWay, OffDuringTheUse, PutAwayAWhile, OutOfReach };
    struct Case {
        const char* what;
        Way way;
        int frames;  // within which the hero is idle again
    };
    // The limits are frames: 31 * 60 is 31 s and 320 a little over 5 s. The 0 is not read, since
    // that case leaves the loop body early.
    const Case cases[] = {
        {"switched off on the way", Way::OffOnTheWay, 2},
        {"switched off for good during the use", Way::OffDuringTheUse, 31 * 60},
        {"put away for a while during the use", Way::PutAwayAWhile, 0},
        {"its point out of reach", Way::OutOfReach, 320},
    };
    zot::Character* hero = Hero({-2, 0, 0});
    Step();
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        x += 20.0f;
        // The put-away case ends with the hero still in his use, so each case first sets him back
        // to idle. Moving 20 units on gives it fresh ground as well.
        hero->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        hero->transform()->SetPosition({x - 2, 0, 0});
        SwitchItem* lever = Lever(x, true);
        lever->TimeBetweenInteractions = 100.0f;  // the use would outlast the test
        // The point lies at x - 60 and the hero at x - 2, so he has 58 units to walk, far more
        // than the time allowed.
        if (c.way == Way::OutOfReach) lever->interactionPoints.front()->SetLocalPosition({-60, 0, 0});
        if (c.way == Way::OffOnTheWay) lever->interactionPoints.front()->SetLocalPosition({-1.5f, 0, 0});
        Step();
        hero->interactions->SetNearInteractiveItem(lever);
        auto* use = hero->stateMachine->ChangeState<zot::CharacterState_INTERACT>();
        ASSERT_NE(use, nullptr);
        use->SetInteractiveItem(lever);
        if (c.way == Way::OffOnTheWay) {
            Step();
            // The device has to go off before the use begins; the point half a unit away leaves
            // him still walking after one frame.
            ASSERT_FALSE(use->interacted());
            lever->SetEnabled(false);
        } else if (c.way != Way::OutOfReach) {
            // Waits for him to reach the point and begin, so that the switch-off below hits a
            // running use.
            for (int i = 0; i < 60 && !use->interacted(); ++i) Step();
            ASSERT_TRUE(use->interacted());
            ASSERT_EQ(lever->user(), hero);
            lever->SetEnabled(false);
        }
        if (c.way == Way::PutAwayAWhile) {
            // 20 s without the device must not end the use, while the case above wants it ended
            // within 31 s. Any time limit on a lost device therefore has to lie between the two.
            Step(20 * 60);
            lever->SetEnabled(true);
            Step();
            // Compares the state object itself: he must have stayed in the same use, not left it
            // and begun another.
            EXPECT_EQ(hero->currentState(), use);
            eng::DestroyImmediate(lever->gameObject());
            continue;
        }
        bool idle = false;
        // Frames are counted from the switch-off, or from entering the state when the point is out
        // of reach, and the loop stops at the first idle one.
        for (int i = 0; i < c.frames && !idle; ++i) {
            Step();
            idle = dynamic_cast<zot::CharacterState_IDLE*>(hero->currentState()) != nullptr;
        }
        EXPECT_TRUE(idle);
        eng::DestroyImmediate(lever->gameObject());
    }
}

}  // namespace
