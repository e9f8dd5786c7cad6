// A ring rope: still until disturbed, bent out and back by a bounce, lifted by an opening that settles with
// a small bounce, and told of a charge by its barrier.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/props/ring/RingBarrier.h"
#include "game/props/ring/RingRope.h"
#include "support/EngineFixture.h"

namespace {

class Rope : public test::EngineFixture {
protected:
    // A rope along depth from z 4 to z -4 at x 0, one line of beads at height 1.
    zot::RingRope* Make() {
        eng::GameObject* go = eng::GameObject::Create("Rope");
        go->SetActive(false);
        auto* rope = go->AddComponent<zot::RingRope>();
        auto child = [&](const char* name, const eng::Vec3& at) {
            eng::GameObject* c = eng::GameObject::Create(name, go->transform());
            c->transform()->SetLocalPosition(at);
            return c->transform();
        };
        rope->start = child("Start", {0, 0, 4});
        rope->end = child("End", {0, 0, -4});
        rope->pick = child("Pick", {0, 0, 0});
        eng::Transform* line = child("Line", {0, 1, 0});
        eng::GameObject::Create("Bead", line);
        rope->lineRenderers = {line};
        rope->bounceCurve = eng::Curve({{0, 0}, {0.2f, 1}, {1, 0}});
        rope->intensityCurve = eng::Curve::Linear(0, 0, 1, 1);
        rope->openCurve = eng::Curve({{0, 0}, {0.5f, 3}, {1, 0}});
        go->SetActive(true);
        Step(1);
        return rope;
    }
};

TEST_F(Rope, AStillRopeKeepsItsShapeAndIsWrittenOnce) {
    zot::RingRope* rope = Make();
    ASSERT_EQ(rope->nodes().size(), 20u);
    EXPECT_EQ(rope->lineRenderers[0]->childCount(), 20) << "a bead per point";
    // Drawn where the set-up put the nodes, in the line's own space (it hangs 1 up).
    ASSERT_EQ(rope->points().size(), 20u);
    EXPECT_NEAR(rope->points().front().z, 4.0f, 1e-4f);
    EXPECT_NEAR(rope->points().back().z, -4.0f + 8.0f / 20.0f, 1e-4f) << "one step short of the end";
    EXPECT_NEAR(rope->points()[7].y, -1.0f, 1e-4f);
    EXPECT_NEAR(rope->lineRenderers[0]->GetChild(7)->position().y, 0.0f, 1e-4f);
    Step(30);
    EXPECT_EQ(rope->drawCount(), 1);
    EXPECT_FALSE(rope->_bouncing || rope->_opening);
}

TEST_F(Rope, ABounceThroughTheBarrierPushesThePickOutAndLetsTheRopeSwingBack) {
    zot::RingRope* rope = Make();
    auto* barrier = rope->gameObject()->AddComponent<zot::RingBarrier>();
    barrier->rope = rope;
    barrier->Bounce({0, 1, 2}, {1, 0, 0});
    float farthest = 0.0f;
    int frames = 0;
    for (; frames < 600 && rope->_bouncing; ++frames) {
        Step(1);
        farthest = std::max(farthest, rope->pick->position().x);
    }
    EXPECT_FALSE(rope->_bouncing) << "a bounce ends";
    EXPECT_GT(frames, 60);
    EXPECT_GT(farthest, 2.0f) << "pushed out along the run";
    EXPECT_LE(farthest, 5.0f + 1e-3f);
    EXPECT_GT(rope->drawCount(), 10) << "drawn while it swings";
    zot::RingBarrier loose;  // a barrier without a rope does nothing
    loose.Bounce({0, 0, 0}, {1, 0, 0});
}

TEST_F(Rope, AnOpeningStaysInItsHeightRangeAndSettlesWithABounce) {
    zot::RingRope* rope = Make();
    rope->Open(2.0f);
    float highest = 0.0f, lowest = 100.0f;
    bool settled = false;
    for (int i = 0; i < 600 && !settled; ++i) {
        Step(1);
        if (rope->_opening) {
            highest = std::max(highest, rope->pick->position().y);
            lowest = std::min(lowest, rope->pick->position().y);
        }
        settled = !rope->_opening && rope->_bouncing;
    }
    EXPECT_TRUE(settled) << "the opening ends in a bounce";
    EXPECT_LE(highest, 8.5f);
    EXPECT_GE(lowest, 0.0f);
    EXPECT_GT(highest, 4.0f);
}

}  // namespace
