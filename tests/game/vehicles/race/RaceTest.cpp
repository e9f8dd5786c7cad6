// The dune-buggy race: the route's geometry and wrap, laps from progress (and none before the circuit's
// length is known), the opponents' catch-up top speed, the skid strength and the stepped heading, the race
// camera's zoom, the finishers' rules with the race board's time, and the race scene itself with nobody at
// the humans' keys: every computer buggy drives its two laps to the finish, and the fourth finisher without
// a human one ends the race in a game over; and what a player's view shows of the race.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/core/StoryBoard.h"
#include "game/core/platform/Leaderboards.h"
#include "game/devtools/PlayerView.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/vehicles/race/AutoCam.h"
#include "game/vehicles/race/CarAIControl.h"
#include "game/vehicles/race/CarController.h"
#include "game/vehicles/race/CarUserControl.h"
#include "game/vehicles/race/DuneBugged_Car.h"
#include "game/vehicles/race/DuneBugged_RaceManager.h"
#include "game/vehicles/race/DuneBugged_RotationClamper.h"
#include "game/vehicles/race/WaypointCircuit.h"
#include "game/vehicles/race/WaypointProgressTracker.h"
#include "support/DirectLevelRun.h"
#include "support/EngineFixture.h"

namespace {

using zot::WaypointCircuit;
using zot::WaypointProgressTracker;

class RouteTest : public test::EngineFixture {
protected:
    WaypointCircuit* Circuit(std::initializer_list<eng::Vec3> points, bool smooth = true) {
        eng::GameObject* root = eng::GameObject::Create("Circuit");
        auto* c = root->AddComponent<WaypointCircuit>();
        c->smoothRoute = smooth;
        for (const eng::Vec3& p : points) {
            eng::GameObject* w = eng::GameObject::Create("WP", root->transform());
            w->transform()->SetPosition(p);
            c->waypointList.items.emplace_back(w->transform());
        }
        c->CachePositionsAndDistances();
        return c;
    }
};

TEST_F(RouteTest, ASquareRouteWrapsAndMeasuresItsStraightLegs) {
    WaypointCircuit* c = Circuit({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    EXPECT_FLOAT_EQ(c->GetRoutePosition(0).x, 0.0f);
    EXPECT_FLOAT_EQ(c->Length, 40.0f) << "the closed polyline, not the curve";
    // Beyond the length a distance comes round again; the curve passes through every waypoint.
    const struct {
        float dist;
        eng::Vec3 at;
    } cases[] = {{10, {10, 0, 0}}, {20, {10, 0, 10}}, {50, {10, 0, 0}}, {40 + 20, {10, 0, 10}}};
    for (const auto& k : cases) EXPECT_LT((c->GetRoutePosition(k.dist) - k.at).Length(), 1e-3f) << k.dist;
    EXPECT_LT((c->GetRoutePosition(40 + 10) - c->GetRoutePosition(10)).Length(), 1e-4f);
    const WaypointCircuit::RoutePoint p = c->GetRoutePoint(5);
    EXPECT_NEAR(p.direction.x, 1.0f, 0.05f);

    // Two waypoints are a loop of two straight legs; one waypoint has no route and gives itself.
    WaypointCircuit* two = Circuit({{0, 0, 0}, {0, 0, 8}}, false);
    EXPECT_FLOAT_EQ(two->GetRoutePosition(0).z, 0.0f);
    EXPECT_FLOAT_EQ(two->GetRoutePosition(4).z, 4.0f);
    EXPECT_FLOAT_EQ(two->GetRoutePosition(12).z, 4.0f);
    WaypointCircuit* one = Circuit({{3, 0, 3}});
    EXPECT_EQ(one->numPoints, 0);
    EXPECT_FLOAT_EQ(one->GetRoutePosition(25).x, 3.0f);
    EXPECT_EQ(one->GetRoutePoint(25).direction.SqrLength(), 0.0f);
}

TEST_F(RouteTest, ProgressCountsLapsAndCreepsOnForABuggyLeftBehind) {
    WaypointCircuit* c = Circuit({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
    eng::GameObject* buggy = eng::GameObject::Create("Buggy");
    auto* t = buggy->AddComponent<WaypointProgressTracker>();
    t->circuit = eng::Ref<WaypointCircuit>(c);
    // Before a tracker tells the length, no lap is counted, whatever the progress.
    WaypointProgressTracker::CircuitLenght = 0.0f;
    EXPECT_EQ(WaypointProgressTracker::CompletedLaps(1e9f), 0);
    Step(1);
    EXPECT_FLOAT_EQ(WaypointProgressTracker::CircuitLenght, 400.0f);
    const struct {
        float progress;
        int laps;
    } laps[] = {{0, 0}, {399.9f, 0}, {400, 1}, {799, 1}, {800, 2}, {-5, 0}};
    for (const auto& k : laps) EXPECT_EQ(WaypointProgressTracker::CompletedLaps(k.progress), k.laps) << k.progress;

    // 60 units short of its target (beyond the 50 the target may lead by) it still gains 6 a second.
    buggy->transform()->SetPosition({-60, 0, -60});
    t->progressDistance = 0.0f;
    t->Track(1.0f);
    EXPECT_NEAR(t->progressDistance, 6.0f, 1e-3f);
}

TEST(RaceRules, OpponentsTopSpeedFollowsTheirGapToTheFirstHuman) {
    const struct {
        float gap;  // the human's progress minus the opponent's
        int difficulty;
        float top;
    } cases[] = {{50, 1, 75},       {-50, 1, 75}, {50, 2, 150},   {-50, 2, 100}, {-800, 1, 20},
                 {-2000, 1, 12.5f}, {500, 0, 70}, {-2000, 0, 10}, {50, 7, 150}};
    for (const auto& k : cases)
        EXPECT_FLOAT_EQ(zot::CarAIControl::CatchUpTopSpeed(k.gap, 0.0f, false, k.difficulty), k.top)
            << k.gap << " on " << k.difficulty;
    // After the finish the gap counts a tenth, behind or ahead.
    EXPECT_FLOAT_EQ(zot::CarAIControl::CatchUpTopSpeed(50, 0, true, 2), 105.0f);
}

TEST(RaceRules, SkidStrengthAndTheSteppedHeading) {
    EXPECT_FLOAT_EQ(zot::CarController::SkidIntensity(8, 60), 7.5f);
    EXPECT_FLOAT_EQ(zot::CarController::SkidIntensity(8, 150), 10.0f);
    EXPECT_FLOAT_EQ(zot::CarController::SkidIntensity(2, 12), 2.5f);
    const eng::Quat q = zot::DuneBugged_RotationClamper::Quantize({0, 0.38f, 0, 0.92f}, 4);
    EXPECT_FLOAT_EQ(q.y, 0.5f);
    EXPECT_FLOAT_EQ(q.w, 1.0f);
    // Halves go to the even quarter.
    EXPECT_FLOAT_EQ(zot::DuneBugged_RotationClamper::Quantize({0, 0.625f, 0, 0.875f}, 4).y, 0.5f);
}

class RaceCameraTest : public test::EngineFixture {};

TEST_F(RaceCameraTest, TheZoomFollowsTheHumansDistance) {
    auto* cam = eng::GameObject::Create("CarCameraRig")->AddComponent<zot::AutoCam>();
    const struct { float distance, ortho; } cases[] = {{65, 33}, {100, 38}, {10, 18}, {0, 18}};
    for (const auto& k : cases) EXPECT_FLOAT_EQ(cam->AimedOrtho(k.distance), k.ortho) << k.distance;
}

// The race scene itself.
class RaceScene : public test::DirectLevelRun {
protected:
    RaceScene() : DirectLevelRun("zot-dunebuggy") {}
    void Load(int humans) {
        zot::PlayerSlotsPreset::humanPlayersOverride = humans;
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_DUNEBUGGY"));
        race = zot::DuneBugged_RaceManager::Instance();
        ASSERT_NE(race, nullptr);
    }
    zot::DuneBugged_Car* Tag(const char* buggy) {
        eng::GameObject* g = eng::World::FindByName(buggy);
        return g ? g->GetComponentInChildren<zot::DuneBugged_Car>(true) : nullptr;
    }
    zot::DuneBugged_RaceManager* race = nullptr;
};

// Nobody at the keys: the humans' buggies stand on the grid, and every computer buggy does its two laps.
TEST_F(RaceScene, EveryComputerBuggyFinishesItsTwoLaps) {
    Load(1);
    EXPECT_EQ(zot::DuneBugged_RaceState::playerCount, 1);
    for (int i = 0; i < 120 && !zot::DuneBugged_RaceState::IsStarted; ++i) Step(10);
    ASSERT_TRUE(zot::DuneBugged_RaceState::IsStarted);
    for (int i = 0; i < 600 && race->iWinnerIndex < 3; ++i) Step(10);
    const float length = WaypointProgressTracker::CircuitLenght;
    ASSERT_GT(length, 300.0f);
    for (const char* name : {"Enemy1", "Enemy2", "Enemy3"}) {
        zot::DuneBugged_Car* tag = Tag(name);
        ASSERT_NE(tag, nullptr) << name;
        EXPECT_TRUE(tag->raceCompletedForMe) << name;
        EXPECT_GE(tag->btProgressionTraker->progressDistance, 2 * length) << name;
        EXPECT_GT(tag->totalTimer, 30.0f) << name << " drove two laps in a race time";
    }
    // The three lines of the board are theirs; no human finished, so no time goes on the race board.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(race->winnersTexts[i]->gameObject()->activeSelf()) << i;
    EXPECT_FALSE(race->playerWin);
    EXPECT_FALSE(race->isEnded) << "a fourth finisher is yet to come";
}

// The finishers' rules and the race board's time, in the scene's own race.
TEST_F(RaceScene, AHumanInTheFirstThreeWinsAndHisTimeGoesOnTheBoard) {
    Load(1);
    eng::GameObject* player = eng::World::FindByName("DuneBuggy_PLAYER");
    ASSERT_NE(player, nullptr);
    race->playerWin = false;
    race->ShowWinnerText("Crank", 80.0f, eng::World::FindByName("Enemy1"));
    race->ShowWinnerText("P1", 83.456f, player);
    race->playerWin = true;
    EXPECT_EQ(race->winnersTexts[1]->text(), "2nd - P1 - 1:23.45");
    EXPECT_FLOAT_EQ(zot::DuneBugged_RaceState::lastPlayerTime, 83.456f);
    ASSERT_EQ(zot::StoryBoard::GetCurrentLevelID(), "LVL_DUNEBUGGY");
    race->AddTimeToLeaderboard();
    std::vector<eng::LeaderboardEntry> rows;
    ASSERT_NE(zot::Leaderboards::service(), nullptr);
    zot::Leaderboards::service()->ReadLeaderboard("LVL_DUNEBUGGY", rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].score, 8345) << "hundredths, truncated";
    // A slower time later does not replace the better one.
    zot::DuneBugged_RaceState::lastPlayerTime = 90.0f;
    race->AddTimeToLeaderboard();
    zot::Leaderboards::service()->ReadLeaderboard("LVL_DUNEBUGGY", rows);
    EXPECT_EQ(rows[0].score, 8345);
    // The third finisher is shown; a fourth after a human win is no game over.
    race->ShowWinnerText("Axle", 85.0f, eng::World::FindByName("Enemy2"));
    race->ShowWinnerText("Cactus", 86.0f, eng::World::FindByName("Enemy3"));
    EXPECT_FALSE(race->isEnded);
}

TEST_F(RaceScene, AFourthFinisherWithNoHumanBeforeItIsAGameOver) {
    Load(1);
    for (const char* n : {"Enemy1", "Enemy2", "Enemy3"}) race->ShowWinnerText(n, 80.0f, eng::World::FindByName(n));
    EXPECT_FALSE(race->isEnded);
    // A human finishing fourth still loses: his win is noted only after his line.
    race->ShowWinnerText("P1", 90.0f, eng::World::FindByName("DuneBuggy_PLAYER"));
    EXPECT_TRUE(race->isEnded);
}

// The player's buggy with its heading, lap and place, whoever has its wheel, and the road's legs the race
// camera shows, each pointing the way the race goes.
TEST_F(RaceScene, ThePlayersViewShowsHisBuggyAndTheRoadAheadAsDrawn) {
    Load(1);
    for (int i = 0; i < 120 && !zot::DuneBugged_RaceState::IsStarted; ++i) Step(10);
    ASSERT_TRUE(zot::DuneBugged_RaceState::IsStarted);
    Step(30);
    const auto buggy = [](const zot::PlayerView& v) {
        const zot::PlayerView::Mount* found = nullptr;
        for (const zot::PlayerView::Mount& m : v.mounts)
            if (m.name == "DuneBuggy_PLAYER") found = &m;
        return found ? std::optional<zot::PlayerView::Mount>(*found) : std::nullopt;
    };
    zot::PlayerView v = zot::PlayerView::Read();
    std::optional<zot::PlayerView::Mount> mine = buggy(v);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->player, 0);
    EXPECT_EQ(mine->passenger, -1);
    EXPECT_FALSE(mine->computerDriven);
    EXPECT_EQ(mine->lap, 1);
    EXPECT_EQ(mine->laps, 2);
    EXPECT_GE(mine->place, 1);
    EXPECT_LE(mine->place, 5);
    EXPECT_EQ(v.mounts.size(), 1u) << "the second human buggy stays in the garage, the opponents are nobody's";
    // The first leg runs from the line towards the left of the map, as the grid faces.
    const eng::Vec3 firstLeg = eng::Vec3{110.0f - 150.0f, 0.0f, 32.0f - 40.0f}.Normalized();
    EXPECT_GT(eng::Vec3::Dot(mine->heading, firstLeg), 0.9f);
    ASSERT_EQ(v.road.size(), 12u);
    int inView = 0;
    for (const zot::PlayerView::Road& r : v.road) {
        EXPECT_FALSE(r.lane);
        EXPECT_FLOAT_EQ(r.halfWidth, 7.0f);
        if (r.inView) ++inView;
        if (r.name == "Road00") {
            EXPECT_GT(eng::Vec3::Dot(r.way, firstLeg), 0.999f) << "the leg points the way the race goes";
            EXPECT_TRUE(r.inView);
        }
        if (r.name == "Road06") EXPECT_FALSE(r.inView) << "the far side of the track is out of the picture";
    }
    EXPECT_GT(inView, 0);
    EXPECT_LT(inView, 12);
    // The computer takes the wheel after a respawn: the buggy is still his on the screen.
    eng::World::FindByName("DuneBuggy_PLAYER")->GetComponent<zot::CarUserControl>()->GiveControlToAI();
    v = zot::PlayerView::Read();
    mine = buggy(v);
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->computerDriven);
    EXPECT_EQ(mine->player, 0);
}

TEST_F(RaceScene, TwoPlayersDriveTheTwoHumanBuggiesUnderTheirSlots) {
    Load(2);
    EXPECT_EQ(zot::DuneBugged_RaceState::playerCount, 2);
    eng::GameObject* second = eng::World::FindByName("DuneBuggy_PLAYER2");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->GetComponent<zot::CarUserControl>()->playerIndex, 1);
    Step(2);
    EXPECT_EQ(Tag("DuneBuggy_PLAYER")->btShortName, "P1 Quab");
    EXPECT_EQ(Tag("DuneBuggy_PLAYER2")->btShortName, "P2 Orvanel");
    race->StartRace();
    EXPECT_EQ(Tag("DuneBuggy_PLAYER")->btShortName, "P1");
    EXPECT_EQ(Tag("DuneBuggy_PLAYER2")->btShortName, "P2");
}

}  // namespace
