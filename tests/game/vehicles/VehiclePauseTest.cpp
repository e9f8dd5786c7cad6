// The vehicle scenes behind the pause menu: every buggy and chase car stands where it was, the race's lap
// time waits, and after the menu the race goes on at the time scale it ran at, the vehicles moving on
// with the speed they had.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/vehicles/chase/Chase_Car.h"
#include "game/vehicles/chase/Chase_Obstacle.h"
#include "game/vehicles/race/CarAIControl.h"
#include "game/vehicles/race/CarController.h"
#include "game/vehicles/race/DuneBugged_RaceManager.h"
#include "game/vehicles/race/DuneBugged_RaceState.h"
#include "support/DirectLevelRun.h"

namespace {

// One vehicle as it was when the snapshot was taken. The position and speed are copies, while body
// is a borrowed pointer that later reads the live values, so each check compares
// v.body->position() with v.at. A snapshot is good only as long as its scene stays loaded.
struct Vehicle {
    std::string name;
    eng::RigidBody* body;
    eng::Vec3 at;
    float speed;
};

// Takes the snapshot in whatever scene is loaded. A car without a rigid body on its own object, or
// one switched off anywhere up its hierarchy, is left out, so the list can be empty.
std::vector<Vehicle> Vehicles() {
    std::vector<Vehicle> out;
    auto add = [&out](eng::Component* c) {
        eng::RigidBody* body = c->GetComponent<eng::RigidBody>();
        if (!body || !c->gameObject()->activeInHierarchy()) return;
        out.push_back({c->gameObject()->name(), body, body->position(), body->speed()});
    };
    for (zot::CarController* c : eng::World::FindAll<zot::CarController>()) add(c);
    for (zot::Chase_Car* c : eng::World::FindAll<zot::Chase_Car>()) add(c);
    return out;
}

// One row of the parameter table. The test polls underWay between steps, so it must be cheap and
// change nothing. GoogleTest finds PrintTo by its argument's type and names a failing row by its
// scene.
struct PausedScene {
    const char* scene;
    float timeScale;                 // the scale the scene runs at
    std::function<bool()> underWay;  // the vehicles are driving
    friend void PrintTo(const PausedScene& c, std::ostream* os) { *os << c.scene; }
};

class VehiclePause : public test::DirectLevelRun, public ::testing::WithParamInterface<PausedScene> {
protected:
    VehiclePause() : DirectLevelRun("zot-vehiclepause") {}
};

TEST_P(VehiclePause, TheVehiclesStandStillBehindThePauseMenuAndGoOnAsTheyWere) {
    const PausedScene& c = GetParam();
    zot::PlayerSlotsPreset::humanPlayersOverride = 1;
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow(c.scene));
    // Waits at most 120 rounds of 10 steps, 1200 in all, and stops early once the vehicles drive.
    // The assertion after it tells a start from a timeout.
    for (int i = 0; i < 120 && !c.underWay(); ++i) Step(10);
    ASSERT_TRUE(c.underWay());
    Step(180);
    ASSERT_FLOAT_EQ(eng::Time::Scale(), c.timeScale);
    zot::DuneBugged_RaceManager* race = zot::DuneBugged_RaceManager::Instance();
    // A scene may have no race manager; the lap time checks are then skipped.
    const float lapTime = race ? race->lapTimer : 0.0f;

    const std::vector<Vehicle> before = Vehicles();
    float fastest = 0.0f;
    // Without a moving vehicle the standstill check below would pass even if the pause did
    // nothing.
    for (const Vehicle& v : before) fastest = std::max(fastest, v.speed);
    ASSERT_GT(fastest, 2.0f) << "somebody drives";
    zot::Game* game = zot::Game::instance();
    game->Pause();
    ASSERT_TRUE(zot::GameState_PAUSE::IsUp());
    Step(120);
    for (const Vehicle& v : before)
        EXPECT_LT((v.body->position() - v.at).Length(), 0.05f) << v.name << " stands still behind the menu";
    if (race) EXPECT_FLOAT_EQ(race->lapTimer, lapTime) << "no lap time passes";

    game->Resume();
    // Read before any step, so Resume itself must have put the scale back. The race's 1.4 tells a
    // restored scale from one merely reset to 1.
    EXPECT_FLOAT_EQ(eng::Time::Scale(), c.timeScale) << "the scale it ran at";
    // A single step, so a vehicle stopped by the pause has no time to drive itself back up to
    // speed. One that went at 10 must still do more than 5; those at 2 or less are not judged.
    Step(1);
    for (const Vehicle& v : before)
        if (v.speed > 2.0f) EXPECT_GT(v.body->speed(), v.speed * 0.5f) << v.name << " goes on at its speed";
    Step(60);
    bool moved = false;
    // One vehicle more than a unit from its snapshot is enough, since others may be blocked or
    // braking.
    for (const Vehicle& v : before) moved = moved || (v.body->position() - v.at).Length() > 1.0f;
    EXPECT_TRUE(moved);
    if (race) EXPECT_GT(race->lapTimer, lapTime);
}

