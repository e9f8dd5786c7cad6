// The wall ball: the flight prediction against the physics world's own flight of the court's ball (a
// table of throws at each face), the prediction's edge cases, the clock's text, and a match of four
// computer players in the court's scene: it starts with the first serve, scores by the ball's rules,
// ends after the clock with the sides' points as the players' scores, and the shut-out achievement
// follows the winning side's seats.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "game/core/platform/Achievements.h"
#include "game/minigames/wallball/MGPelota.h"
#include "game/minigames/wallball/MGPelota_Ball.h"
#include "game/minigames/wallball/MGPelota_Player.h"
#include "game/minigames/wallball/MGPelota_Prediction.h"
#include "support/DirectLevelRun.h"
#include "support/EngineFixture.h"
#include "support/HeldKey.h"

namespace {

using Leg = zot::PelotaFlightLeg;

// The court's inner box and its ball, as the scene builds them.
const eng::Bounds kArena({0, 8, 0}, {32, 16, 12});
constexpr float kMass = 0.05f, kDrag = 0.1f, kRadius = 0.4f;

class FirstContact : public eng::Component {
public:
    std::optional<eng::Collision> hit;
    void OnCollisionEnter(const eng::Collision& c) override {
        if (!hit) hit = c;
    }
};

class WallBallFlight : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Physics::SetGravity({0, -9.81f, 0});
        const float t = 2;
        Face("Ground", {0, -t / 2, 0}, {36, t, 16});
        Face("Roof", {0, 16 + t / 2, 0}, {36, t, 16});
        Face("WallBack", {-17, 8, 0}, {t, 20, 16});
        Face("WallFront", {17, 8, 0}, {t, 20, 16});
        Face("SideFar", {0, 8, 7}, {36, 20, t});
        Face("SideNear", {0, 8, -7}, {36, 20, t});
    }
    void Face(const char* name, eng::Vec3 centre, eng::Vec3 size) {
        eng::GameObject* o = eng::GameObject::Create(name);
        o->transform()->SetPosition(centre);
        o->AddComponent<eng::BoxCollider>()->SetSize(size);
    }
    // Throws a ball of the court's make from `p` with `impulse`; the first contact it makes.
    std::optional<eng::Collision> Fly(eng::Vec3 p, eng::Vec3 impulse) {
        eng::GameObject* o = eng::GameObject::Create("Ball");
        o->transform()->SetPosition(p);
        auto* body = o->AddComponent<eng::RigidBody>();
        body->SetMass(kMass);
        body->SetDrag(kDrag);
        body->SetCollisionDetection(eng::CollisionDetection::Continuous);
        o->AddComponent<eng::SphereCollider>()->SetRadius(kRadius);
        auto* seen = o->AddComponent<FirstContact>();
        body->AddForce(impulse, eng::ForceMode::Impulse);
        for (int i = 0; i < 600 && !seen->hit; ++i) Step(1, eng::Time::FixedStep());
        return seen->hit;
    }
};

// The predicted impact against the physics world's: the same face, and the contact point within half a
// unit on it. The prediction follows the ball's centre to the face while the body touches it a radius
// earlier, and a receiver reaches 1.9666 at the least, so half a unit keeps it on the ball.
TEST_F(WallBallFlight, ThePredictedImpactIsWhereThePhysicsBallStrikes) {
    struct Case {
        const char* what;
        eng::Vec3 from, velocity;
        int face;
        const char* collider;
    };
    const Case cases[] = {
        {"a serve at the band", {-10, 2, -1}, {20, 11, 1}, Leg::GOAL, "WallFront"},
        {"a hard flat throw", {-4, 2, 1}, {30, 5, -1.5f}, Leg::GOAL, "WallFront"},
        {"a short lob", {-8, 2, 0}, {5, 8, 0.3f}, Leg::GROUND, "Ground"},
        {"a throw into the ground", {2, 2, 0}, {4, -3, 1.4f}, Leg::GROUND, "Ground"},
        {"a throw up at the roof", {0, 2, 0}, {1.5f, 20, 0}, Leg::ROOF, "Roof"},
        {"a throw at the near side", {0, 2, 0}, {1.5f, 4, -10}, Leg::FRONT, "SideNear"},
        {"a throw at the far side", {0, 2, 0}, {-1.5f, 4, 10}, Leg::BACK, "SideFar"},
        {"a throw backwards", {6, 2, 0}, {-20, 8, 0}, Leg::LOW_X, "WallBack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Leg leg = zot::PredictPelotaLeg(c.from, c.velocity, kDrag, eng::Physics::Gravity(),
                                              eng::Time::FixedStep(), kArena, 0, nullptr);
        ASSERT_EQ(leg.face, c.face);
        const auto hit = Fly(c.from, c.velocity * kMass);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->gameObject()->name(), c.collider);
        ASSERT_FALSE(hit->contacts.empty());
        const eng::Vec3 actual = hit->contacts.front().point;
        // On the face: the two coordinates along it.
        eng::Vec3 off = actual - leg.point;
        off = off - leg.normal * eng::Vec3::Dot(off, leg.normal);
        EXPECT_LT(off.Length(), 0.5f) << "predicted " << leg.point.x << "," << leg.point.y << "," << leg.point.z
                                      << " struck " << actual.x << "," << actual.y << "," << actual.z;
        if (c.face == Leg::GOAL) {
            EXPECT_EQ(leg.point.x, kArena.max().x);
        }
        while (eng::GameObject* o = eng::World::FindByName("Ball")) eng::DestroyImmediate(o);
    }
}

