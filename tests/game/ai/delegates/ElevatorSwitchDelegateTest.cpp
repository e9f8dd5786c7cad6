// The lift-switch delegate: the partner goes to the switch when the platform waits up top with the heavy
// hero below it, uses the switch there (hit or grab) once the heavy hero has ridden the platform for half
// a second or the platform waits up top, and goes back to watching once the platform moves with him on it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/DelegateLevel.h"
#include "game/ai/delegates/ElevatorSwitchDelegate.h"
#include "game/items/base/IElevatorDevice.h"

namespace {

using eng::Vec3;
using test::ClimbRig;
using BS = zot::InputState::ButtonState;
using S = zot::AIScriptDelegate_ElevatorSwitch::STATE_ELEVATORSWITCH;
using Mode = zot::AIScriptDelegate_ElevatorSwitch::INTERACTION_MODE;
using E = zot::IElevatorDevice::STATE;

class Lift : public eng::Component, public zot::IElevatorDevice {
public:
    E state = E::IDLE;
    bool up = true;
    eng::Ref<eng::GameObject> surface;
    E elevatorState() const override { return state; }
    bool isUp() const override { return up; }
    eng::GameObject* platformSurface() const override { return surface.Get(); }
};

class ElevatorDelegate : public test::DelegateLevel {
protected:
    void SetUp() override {
        DelegateLevel::SetUp();
        // The platform x -12..-8, its surface level with the floor; the switch's point at x 8.
        platform = ClimbRig::Ground("Platform", -12, -8, 0.01f);
        lift = eng::GameObject::Create("Lift")->AddComponent<Lift>();
        lift->surface = platform;
        lever = Device({10, 0, 0}, {{8, 0, 0}});
        d = Make<zot::AIScriptDelegate_ElevatorSwitch>();
        d->elevatorItem = lift;
        d->switchItem = lever;
        Place(quab, {0, 0, 0});
    }
    void Raise(float surfaceY) { platform->transform()->SetPosition({-10, surfaceY, 0}); }
    eng::GameObject* platform = nullptr;
    Lift* lift = nullptr;
    zot::InteractiveItem* lever = nullptr;
    zot::AIScriptDelegate_ElevatorSwitch* d = nullptr;
};

TEST_F(ElevatorDelegate, WatchesUntilThePlatformWaitsUpTopOverTheHeavyHeroThenUsesTheSwitch) {
    struct Case {
        const char* what;
        S from;
        E state;
        bool up;
        float surfaceY;
        Vec3 partnerAt;
        Mode mode;
        bool attack, grab;
        S to;
    } cases[] = {
        {"up top over the heavy hero: to the switch",
         S::IDLE,
         E::IDLE,
         true,
         5,
         {8, 0, 0},
         Mode::ATTACK,
         false,
         false,
         S::MOVETO_SWITCH},
        {"up top but not over him", S::IDLE, E::IDLE, true, 0.5f, {8, 0, 0}, Mode::ATTACK, false, false, S::IDLE},
        {"moving", S::IDLE, E::MOVING, true, 5, {8, 0, 0}, Mode::ATTACK, false, false, S::IDLE},
        {"down", S::IDLE, E::IDLE, false, 5, {8, 0, 0}, Mode::ATTACK, false, false, S::IDLE},
        {"at the switch, platform up top: hits it",
         S::MOVETO_SWITCH,
         E::IDLE,
         true,
         5,
         {8, 0, 0},
         Mode::ATTACK,
         true,
         false,
         S::MOVETO_SWITCH},
        {"at the switch, platform up top: grabs it",
         S::MOVETO_SWITCH,
         E::IDLE,
         true,
         5,
         {8, 0, 0},
         Mode::GRAB,
         false,
         true,
         S::MOVETO_SWITCH},
        {"on the way to the switch",
         S::MOVETO_SWITCH,
         E::IDLE,
         true,
         5,
         {0, 0, 3},
         Mode::GRAB,
         false,
         false,
         S::MOVETO_SWITCH},
        {"at the switch, platform down and nobody on it",
         S::MOVETO_SWITCH,
         E::IDLE,
         false,
         5,
         {8, 0, 0},
         Mode::GRAB,
         false,
         false,
         S::MOVETO_SWITCH},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        d->_state = k.from;
        d->switchInteraction = k.mode;
        lift->state = k.state;
        lift->up = k.up;
        Raise(k.surfaceY);
        Place(orvanel, k.partnerAt);
        orvanel->SetDirection({-1, 0, 0});
        zot::AIContext& ctx = Ctx(orvanel);
        EXPECT_TRUE(d->ProcessAI(ctx));
        EXPECT_EQ(ctx.inputState.attack0 == BS::DOWN, k.attack);
        EXPECT_EQ(ctx.inputState.grab == BS::DOWN, k.grab);
        if (k.attack) {
            EXPECT_GT(orvanel->direction().x, 0.5f) << "faces the switch";
        }
        EXPECT_EQ(d->_state, k.to);
    }
}

// The heavy hero rides the lowered platform: the switch is used on the call that brings his time on it
// to half a second (not at 0.3), the count starts again, and once the platform moves with him the
// partner goes back to watching.
TEST_F(ElevatorDelegate, TheSwitchWaitsForHalfASecondOfTheHeavyHeroOnThePlatform) {
    lift->up = false;
    d->_state = S::MOVETO_SWITCH;
    d->switchInteraction = Mode::GRAB;
    Place(orvanel, {8, 0, 0});
    Place(quab, {-10, 0, 0});
    // The ride is timed on the engine's frame time, not on the game clock (which runs faster).
    float riding = 0.0f;
    float pressedAt = -1.0f;
    for (int frame = 0; frame < 60 && pressedAt < 0.0f; ++frame) {
        Step(1);
        zot::AIContext& ctx = Ctx(orvanel);
        d->ProcessAI(ctx);
        riding += eng::Time::Delta();
        if (riding < 0.3f) {
            EXPECT_NE(ctx.inputState.grab, BS::DOWN) << riding;
        }
        if (ctx.inputState.grab == BS::DOWN) pressedAt = riding;
    }
    EXPECT_NEAR(pressedAt, zot::AIScriptDelegate_ElevatorSwitch::kRideTime, eng::Time::Delta() + 1e-4f);
    EXPECT_FLOAT_EQ(d->_onElevatorTime, 0.0f);
    // Off the platform the count is dropped.
    d->QuabIsOnElevator(Ctx(orvanel));
    Place(quab, {0, 0, 0});
    Step(1);
    EXPECT_FALSE(d->QuabIsOnElevator(Ctx(orvanel)));
    EXPECT_FLOAT_EQ(d->_onElevatorTime, 0.0f);

    // Moving with him on it: after his next half second the partner watches again.
    Place(quab, {-10, 0, 0});
    lift->state = zot::IElevatorDevice::STATE::MOVING;
    for (int frame = 0; frame < 60 && d->_state == S::MOVETO_SWITCH; ++frame) {
        Step(1);
        d->ProcessAI(Ctx(orvanel));
    }
    EXPECT_EQ(d->_state, S::IDLE);
}

}  // namespace
