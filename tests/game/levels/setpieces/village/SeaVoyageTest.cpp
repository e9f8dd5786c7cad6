// The village's sea stretch: the raft bobs, sails, pauses and goes back; the camera floats and rolls
// without drifting; the mast sways and comes back; the background slides by its factors; ripples come
// and go behind the raft.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Curve.h"
#include "game/levels/setpieces/village/LVL01CameraSeaMovement.h"
#include "game/levels/setpieces/village/LVL01MastSHaker.h"
#include "game/levels/setpieces/village/LVL01MoveRaft.h"
#include "game/levels/setpieces/village/LVL01ParallaxBackground.h"
#include "game/levels/setpieces/village/LVL01RaftRipples.h"
#include "tests/game/GameLevel.h"
#include "tests/support/EngineFixture.h"

namespace {

using zot::LVL01MoveRaft;

// Each fixture sets up one sea effect on bare objects, notes where they stand, steps the engine
// and compares positions. The effects take a starting place as their reference and move things
// around it or away from it, so the objects are placed before the component first runs. Several
// tests end by switching the effect off and expecting that starting place back. Steps are frames
// at sixty to the second, so Step(60) is one second of sailing.
class Raft : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        raftGo = eng::GameObject::Create("Raft");
        rider = eng::GameObject::Create("Rider");
        raftGo->transform()->SetLocalPosition({2, 0, 1});
        rider->transform()->SetLocalPosition({3, 1, 0});
        raft = eng::GameObject::Create("Sea")->AddComponent<LVL01MoveRaft>();
        raft->objects = {raftGo->transform(), rider->transform()};
        // A flat curve of 1 leaves the sailing speed unscaled, so the distance covered depends on
        // time alone.
        raft->speedMoveCurve = eng::Curve::Constant(0, 10, 1.0f);
        raft->_state = LVL01MoveRaft::MOVE_STATE::FLOATING;
        // The first step starts the component while both riders stand at the places set above, and
        // these are the places that Off returns them to.
        Step();
    }
    eng::GameObject* raftGo = nullptr;
    eng::GameObject* rider = nullptr;
    LVL01MoveRaft* raft = nullptr;
};

TEST_F(Raft, FloatingBobsEveryRiderAndLeavesXAlone) {
    const float y0 = raftGo->transform()->localPosition().y;
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
        Step();
        // Collected over thirty frames, since a wave may pass through its first height again on
        // any single one.
        moved |= std::abs(raftGo->transform()->localPosition().y - y0) > 1e-3f;
        EXPECT_FLOAT_EQ(raftGo->transform()->localPosition().x, 2.0f);
        EXPECT_FLOAT_EQ(rider->transform()->localPosition().z, 0.0f);
    }
    EXPECT_TRUE(moved);
    // Both ride the same wave: their height difference holds.
    EXPECT_NEAR(rider->transform()->localPosition().y - raftGo->transform()->localPosition().y, 1.0f, 1e-4f);
}

TEST_F(Raft, SailingThenOffPutsEveryoneBackAtTheStart) {
    raft->Move();
    // One second at an unscaled speed takes the raft from x = 2 past 3 and the rider from x = 3
    // past 4, so the two keep their spacing.
    Step(60);
    EXPECT_GT(raftGo->transform()->localPosition().x, 3.0f);  // about speedMove units per second
    EXPECT_GT(rider->transform()->localPosition().x, 4.0f);
    raft->Off();
    // Checked without a step in between: Off itself puts the riders back, including the height
    // that the bobbing had changed.
    test::ExpectVec3(raftGo->transform()->localPosition(), {2, 0, 1});
    test::ExpectVec3(rider->transform()->localPosition(), {3, 1, 0});
    Step(10);  // switched off: nothing moves any more
    test::ExpectVec3(raftGo->transform()->localPosition(), {2, 0, 1});
}

TEST_F(Raft, PauseFreezesAndResumeFloatsRatherThanSails) {
    raft->Move();
    Step(20);
    raft->Paused();
    const eng::Vec3 held = raftGo->transform()->localPosition();
    Step(20);
    test::ExpectVec3(raftGo->transform()->localPosition(), held);
    // Resume does not return to the state that was paused. The raft was sailing before, but it
    // comes back floating, and a caller who wants it to sail on has to call Move again.
    raft->Resume();
    EXPECT_EQ(raft->_state, LVL01MoveRaft::MOVE_STATE::FLOATING);
    EXPECT_FALSE(raft->_paused);
    Step(20);
    // Only x is compared, because the raft bobs again after Resume and its y is free to change.
    EXPECT_FLOAT_EQ(raftGo->transform()->localPosition().x, held.x);
}

