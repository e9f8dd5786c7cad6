// The pole and screen-edge spawn points: one enemy on the pole at a time, the push back up, and the jump
// in from beyond the edge of the picture; a spawn point that goes away while its enemy comes in.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "game/CameraTestRig.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_SPAWN.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/levels/logic/LEnemyGroupHordeSpawner.h"

namespace {

using zot::CharacterState_IDLE;
using zot::CharacterState_SPAWN;

// Fixture for tests that send real enemies through a spawn point's entrance. A test makes a point
// with Point, sets its fields, makes an enemy with Thug and calls Spawn; the entrance then plays
// out over the frames stepped, mostly 0.1 s each, and the enemy's place and state tell how far it
// has come.
class SpawnPoints : public test::CharacterLevel {
protected:
    // The position is set before the component is added, so the spawn point finds itself in its
    // final place from the start.
    template <class T>
    T* Point(const eng::Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create("SP");
        go->transform()->SetPosition(at);
        return go->AddComponent<T>();
    }
};

// Also false for a null state, since dynamic_cast of a null pointer gives null.
bool Idle(zot::CharacterState* s) { return dynamic_cast<CharacterState_IDLE*>(s) != nullptr; }

TEST_F(SpawnPoints, APoleServesOneEnemyAtATimeAndHandsEachOverStanding) {
    auto* pole = Point<zot::LEnemyGroupHordeSpawner_PoleSpawn>({5, 0, 0});
    pole->pole = eng::GameObject::Create("POLE");
    pole->moveTarget = eng::GameObject::Create("MARK")->transform();
    pole->moveTarget->SetPosition({7, 0, 0});
    pole->fallTime = 1.0f;
    pole->searchAfterTimeout = 0.5f;
    zot::Character* a = Thug({-5, 0, 0});
    zot::Character* b = Thug({-6, 0, 0});
    Step();
    // The distance from the pole's point at x 5 to the mark at x 7. It is read after a frame
    // because the mark was set once the component already existed.
    EXPECT_FLOAT_EQ(pole->moveDist, 2.0f);
    pole->OnHordeStartSpawn();
    pole->Spawn(a);
    pole->Spawn(b);
    // Spawn starts one entrance per enemy, so both are under way at once; the second waits while
    // the first holds the pole.
    EXPECT_EQ(pole->SpawnCR.size(), 2u);

    // a: 0.5 s of shaking, 1 s down the pole, 0.41 s landing, 0.5 s before the hand-over.
    Step(3, 0.1f);
    EXPECT_TRUE(pole->_busy);
    EXPECT_EQ(pole->_currentEnemy.Get(), a);
    Step(5, 0.1f);  // 0.8 s: sliding
    EXPECT_GT(a->transform()->position().y, 1.0f) << "still on the pole";
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "waits its turn out of sight";
    // The four waits add up to 2.41 s, so at 2.5 s a has been handed over, while b has begun its
    // 0.5 s of shaking and is still far from standing.
    Step(17, 0.1f);  // 2.5 s: a has landed and is standing
    EXPECT_NEAR(a->transform()->position().y, 0.0f, 1e-3f);
    EXPECT_TRUE(Idle(a->currentState()));
    EXPECT_EQ(pole->_currentEnemy.Get(), b) << "the pole shakes again for the second";
    EXPECT_FALSE(Idle(b->currentState()));
    // Two entrances of 2.41 s take 4.82 s one after the other; this brings the total to 5 s.
    Step(25, 0.1f);
    EXPECT_TRUE(Idle(b->currentState()));
    EXPECT_FALSE(pole->_busy);
}

TEST_F(SpawnPoints, PushingTheEnemyBackUpThePoleKillsItAndFreesThePole) {
    auto* pole = Point<zot::LEnemyGroupHordeSpawner_PoleSpawn>({0, 0, 0});
    pole->fallTime = 1.0f;
    zot::Character* a = Thug({-5, 0, 0});
    Step();
    pole->StopEnemySpawn();  // nobody on the pole: nothing happens
    pole->Spawn(a);
    Step(8, 0.1f);  // on its way down
    ASSERT_EQ(pole->_currentEnemy.Get(), a);
    // Height just before the push, to compare with the height half a second later.
    const float y = a->transform()->position().y;
    pole->StopEnemySpawn();
    // Health drops inside the call, while the way back up still takes frames; the enemy is dead
    // before it is out of sight.
    EXPECT_FLOAT_EQ(a->stats->health, 0.0f);
    Step(5, 0.1f);
    EXPECT_GT(a->transform()->position().y, y) << "going up again";
    // 1.5 s after the push the enemy is hidden and the pole is released. A pole left busy would
    // keep the next enemy waiting.
    Step(10, 0.1f);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(pole->_currentEnemy.Get(), nullptr);
    EXPECT_FALSE(pole->_busy);
    EXPECT_FALSE(Idle(a->currentState())) << "the stopped entrance never hands it over";
}

// The entrances run on the game controller and outlive their spawn point; the enemy is let in at once.
TEST_F(SpawnPoints, ASpawnPointDestroyedMidEntranceLetsItsEnemyInStanding) {
    using Make = std::function<zot::LEnemyGroupHordeSpawner*()>;
    // make is a function so that each round creates its own kind of spawn point when its turn
    // comes. Built with the table, all five would stand in the level together.
    struct Case {
        const char* kind;
        Make make;
        float goneAfter;  // inside a wait that reads the spawn point when it is over
    };
    const Case cases[] = {
        {"fade in on the spot",
         [&] {
             return Point<zot::LEnemyGroupHordeSpawner>({0, 0, 0});
         },
         0.3f},
        {"walk in",
         [&] {
             return Point<zot::LEnemyGroupHordeSpawner_MoveSpawn>({0, 0, 0});
         },
         0.3f},
        {"through a door",
         [&] {
             return Point<zot::LEnemyGroupHordeSpawner_DoorSpawn>({0, 0, 0});
         },
         0.3f},
        {"jump in, second in line",
         [&] {
             auto* sp = Point<zot::LEnemyGroupHordeSpawner_JumpSpawn>({0, 0, 0});
             // With the counter at 1 this enemy counts as second in line and waits before its
             // jump, which gives the destruction a wait to fall into.
             sp->_enemyCounter = 1;
             return sp;
         },
         0.5f},
        {"down a pole",
         [&] {
             return Point<zot::LEnemyGroupHordeSpawner_PoleSpawn>({0, 0, 0});
         },
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        zot::LEnemyGroupHordeSpawner* sp = c.make();
        zot::Character* e = Thug({-5, 0, 0});
        Step();
        sp->Spawn(e);
        // Turns seconds into frames of 0.1 s: 0.3 gives 3 frames, 0.5 gives 5 and 1.0 gives 10.
        Step(static_cast<int>(c.goneAfter * 10.0f), 0.1f);
        // An enemy that is both idle and active has finished coming in. One that is idle but
        // hidden, or visible in another state, is still on its way.
        ASSERT_FALSE(Idle(e->currentState()) && e->gameObject()->activeSelf()) << "still coming in";
        eng::Destroy(sp->gameObject());
        Step(60, 0.1f);
        EXPECT_TRUE(e->gameObject()->activeSelf());
        EXPECT_TRUE(Idle(e->currentState())) << "handed over, not left hidden on its way in";
    }
}

class ScreenEdge : public SpawnPoints {
protected:
    // The screen-edge spawners measure from the camera's borders, so a camera has to exist, and
    // have had a frame, before a test reads them.
    void SetUp() override {
        SpawnPoints::SetUp();
        rig.Build({0, 4, 0}, {-1, 0, 0}, {1, 0, 0}, false);
        Step();
    }
    test::CameraRig rig;
};

TEST_F(ScreenEdge, AJumperTakesOffBeyondTheEdgeAndLandsAsFarInside) {
    // Both jumps land 3 units inside their edge, so the picture needs room for that. Swapped or
    // equal borders would also fail here, before they confuse the figures below.
    ASSERT_LT(zot::LEnemyGroupHordeSpawner::GetXCameraBorder(true) + 10.0f,
              zot::LEnemyGroupHordeSpawner::GetXCameraBorder(false));
    struct Case {
        zot::JumpSpawner::JUMPDIR dir;
        bool left;
        float facing;
    };
    for (const Case& k :
         {Case{zot::JumpSpawner::JUMPDIR::LEFT, true, 1.0f}, Case{zot::JumpSpawner::JUMPDIR::RIGHT, false, -1.0f}}) {
        SCOPED_TRACE(k.left ? "left" : "right");
        const float edge = zot::LEnemyGroupHordeSpawner::GetXCameraBorder(k.left);
        auto* sp = Point<zot::JumpSpawner>({0, 0, 0});
        sp->jumpDir = k.dir;
        sp->startJumpPosition = eng::GameObject::Create("START")->transform();
        // The mark is 6 units from the spawn point in x, and half of that goes to each side of the
        // edge. With a left edge at -8, for example, the enemy takes off at -11 and lands at -5.
        // The mark's y of 1 is the height of the take-off.
        sp->startJumpPosition->SetPosition({6, 1, 0});  // 6 units of run-up: 3 outside, 3 inside
        sp->jumpTime = 0.5f;
        zot::Character* e = Thug({0, 0, 0});
        Step();
        // Spawn puts the enemy at its take-off place at once, so the checks up to the next Step
        // read the start of the jump.
        sp->Spawn(e);
        const float out = k.left ? edge - 3.0f : edge + 3.0f;
        EXPECT_NEAR(e->transform()->position().x, out, 1e-3f);
        EXPECT_NEAR(e->transform()->position().y, 1.0f, 1e-3f);
        EXPECT_FLOAT_EQ(e->direction().x, k.facing);
        EXPECT_NE(dynamic_cast<CharacterState_SPAWN*>(e->currentState()), nullptr);
        // 0.6 s, just over the jumpTime of 0.5 s.
        Step(6, 0.1f);
        EXPECT_NEAR(e->transform()->position().x, k.left ? edge + 3.0f : edge - 3.0f, 1e-3f);
        EXPECT_TRUE(Idle(e->currentState()));
    }
}

TEST_F(ScreenEdge, AnUpwardJumperGoesFromItsMarkToTheSpawnPoint) {
    // jumpDir is left at its default here, and the jump then takes no account of the camera's
    // edge: it starts at the mark, with all three coordinates, and ends at the spawn point.
    auto* sp = Point<zot::JumpSpawner>({2, 0, 1});
    sp->startJumpPosition = eng::GameObject::Create("START")->transform();
    sp->startJumpPosition->SetPosition({2, -4, 3});
    zot::Character* e = Thug();
    Step();
    sp->Spawn(e);
    EXPECT_EQ(e->transform()->position(), (eng::Vec3{2, -4, 3}));
    Step(12, 0.1f);
    // Compared exactly, without a tolerance: the jump has to end on the spawn point itself and not
    // merely near it.
    EXPECT_EQ(e->transform()->position(), (eng::Vec3{2, 0, 1}));
    EXPECT_TRUE(Idle(e->currentState()));
}

}  // namespace