// What else keeps time or moves in those scenes waits behind the menu too: the chase's loose obstacles, a
// chase car's crash count, a race driver's swerve window.
class PauseWaits : public test::DirectLevelRun {
protected:
    PauseWaits() : DirectLevelRun("zot-pausewaits") {}
    // Returns void because GoogleTest's ASSERT macros need it. A failure in here ends this helper
    // and not the calling test, which goes on to its own assertions.
    void LoadUnderWay(const char* scene, const std::function<bool()>& underWay) {
        zot::PlayerSlotsPreset::humanPlayersOverride = 1;
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow(scene));
        for (int i = 0; i < 120 && !underWay(); ++i) Step(10);
        ASSERT_TRUE(underWay());
        Step(60);
    }
};

TEST_F(PauseWaits, AKnockedConeAndACarsCrashCountStandStillInTheChase) {
    LoadUnderWay("LVL_CHASE", [] { return zot::Chase_Car::Phase() >= 0; });
    zot::Chase_Obstacle* cone = nullptr;
    // rfind with position 0 is a prefix test: "Cone3" matches, "BigCone" does not. The loop runs
    // on, so the last match with a body is taken.
    for (zot::Chase_Obstacle* o : eng::World::FindAll<zot::Chase_Obstacle>())
        if (o->gameObject()->name().rfind("Cone", 0) == 0 && o->GetComponent<eng::RigidBody>()) cone = o;
    ASSERT_NE(cone, nullptr);
    eng::RigidBody* body = cone->GetComponent<eng::RigidBody>();
    body->SetVelocity({4, 0, 8});  // knocked loose
    zot::Chase_Car* car = nullptr;
    for (zot::Chase_Car* c : eng::World::FindAll<zot::Chase_Car>())
        if (c->gameObject()->activeInHierarchy()) car = c;
    ASSERT_NE(car, nullptr);
    ++car->collisionCounter;
    car->CollisionCounterEndLater();
    // Read after the count was raised, so the count running out later shows as a value below this
    // one.
    const int crashes = car->collisionCounter;
    Step(1);

    zot::Game* game = zot::Game::instance();
    game->Pause();
    ASSERT_TRUE(zot::GameState_PAUSE::IsUp());
    // Taken once the pause is up, because the cone was already sliding during the step before it.
    const eng::Vec3 at = body->position();
    Step(180);  // longer than the crash count lasts
    EXPECT_LT((body->position() - at).Length(), 0.05f) << "the cone stands where it was";
    EXPECT_EQ(car->collisionCounter, crashes) << "the crash has not run out behind the menu";

    game->Resume();
    // At 4 across and 8 along, the cone does about 8.9 units a second, so two steps of 1/60 s
    // carry it near 0.3, well past the 0.05 limit.
    Step(2);
    EXPECT_GT((body->position() - at).Length(), 0.05f) << "and slides on afterwards";
    // With the one step before the pause and the two after it, this makes 163 steps of play, about
    // 2.7 s, just over the 2.5 s the count lasts.
    Step(160);
    EXPECT_LT(car->collisionCounter, crashes) << "2.5 s of play later it has";
}

TEST_F(PauseWaits, ARaceDriversSwerveWindowStandsStill) {
    LoadUnderWay("LVL_DUNEBUGGY", [] { return zot::DuneBugged_RaceState::IsStarted; });
    zot::CarAIControl* driver = nullptr;
    for (zot::CarAIControl* d : eng::World::FindAll<zot::CarAIControl>())
        if (!d->isAlsoPlayerCar) driver = d;
    ASSERT_NE(driver, nullptr);
    // The window is a deadline on the driver's own play clock, here one second ahead. Had that
    // clock run on through the 180 steps behind the menu, about three seconds, the deadline would
    // have passed.
    driver->m_AvoidOtherCarTime = static_cast<float>(driver->PlayClock()) + 1.0f;  // just touched another buggy
    zot::Game* game = zot::Game::instance();
    game->Pause();
    Step(180);
    game->Resume();
    Step(1);
    EXPECT_LT(driver->PlayClock(), driver->m_AvoidOtherCarTime) << "still swerving after the menu";
}

INSTANTIATE_TEST_SUITE_P(Scenes, VehiclePause,
                         ::testing::Values(PausedScene{"LVL_DUNEBUGGY", 1.4f,
                                                       [] { return zot::DuneBugged_RaceState::IsStarted; }},
                                           PausedScene{"LVL_CHASE", 1.0f, [] { return zot::Chase_Car::Phase() >= 0; }}),
                         [](const ::testing::TestParamInfo<PausedScene>& info) {
                             // The scene is a C string, so it is wrapped in std::string to compare
                             // the text and not the pointers. Any scene but the chase is called
                             // "Race"; a third row needs a name of its own, as GoogleTest refuses
                             // duplicates.
                             return std::string(info.param.scene) == "LVL_CHASE" ? std::string("Chase")
                                                                                 : std::string("Race");
                         });

}  // namespace