TEST(WallBallPrediction, EdgeCases) {
    const float dt = 0.02f;
    // Nothing crossed within the step limit: no face, the leg ends after the limit.
    const Leg still = zot::PredictPelotaLeg({0, 8, 0}, {}, 0, {}, dt, kArena, 0, nullptr);
    EXPECT_EQ(still.face, -1);
    EXPECT_EQ(still.steps, Leg::MAX_STEPS);
    // A short flight's line: the vertices after the impact all stand on it.
    std::vector<eng::Vec3> line(33);
    const Leg low = zot::PredictPelotaLeg({0, 1, 0}, {0, -5, 0}, 0, {0, -9.81f, 0}, dt, kArena, 5, &line);
    EXPECT_EQ(low.face, Leg::GROUND);
    EXPECT_GE(low.lastVertex, 0);
    EXPECT_LE(low.lastVertex, 2);
    // Parallel to a plane there is no intersection; otherwise the point lies along the direction.
    EXPECT_EQ(zot::MGPelota_Player::LinePlaneIntersection({0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {}), eng::Vec3());
    const eng::Vec3 h = zot::MGPelota_Player::LinePlaneIntersection({0, 1, 0}, {0, -10, 0}, {0, 1, 0}, {});
    EXPECT_NEAR(h.y, 0.9f, 1e-5f);  // a time of 0.1 taken as a distance along the unit direction
}

TEST(WallBallClock, Text) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c : {Case{150, "02:30"}, Case{59.5f, "00:59"}, Case{60, "01:00"}, Case{9, "00:09"},
                          Case{0, "00:00"}, Case{659, "10:59"}})
        EXPECT_EQ(zot::MGPelota::TimerText(c.seconds), c.text) << c.seconds;
}

class WallBallMatch : public test::DirectLevelRun {
protected:
    WallBallMatch() : DirectLevelRun("zot-wallball") {}
    void SetUp() override {
        DirectLevelRun::SetUp();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MG_WALLBALL"));
        test::HoldKey(true, SDL_SCANCODE_X);  // answers the tutorial card
        Step(200, 0.02f);
        test::HoldKey(false, SDL_SCANCODE_X);
        game = zot::MGPelota::instance.Get();
        ASSERT_NE(game, nullptr);
    }
    zot::MGPelota* game = nullptr;
};

TEST_F(WallBallMatch, FourComputerPlayersPlayTheMatchToItsEnd) {
    ASSERT_TRUE(game->isStarted);
    EXPECT_EQ(game->arenaBounds.min(), eng::Vec3(-16, 0, -6));
    EXPECT_EQ(game->arenaBounds.max(), eng::Vec3(16, 16, 6));
    EXPECT_EQ(game->walkingArenaBounds.size(), eng::Vec3(28, 16, 9));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(game->Slot(i)->isCPU) << i;
    // The first serve starts the clock.
    for (int i = 0; i < 200 && !game->isTimerStarted; ++i) Step(1, 0.02f);
    EXPECT_TRUE(game->isTimerStarted);
    for (int i = 0; i < 240 && !game->isEnded; ++i) Step(50, 0.02f);
    ASSERT_TRUE(game->isEnded);
    EXPECT_TRUE(game->isTimerEnded);
    EXPECT_TRUE(game->isLastPtsDone);
    EXPECT_GT(game->team1->pts + game->team2->pts, 3);
    // Rallies, not serves alone: the computers catch (each catch reports its throw's base power).
    EXPECT_GT(CountLogged("Start Charge Power"), 0) << game->team1->pts << ":" << game->team2->pts;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game->Slot(i)->score, game->Slot(i)->myTeam->pts) << i;
    // Four computers: a shut-out earns nothing, whoever wins.
    EXPECT_FALSE(game->EarnsAchievement());
}

TEST_F(WallBallMatch, TheShutOutAchievementNeedsAPersonOnTheWinningSide) {
    struct Case {
        int pts1, pts2;
        bool human0, human2;
        bool earns;
    };
    const Case cases[] = {{3, 0, true, false, true},
                          {3, 0, false, true, false},
                          {0, 3, false, true, true},
                          {0, 3, true, false, false},
                          {3, 1, true, false, false},
                          // A draw counts the second side as the winner, whose opponents then have points.
                          {2, 2, true, true, false}};
    for (const Case& c : cases) {
        game->team1->pts = c.pts1;
        game->team2->pts = c.pts2;
        game->Slot(0)->isCPU = !c.human0;
        game->Slot(1)->isCPU = true;
        game->Slot(2)->isCPU = !c.human2;
        game->Slot(3)->isCPU = true;
        EXPECT_EQ(game->EarnsAchievement(), c.earns) << c.pts1 << ":" << c.pts2 << " " << c.human0 << c.human2;
    }
}

}  // namespace