// Behind the pause menu the engine's clock runs on: a raft that sailed on it would come into the street
// during a long pause in the opening.
class RaftInALevel : public test::EngineFixture {};

// Here the game's state stops the raft, not the raft's own Paused. Its sailing state is therefore
// kept, and it sails on by itself when play returns, where Resume would have left it floating.
TEST_F(RaftInALevel, StandsStillBehindThePauseMenu) {
    test::GameLevel level;
    ASSERT_TRUE(level.Load());
    eng::GameObject* raftGo = eng::GameObject::Create("Raft");
    auto* raft = eng::GameObject::Create("Sea")->AddComponent<LVL01MoveRaft>();
    raft->objects = {raftGo->transform()};
    raft->speedMoveCurve = eng::Curve::Constant(0, 10, 1.0f);
    raft->_state = LVL01MoveRaft::MOVE_STATE::FLOATING;
    Step();
    raft->Move();
    Step(10);
    level.game->ChangeState(level.pause);
    ASSERT_TRUE(zot::Game::isPaused());
    const eng::Vec3 held = raftGo->transform()->localPosition();
    // Two seconds of engine frames behind the menu; a raft driven by the engine's clock alone
    // would have moved well away from the held position.
    Step(120);
    test::ExpectVec3(raftGo->transform()->localPosition(), held);
    level.game->ChangeState(level.beatEmUp);
    Step(30);
    EXPECT_GT(raftGo->transform()->localPosition().x, held.x) << "the opening's sail goes on after the pause";
}

class SeaCamera : public test::EngineFixture {};

TEST_F(SeaCamera, FloatsAroundItsHeightAndRollsWithoutDrift) {
    eng::GameObject* cam = eng::GameObject::Create("Camera");
    cam->transform()->SetPosition({4, 7, -10});
    eng::GameObject* host = eng::GameObject::Create("Sea");
    // The camera and the roll settings have to be in place before the component is enabled, as it
    // floats the camera around the height it had at the start.
    host->SetActive(false);
    auto* sea = host->AddComponent<zot::LVL01CameraSeaMovement>();
    sea->cameraTransform = cam->transform();
    sea->floatingRoll = 5.0f;
    sea->speedRolling = 3.0f;
    host->SetActive(true);
    float lo = 7, hi = 7;
    // About 6.7 seconds, enough for the camera to reach both ends of its float, one unit below and
    // one above its height of 7.
    for (int i = 0; i < 400; ++i) {
        Step();
        const float y = cam->transform()->position().y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
        float z = cam->transform()->localEulerAngles().z;
        // Euler angles are read from 0 to 360, so a roll of -5 comes back as 355. Taking off 360
        // gives the signed angle that the limit of 5 is meant for.
        if (z > 180.0f) z -= 360.0f;
        ASSERT_LE(std::abs(z), 5.0f + 1e-3f) << "frame " << i;
        EXPECT_FLOAT_EQ(cam->transform()->position().x, 4.0f);
    }
    EXPECT_NEAR(lo, 6.0f, 0.05f);
    EXPECT_NEAR(hi, 8.0f, 0.05f);
    // Disabling has to undo both movements at once, without another step, or the camera would keep
    // a leftover height or tilt.
    host->SetActive(false);
    EXPECT_FLOAT_EQ(cam->transform()->position().y, 7.0f);
    EXPECT_NEAR(cam->transform()->localEulerAngles().z, 0.0f, 1e-3f);
}

class Mast : public test::EngineFixture {};

// The figure at the mast top has to move by the same sideways offset as the mast, or he would seem
// to slide off it. Both start at x = 1, so one dx serves for the two, and the heights of 2 and 6
// must stay as they are.
TEST_F(Mast, ShakesFigureAndMastTogetherAndPutsThemBack) {
    eng::GameObject* mastGo = eng::GameObject::Create("Mast");
    eng::GameObject* figure = eng::GameObject::Create("Figure");
    mastGo->transform()->SetLocalPosition({1, 2, 0});
    figure->transform()->SetLocalPosition({1, 6, 0});
    auto* shaker = eng::GameObject::Create("Shaker")->AddComponent<zot::LVL01MastSHaker>();
    shaker->mast = mastGo->transform();
    shaker->orvanel = figure->transform();
    shaker->speed = 10.0f;
    Step();
    EXPECT_FLOAT_EQ(mastGo->transform()->localPosition().x, 1.0f);  // still until asked
    shaker->StartShake();
    // A few frames let the sway build up a clear offset; the check takes its absolute value
    // because either direction will do.
    Step(5);
    const float dx = mastGo->transform()->localPosition().x - 1.0f;
    EXPECT_GT(std::abs(dx), 0.1f);
    EXPECT_FLOAT_EQ(figure->transform()->localPosition().x - 1.0f, dx);
    EXPECT_FLOAT_EQ(figure->transform()->localPosition().y, 6.0f);
    shaker->EndShake();
    Step(5);
    test::ExpectVec3(mastGo->transform()->localPosition(), {1, 2, 0});
    test::ExpectVec3(figure->transform()->localPosition(), {1, 6, 0});
}

