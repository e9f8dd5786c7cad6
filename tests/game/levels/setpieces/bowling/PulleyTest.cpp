// The pulley lift of the bowling hall: it goes down a quarter second after the weight reaches what it
// needs (and drops a move whose reason went meanwhile), the counterweight goes the other way, the light
// row shows the weight one light per unit, and the ropes run only while the lift moves.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Line.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAnimator.h"
#include "game/items/devices/ElevatorItem.h"
#include "game/levels/setpieces/bowling/LVL07_BOWLING_Pulley.h"
#include "tests/game/GameLevel.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SpriteClips.h"

namespace {

using zot::ElevatorItem;
using zot::LVL07_BOWLING_Pulley;

// Pulley builds a small lift with its counterweight, lights and ropes, and stores the lift and the
// two ropes in the fixture, so a test has to call it before it reads those pointers. The tests
// then set a weight, let frames pass with Seconds, and compare the lift's state, the rope clips
// and the lights with what that weight should bring about. The need itself is not set here: the
// tests rest on the component's default, which 2 does not reach and 3 does.
class PulleyTest : public test::EngineFixture {
protected:
    // A failed assertion here is fatal, and GoogleTest then skips the test body, so no test runs
    // without its level.
    void SetUp() override {
        test::EngineFixture::SetUp();
        ASSERT_TRUE(level.Load());
    }
    static eng::Transform* At(const char* name, eng::Transform* parent, const eng::Vec3& p) {
        eng::Transform* t = eng::GameObject::Create(name, parent)->transform();
        t->SetPosition(p);
        return t;
    }
    // A lift between heights 0 and 6, up at the start; five lights; one animated and one straight rope.
    LVL07_BOWLING_Pulley* Pulley(bool up) {
        eng::GameObject* go = eng::GameObject::Create("Pulley");
        go->SetActive(false);
        eng::Transform* root = go->transform();
        elevator = go->AddComponent<ElevatorItem>();
        // The platform's height and the isUp_ flag below come from the same argument and must
        // agree, or the lift would start in a state that contradicts its position.
        elevator->platform = At("Platform", root, {0, up ? 6.0f : 0.0f, 0});
        elevator->targetUp = At("Up", root, {0, 6, 0});
        elevator->targetDown = At("Down", root, {0, 0, 0});
        elevator->isUp_ = up;
        auto* pulley = go->AddComponent<LVL07_BOWLING_Pulley>();
        pulley->elevator = elevator;
        pulley->elevatorPlatform = elevator->platform;
        pulley->movingPlatform = At("Counterweight", root, {5, 2, 0});
        // The counterweight moves half as far as the lift and the other way: while the lift drops
        // 6, it rises 3, from 2 to 5.
        pulley->platformMovingMultiplier = 0.5f;
        pulley->movetime = 1.0f;
        for (int i = 0; i < 5; ++i) {
            auto* light = eng::GameObject::Create("Light", root)->AddComponent<eng::MeshRenderer>();
            light->mesh = eng::Mesh::Quad();
            pulley->indicatorLights.emplace_back(light);
        }
        eng::GameObject* rope = eng::GameObject::Create("Rope", root);
        rope->SetActive(false);
        // The two moving clips loop and would not end by themselves, so an animator found at rest
        // after a move shows that the pulley stopped them.
        ropes = test::AnimatorWithClips(
            rope,
            {{"rope_idle", 4}, {"rope_FWD", 4, eng::ClipWrapMode::Loop}, {"rope_BWD", 4, eng::ClipWrapMode::Loop}});
        rope->SetActive(true);
        pulley->animatedRopes.emplace_back(ropes);
        line = At("Line", root, {1, 1, 0})->gameObject()->AddComponent<eng::LineRenderer>();
        // Offsets from the object at (1, 1, 0), which the pulley turns into world points: the near
        // end has x 0 + 1 = 1, the far end y 8 + 1 = 9.
        line->positions = {{0, 0, 0}, {0, 8, 0}};
        pulley->linedRopes.emplace_back(line);
        go->SetActive(true);
        Step(1);
        return pulley;
    }
    // Adds up the lights found at full alpha wherever they are in the row, so the total says
    // nothing about their order; the light test checks each index as well.
    static int Lit(const LVL07_BOWLING_Pulley* p) {
        int n = 0;
        for (int i = 0; i < static_cast<int>(p->indicatorLights.size()); ++i) n += p->CheckAlpha(i, 1.0f);
        return n;
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    test::GameLevel level;
    ElevatorItem* elevator = nullptr;
    eng::SpriteAnimator* ropes = nullptr;
    eng::LineRenderer* line = nullptr;
};

TEST_F(PulleyTest, TheWeightItNeedsTakesTheLiftDownAndTheCounterweightUp) {
    LVL07_BOWLING_Pulley* pulley = Pulley(true);
    EXPECT_TRUE(line->useWorldSpace);
    EXPECT_NEAR(pulley->_targetLinesPos[0].y, 9.0f, 1e-4f) << "the far end is the object plus its offset";
    pulley->SetCurrenWeight(2.0f);
    Seconds(0.5f);
    EXPECT_EQ(elevator->state, ElevatorItem::STATE::IDLE) << "below the need: up it stays";
    pulley->SetCurrenWeight(3.0f);
    // 12 frames, short of the 15 that make a quarter second; the 6 that follow bring it to 18,
    // just past the delay.
    Seconds(0.2f);
    EXPECT_EQ(elevator->state, ElevatorItem::STATE::IDLE) << "a quarter second first";
    Seconds(0.1f);
    EXPECT_EQ(elevator->state, ElevatorItem::STATE::MOVING);
    EXPECT_TRUE(ropes->IsPlaying("rope_BWD"));
    // With the 1 s move time this is enough for the lift to arrive, as at most 0.05 s of the move
    // has already run.
    Seconds(1.2f);
    EXPECT_EQ(elevator->state, ElevatorItem::STATE::IDLE);
    EXPECT_FALSE(ropes->isPlaying()) << "the ropes stop with the lift";
    EXPECT_NEAR(pulley->movingPlatform->position().y, 2.0f + 6.0f * 0.5f, 0.05f);
    EXPECT_NEAR(line->GetPosition(0).x, 1.0f, 1e-4f);
}

TEST_F(PulleyTest, AMoveWhoseReasonWentDuringTheDelayIsDropped) {
    LVL07_BOWLING_Pulley* pulley = Pulley(false);
    pulley->SetCurrenWeight(3.0f);
    Seconds(0.5f);
    EXPECT_EQ(elevator->state, ElevatorItem::STATE::IDLE) << "down and idle with its weight: nothing";
    // The weight falls short for only 6 frames and is back before the 15 of the delay are over.
    // The half second after that is twice the delay, so a move that had not been dropped would
    // show.
    pulley->SetCurrenWeight(2.0f);
    Seconds(0.1f);
    pulley->SetCurrenWeight(3.0f);
    Seconds(0.5f);
    EXPECT_EQ(elevator->state, ElevatorItem::STATE::IDLE);
    EXPECT_FALSE(elevator->isUp_);
    // The height is checked besides the state, since a lift that had moved at all would have left
    // 0.
    EXPECT_NEAR(elevator->platform->position().y, 0.0f, 1e-4f);

    pulley->SetCurrenWeight(1.0f);
    Seconds(0.3f);
    EXPECT_EQ(elevator->state, ElevatorItem::STATE::MOVING) << "light again: up it goes";
    EXPECT_TRUE(ropes->IsPlaying("rope_FWD"));
}

TEST_F(PulleyTest, TheLightsCountTheWholeWeightUpToTheirNumber) {
    LVL07_BOWLING_Pulley* pulley = Pulley(true);
    struct Case {
        float weight;
        int lit;
    };
    // The cases run in a row on one pulley, so the lights must go out as well as come on. 2.6
    // still lights 2, as fractions are cut and not rounded, and 9 stops at the 5 lights there are.
    for (const Case c : {Case{2.0f, 2}, Case{2.2f, 2}, Case{2.6f, 2}, Case{9.0f, 5}, Case{1.0f, 1}, Case{0.0f, 0}}) {
        pulley->SetCurrenWeight(c.weight);
        // The largest change is four lights, from 5 down to 1, which takes about 1 s.
        Seconds(2.0f);  // one light at a time, a quarter second each
        EXPECT_EQ(Lit(pulley), c.lit) << c.weight;
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(pulley->CheckAlpha(i, i < c.lit ? 1.0f : 0.0f)) << c.weight << " light " << i;
    }
}

}  // namespace
