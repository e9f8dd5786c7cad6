// The horn car on the chase's street ("LVL_HORNSCAR"): its heading along the street, the steering that
// slides it across the lanes, the kerbs' walls that keep it on the road, the horn that moves the car ahead
// aside, the passenger's repair arrows against the damage bar, the faint blink while the computer drives;
// and the engine sound's gears, revs and pitch that the race buggies share.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "game/devtools/PlayerView.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/hud/HUDHpBar.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/vehicles/chase/CarHornsController.h"
#include "game/vehicles/chase/CarHornsUserControl.h"
#include "game/vehicles/chase/Chase_Car.h"
#include "game/vehicles/race/CarAudio.h"
#include "game/vehicles/race/DuneBugged_RaceManager.h"
#include "game/vehicles/race/DuneBugged_RaceState.h"
#include "support/DirectLevelRun.h"

namespace {

using Command = zot::CarUserControl::RepairCommandListType;

TEST(EngineSound, GearsClickUpPastEachTopAndDownBelowTheOneUnder) {
    const std::array<float, 7> tops{22, 50, 65, 70, 73, 75, 88};
    const struct {
        int gear;
        float mph;
        int next;
        bool click;
    } cases[] = {
        {1, 49.0f, 1, false},  // the first gear's top is the second entry
        {1, 51.0f, 2, true},  {2, 51.0f, 2, false},  {2, 49.0f, 1, true},
        {5, 76.0f, 6, true},  {6, 100.0f, 6, false},  // the last gear goes no higher
        {1, 0.0f, 1, false},                          // the first gear never goes down
    };
    for (const auto& k : cases) {
        bool clicked = true;
        EXPECT_EQ(zot::CarAudio::NextGear(k.gear, k.mph, tops, 6, clicked), k.next) << k.gear << " at " << k.mph;
        EXPECT_EQ(clicked, k.click) << k.gear << " at " << k.mph;
    }
    // Revs follow the body's speed, pitch the throttle (higher in the air); a long frame arrives at once.
    EXPECT_FLOAT_EQ(zot::CarAudio::NextRpm(620.0f, 10.0f, 1.0f), 970.0f);
    EXPECT_NEAR(zot::CarAudio::NextRpm(620.0f, 10.0f, 1.0f / 70.0f), 620.0f + 350.0f * 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(zot::CarAudio::NextPitch(0.0f, -1.0f, false, 1.0f), 80.0f);
    EXPECT_FLOAT_EQ(zot::CarAudio::NextPitch(0.0f, 0.5f, true, 1.0f), 50.0f);
}

class HornsCarScene : public test::DirectLevelRun {
protected:
    HornsCarScene() : DirectLevelRun("zot-hornscar") {}
    void SetUp() override {
        DirectLevelRun::SetUp();
        zot::PlayerSlotsPreset::humanPlayersOverride = 1;
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_HORNSCAR"));
        eng::GameObject* go = eng::World::FindByName("DuneBuggy_PLAYER");
        ASSERT_NE(go, nullptr);
        car = go->GetComponent<zot::CarHornsController>();
        control = go->GetComponent<zot::CarHornsUserControl>();
        race = zot::DuneBugged_RaceManager::Instance();
        ASSERT_TRUE(car && control && race);
        bar = race->HUD_HP_BAR.Get();
        ASSERT_NE(bar, nullptr);
        Step(30);  // on its wheels
    }
    void Keys(const std::string& script) { ASSERT_TRUE(eng::Input::LoadScriptText(script, "test")); }
    eng::RigidBody* body() { return car->m_Rigidbody.Get(); }

    zot::CarHornsController* car = nullptr;
    zot::CarHornsUserControl* control = nullptr;
    zot::DuneBugged_RaceManager* race = nullptr;
    zot::HUDHpBar* bar = nullptr;
};

TEST_F(HornsCarScene, ItDrivesAlongTheStreetAndTheSteeringSlidesItAcrossTheLanes) {
    EXPECT_TRUE(control->isDumb);
    ASSERT_NE(control->gamepadTriggerHint.Get(), nullptr);
    EXPECT_TRUE(control->gamepadTriggerHint->activeSelf()) << "the accelerator hint waits for the first gas";
    const eng::Vec3 start = car->transform()->position();
    Keys("0 key W down\n");
    // Straight on: with the steering at zero and all four wheels down each step turns it back to +z, so
    // what the step's contacts turn it by on the way never adds up.
    int grounded = 0;
    for (int i = 0; i < 120; ++i) {
        Step();
        if (car->isFlyng) continue;
        ++grounded;
        const eng::Vec3 f = car->transform()->forward();
        EXPECT_LT(std::fabs(std::atan2(f.x, f.z)) * 57.29578f, 0.5f) << "frame " << i;
    }
    EXPECT_GT(grounded, 100);
    EXPECT_FALSE(control->isDumb);
    EXPECT_FALSE(control->gamepadTriggerHint->activeSelf());
    const eng::Vec3 on = car->transform()->position();
    EXPECT_GT(on.z - start.z, 20.0f) << "two seconds of gas along the street";
    EXPECT_NEAR(on.x, start.x, 0.5f);
    // Steering right slides it toward +x and turns it by the steering angle.
    Keys("0 key D down\n");
    Step(20);
    EXPECT_GT(car->transform()->position().x, on.x + 0.5f);
    EXPECT_NEAR(car->transform()->eulerAngles().y, car->m_SteerAngle, 0.5f);
    EXPECT_GT(car->m_SteerAngle, 0.0f);
    Keys("0 key D up\n0 key W up\n");
}

// Full left and gas from a standstill: the car crosses the lanes at the steering's angle into the top kerb
// and scrapes along it. It keeps to its wheels on the way (once a wheel's ray slipped past the long road
// box, the car sank onto its belly below the road and never rose again), the kerb's wall keeps it on the
// road, and steered the other way it drives back across the lanes to the bottom kerb, held there too.
TEST_F(HornsCarScene, DrivenIntoTheKerbsItStaysOnTheRoad) {
    Keys("0 key A down\n0 key W down\n");
    float lowest = 1e9f;
    float leftmost = 1e9f;
    for (int i = 0; i < 300; ++i) {
        Step();
        const eng::Vec3 p = car->transform()->position();
        lowest = std::min(lowest, p.y);
        leftmost = std::min(leftmost, p.x);
    }
    const eng::Vec3 kerb = car->transform()->position();
    EXPECT_LT(kerb.x, 7.5f) << "against the kerb";
    EXPECT_GT(leftmost, 5.5f) << "never over the kerb (x 4 to 5)";
    EXPECT_GT(kerb.z, 20.0f) << "still driving along the street";
    Keys("0 key A up\n0 key D down\n");
    Step(30);
    EXPECT_GT(car->transform()->position().x, kerb.x + 2.0f) << "back across the lanes";
    for (const auto& wheel : car->m_WheelColliders) EXPECT_TRUE(wheel->isGrounded());
    // On to the bottom kerb, whose wall holds it as well.
    float rightmost = -1e9f;
    for (int i = 0; i < 200; ++i) {
        Step();
        lowest = std::min(lowest, car->transform()->position().y);
        rightmost = std::max(rightmost, car->transform()->position().x);
    }
    EXPECT_GT(rightmost, 18.0f);
    EXPECT_LT(rightmost, 20.5f) << "never over the kerb (x 21 to 22)";
    EXPECT_GT(lowest, 0.2f) << "on its wheels, never below the road";
    EXPECT_FALSE(car->isFlyng);
    Keys("0 key D up\n0 key W up\n");
}

TEST_F(HornsCarScene, OnTouchControlsTheArrowsSteerAndGiveGas) {
    eng::GameObject::Create("TouchControls")->AddComponent<zot::MobileInputManager>();
    ASSERT_TRUE(zot::CarUserControl::TouchControls());
    const eng::Vec3 start = car->transform()->position();
    // The right arrow gives gas, the up arrow steers across the street; the keys count no more.
    eng::Touch::SetAxis("Horizontal", 1.0f);
    eng::Touch::SetAxis("Vertical", 1.0f);
    Keys("0 key S down\n");
    Step(60);
    EXPECT_GT(car->transform()->position().z - start.z, 5.0f);
    EXPECT_GT(car->m_SteerAngle, 0.0f);
    EXPECT_FALSE(control->isDumb);
    eng::Touch::SetAxis("Vertical", 0.0f);
    eng::Touch::SetAxis("Horizontal", 0.0f);
    Step();
    EXPECT_FLOAT_EQ(car->m_SteerAngle, 0.0f);
    Keys("0 key S up\n");
}

TEST_F(HornsCarScene, TheHornMovesTheCarAheadAside) {
    eng::GameObject* ahead = eng::World::FindByName("Car00");
    ASSERT_NE(ahead, nullptr);
    zot::Chase_Car* traffic = ahead->GetComponent<zot::Chase_Car>();
    ASSERT_NE(traffic, nullptr);
    // Just behind the first car, in its lane.
    const eng::Vec3 t = ahead->transform()->position();
    body()->SetPosition({t.x, car->transform()->position().y, t.z - 8.0f});
    car->transform()->SetPosition({t.x, car->transform()->position().y, t.z - 8.0f});
    ASSERT_EQ(traffic->state, zot::ChaseCarState::FORWARD);
    EXPECT_EQ(zot::Chase_Car::HonkedAt(car->transform()->position()), traffic);
    Keys("0 key G down\n2 key G up\n");
    Step(3);
    EXPECT_NE(traffic->state, zot::ChaseCarState::FORWARD) << "honked at, it changes lanes";
}

// The player's view shows the horn car as the buggy he drives, and the traffic as cars on the street, the
// one ahead in its line where the horn reaches it.
TEST_F(HornsCarScene, TheViewShowsTheCarAndTheTrafficOnTheStreet) {
    eng::GameObject* ahead = eng::World::FindByName("Car00");
    ASSERT_NE(ahead, nullptr);
    const eng::Vec3 t = ahead->transform()->position();
    body()->SetPosition({t.x, car->transform()->position().y, t.z - 8.0f});
    car->transform()->SetPosition({t.x, car->transform()->position().y, t.z - 8.0f});
    const zot::PlayerView v = zot::PlayerView::Read();
    ASSERT_EQ(v.mounts.size(), 1u);
    EXPECT_EQ(v.mounts[0].name, "DuneBuggy_PLAYER");
    EXPECT_EQ(v.mounts[0].player, 0);
    EXPECT_EQ(v.mounts[0].passenger, -1);
    EXPECT_TRUE(v.road.empty()) << "no track is drawn on the street";
    const auto seen = std::find_if(v.obstacles.begin(), v.obstacles.end(),
                                   [](const zot::PlayerView::Obstacle& o) { return o.name == "Car00"; });
    ASSERT_NE(seen, v.obstacles.end());
    EXPECT_TRUE(seen->vehicle);
    EXPECT_TRUE(seen->inView);
    EXPECT_NEAR(seen->position.z - v.mounts[0].position.z, 8.0f, 0.5f);
    EXPECT_NEAR(seen->position.x, v.mounts[0].position.x, 0.5f);
}

TEST_F(HornsCarScene, ThePassengersArrowsMendTheDamageBarAndAWrongOneDamagesIt) {
    ASSERT_FLOAT_EQ(bar->value(), 0.66f);
    // A wrong arrow: damage between 0.1 and 0.5, and a new row from its first arrow.
    control->RepairCommandList = {Command::UP, Command::UP, Command::UP, Command::UP, Command::UP};
    control->iRepair = 2;
    EXPECT_TRUE(control->JudgeRepairPress(Command::LEFT));
    EXPECT_EQ(control->iRepair, 0);
    const float damaged = bar->value();
    EXPECT_LE(damaged, 0.66f - 0.1f + 1e-5f);
    EXPECT_GE(damaged, 0.66f - 0.5f - 1e-5f);
    // A whole row brings the bar back to its top whatever the damage; the right direction for an arrow
    // already cleared is judged against the next one.
    race->DamagePlayerCar(0.5f);
    control->RepairCommandList = {Command::UP, Command::DOWN, Command::DOWN, Command::RIGHT, Command::LEFT};
    control->iRepair = 0;
    for (Command c : {Command::UP, Command::DOWN, Command::DOWN, Command::RIGHT, Command::LEFT}) {
        EXPECT_TRUE(control->JudgeRepairPress(c));
        control->FinishRepairFrame();
    }
    EXPECT_FLOAT_EQ(bar->value(), 0.66f);
    EXPECT_EQ(control->iRepair, 0) << "a new row";
}

TEST_F(HornsCarScene, PressesOfOneFrameAreJudgedInTheirOrder) {
    // Up clears the fifth arrow; the Down of the same frame is not held against the finished row.
    race->DamagePlayerCar(0.3f);
    const float before = bar->value();
    control->RepairCommandList = {Command::UP, Command::UP, Command::UP, Command::UP, Command::UP};
    control->iRepair = 4;
    Keys("0 key I down\n0 key K down\n1 key I up\n1 key K up\n");
    Step(2);
    EXPECT_FLOAT_EQ(bar->value(), 0.66f) << "repaired from " << before << ", not damaged";
    EXPECT_EQ(control->iRepair, 0);
    // Up right then Down wrong in one frame: the row advances, then the wrong one damages and restarts it.
    control->RepairCommandList = {Command::UP, Command::UP, Command::UP, Command::UP, Command::UP};
    control->iRepair = 0;
    Keys("0 key I down\n0 key K down\n1 key I up\n1 key K up\n");
    Step(2);
    EXPECT_LT(bar->value(), 0.66f);
    EXPECT_EQ(control->iRepair, 0);
}

TEST_F(HornsCarScene, WhileTheComputerDrivesTheCarBlinksFaintlyUntilThePlayerHasItBack) {
    zot::DuneBugged_RaceState::RaceStatus = zot::DuneBugged_RaceState::RacePhase::RACE;
    eng::Material* look = control->myAtlasDrawer.Get() ? control->myAtlasDrawer->material() : nullptr;
    ASSERT_NE(look, nullptr);
    // Each fade lasts 0.35 s of game time, which the race runs faster than the clock.
    const int fade = static_cast<int>(std::ceil(0.35f / (eng::Time::Scale() / 60.0f)));
    control->GiveControlToAI();
    EXPECT_TRUE(control->isControlledByAI);
    Step(fade);
    EXPECT_NEAR(look->GetColor("_Color").a, 0.25f, 0.05f);
    Step(fade);
    EXPECT_NEAR(look->GetColor("_Color").a, 0.75f, 0.05f);
    control->GiveControlToPlayer();
    Step(fade);
    EXPECT_FLOAT_EQ(look->GetColor("_Color").a, 1.0f);
    EXPECT_FALSE(control->isControlledByAI);
}

}  // namespace