class Parallax : public test::EngineFixture {};

// A layer moves by the camera's travel times its own factor times parallaxMul. The camera goes 3
// right and 1 up with a multiplier of 2: factors {0, 0} leave the layer at (1, 2), {1, 1} take it
// to (7, 4), and {0.5, 0} to (4, 2). Depth stays at 30 throughout.
TEST_F(Parallax, ElementsFollowTheCameraByTheirFactors) {
    eng::GameObject* cam = eng::GameObject::Create("Camera");
    cam->transform()->SetPosition({10, 5, -20});
    eng::GameObject* still = eng::GameObject::Create("Backdrop");
    struct Case {
        float xf, yf;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {0.5f, 0}};
    auto* bg = eng::GameObject::Create("Parallax")->AddComponent<zot::LVL01ParallaxBackground>();
    bg->CameraTransform = cam->transform();
    bg->staticBackgroundToDisable = still;
    bg->parallaxMul = 2.0f;
    std::vector<eng::GameObject*> layers;
    for (const Case& c : cases) {
        eng::GameObject* layer = eng::GameObject::Create("Layer");
        layer->transform()->SetPosition({1, 2, 30});
        layers.push_back(layer);
        bg->parallaxElements.push_back({layer->transform(), c.xf, c.yf, {}});
    }
    // This step has to come before the camera moves, because it fixes the positions from which the
    // travel is measured. It also switches off the still backdrop that the moving layers replace.
    Step();
    EXPECT_FALSE(still->activeSelf());
    cam->transform()->SetPosition({13, 6, -20});
    Step();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE(i);
        test::ExpectVec3(layers[i]->transform()->position(), {1 + 3 * cases[i].xf * 2, 2 + 1 * cases[i].yf * 2, 30});
    }
}

class Ripples : public test::EngineFixture {};

TEST_F(Ripples, EachSourceDropsRipplesThatDriftBackAndGo) {
    eng::GameObject* source = eng::GameObject::Create("Stern");
    source->transform()->SetPosition({5, 0, 0});
    eng::GameObject* container = eng::GameObject::Create("Ripples");
    auto* ripples = eng::GameObject::Create("Raft")->AddComponent<zot::LVL01RaftRipples>();
    ripples->ripplePrefabs = {eng::TemplateRef("Levels/LVL01/Ripple")};
    ripples->rippleSources = {source->transform()};
    ripples->ripplesContainer = container->transform();
    ripples->minMaxRippleFrequency = {10.0f, 10.0f};  // one ripple in the window below
    ripples->ScaleUniform = true;
    ripples->minMaxScaleY = {2.0f, 2.0f};
    // The first ripple comes at once and does not wait for the interval of ten seconds.
    Step(2);
    ASSERT_EQ(container->transform()->childCount(), 1);
    // This pointer is good only while the ripple lives; after the last Step below it must not be
    // used.
    eng::Transform* r = container->transform()->GetChild(0);
    Step(150);  // 2.5 s: the drift and growth are over
    // A ripple drifts back by 3 to 5 units in all, so from its source at x = 5 it ends between 0
    // and 2. The small margin allows for rounding.
    EXPECT_LE(r->position().x, 5.0f - 3.0f + 1e-3f);
    EXPECT_GE(r->position().x, 5.0f - 5.0f - 1e-3f);
    // With ScaleUniform the width takes the value drawn for the height, here fixed at 2 by an
    // equal minimum and maximum.
    EXPECT_NEAR(r->localScale().x, 2.0f, 1e-3f);
    // 192 frames have now passed, 3.2 s in all. That is beyond a ripple's three seconds and well
    // before the next one is due, so the container has to be empty.
    Step(40);  // past 3 s: gone
    EXPECT_EQ(container->transform()->childCount(), 0);
}

}  // namespace
