// The decoration movers stepped at a fixed frame time, the followers and snappers, and the clamp that
// keeps a hero inside the game camera's view sideways.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/CameraTestRig.h"
#include "game/props/Movers.h"
#include "game/props/Placement.h"
#include "support/EngineFixture.h"

namespace {

// Creates plain objects through Obj, gives them a component to test, advances time with Step and
// compares the resulting transforms with values worked out by hand. The mover test runs a table of
// set-up and check functions over fresh objects, while the follower, snapper and clamp tests keep
// their objects and change fields between steps. Expected values come from frame counts times kDt,
// so a change to the step length or to a count means working them out again. The clamp test also
// needs a camera rig, with its manager disabled so that the view holds still.
constexpr float kDt = 1.0f / 60.0f;

class Motion : public test::EngineFixture {
protected:
    // The position is set before the caller adds a component, so a mover that remembers its
    // starting place finds the intended one.
    eng::GameObject* Obj(const char* name, eng::Vec3 at = {}) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go;
    }
};

TEST_F(Motion, EachMoverAtAFixedFrameTime) {
    struct Case {
        const char* name;
        int frames;
        // Adds and configures the mover, then hands back the transform that check reads once the
        // frames have run.
        std::function<eng::Transform*(eng::GameObject*)> setUp;
        std::function<void(eng::Transform*)> check;
    };
    const Case cases[] = {
        {"AutoRotate: 90 deg/s about z for half a second", 30,
         [](eng::GameObject* go) {
             // 30 frames of 1/60 s make half a second, and 90 degrees per second over that time
             // gives 45.
             go->AddComponent<zot::AutoRotate>()->rotationSpeed = {0, 0, 90};
             return go->transform();
         },
         [](eng::Transform* t) { EXPECT_NEAR(t->localEulerAngles().z, 45.0f, 1e-2f); }},
        {"AutoTranslate: along its own axes (turned 90 deg about y, own x is world -z)", 60,
         [](eng::GameObject* go) {
             // 60 frames make one second, so a speed of 2 along own x covers 2 units, which the
             // turn directs to world z = -2.
             go->transform()->SetEulerAngles({0, 90, 0});
             go->AddComponent<zot::AutoTranslate>()->v = {2, 0, 0};
             return go->transform();
         },
         [](eng::Transform* t) {
             test::ExpectVec3(t->position(), {0, 0, -2}, 1e-3f);
         }},
        {"ObjectVibration: sideways by sin of the phase", 15,
         [](eng::GameObject* go) {
             go->transform()->SetPosition({5, 1, 2});
             go->AddComponent<zot::ObjectVibration>();
             return go->transform();
         },
         [](eng::Transform* t) {
             // The phase is 15/60 s times 2, or 0.5; sin(0.5) is about 0.479, so x ends near
             // 4.521, the first swing going towards negative x.
             const float ph = 15 * kDt * 2.0f;
             test::ExpectVec3(t->position(), {5 - std::sin(ph), 1, 2}, 1e-3f);
         }},
        {"AutoRotateArmonic: swings about its start by amp x sin(t x freq)", 20,
         [](eng::GameObject* go) {
             go->transform()->SetLocalEulerAngles({0, 30, 0});
             go->AddComponent<zot::AutoRotateArmonic>();
             return go->transform();
         },
         [](eng::Transform* t) {
             // Reads the engine clock instead of counting this case's 20 frames, because the cases
             // before it have already moved that clock on. With a start of 30 and a swing of 10
             // the angle stays between 20 and 40, clear of the wrap at 0 and 360.
             const float want = 30.0f + 10.0f * std::sin(float(eng::Time::Now()) * 2.0f);
             EXPECT_NEAR(t->localEulerAngles().y, want, 1e-2f);
         }},
        {"CircularMover: a unit circle around its start, on unscaled time", 25,
         [](eng::GameObject* go) {
             go->transform()->SetPosition({3, 3, 0});
             go->AddComponent<zot::CircularMover>();
             return go->transform();
         },
         [](eng::Transform* t) {
             // The circle's starting phase is not known here, so the component's own clock
             // supplies the angle for the expected point.
             const float time = t->gameObject()->GetComponent<zot::CircularMover>()->time();
             test::ExpectVec3(t->position(), {3 + std::cos(time), 3 + std::sin(time), 0}, 1e-3f);
             // Taking off the 25 frames played leaves the phase the mover started with, which has
             // to be a whole number from 0 to 3.
             const float phase = time - 25 * kDt;
             EXPECT_NEAR(phase, std::round(phase), 1e-3f) << "starts at a whole-number phase";
             EXPECT_GE(phase, -0.01f);
             EXPECT_LE(phase, 3.01f);
         }},
        {"LVL_ENDING_FloatingDebris: bobs only up and down, within its magnitude", 40,
         [](eng::GameObject* go) {
             go->transform()->SetPosition({1, 2, 3});
             go->AddComponent<zot::LVL_ENDING_FloatingDebris>()->mag = 0.5f;
             return go->transform();
         },
         [](eng::Transform* t) {
             EXPECT_FLOAT_EQ(t->position().x, 1.0f);
             EXPECT_FLOAT_EQ(t->position().z, 3.0f);
             // Only the limits of the bobbing are fixed, not its curve: with a magnitude of 0.5
             // the height must stay between 1.5 and 2.5.
             EXPECT_LE(std::abs(t->position().y - 2.0f), 0.5f + 1e-4f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Transform* t = c.setUp(Obj(c.name));
        Step(c.frames, kDt);
        c.check(t);
        // Removed at once so that this mover does not go on running during the next case.
        eng::World::DestroyImmediate(t->gameObject());
    }
}

TEST_F(Motion, EngineTimeMoversStandStillAtTimeScaleZeroButTheCircleGoesOn) {
    auto* spin = Obj("Spin")->AddComponent<zot::AutoTranslate>();
    spin->v = {1, 0, 0};
    auto* circle = Obj("Circle")->AddComponent<zot::CircularMover>();
    // One frame at normal speed gets both movers going before their state is recorded.
    Step(1, kDt);
    const eng::Vec3 spinAt = spin->transform()->position();
    const float circleTime = circle->time();
    eng::Time::SetScale(0.0f);
    Step(10, kDt);
    // Put back before the checks, since the scale belongs to the shared clock and not to an object
    // of this test.
    eng::Time::SetScale(1.0f);
    test::ExpectVec3(spin->transform()->position(), spinAt);
    EXPECT_NEAR(circle->time(), circleTime + 10 * kDt, 1e-4f);
}

TEST_F(Motion, SyncPositionFollowsConstrainedAxesSnappingOrEasing) {
    eng::Transform* source = Obj("Source", {10, 20, 30})->transform();
    eng::Transform* target = Obj("Target", {0, 5, 0})->transform();
    auto* sync = Obj("Sync")->AddComponent<zot::SyncPosition>();
    sync->target = target;
    sync->source = source;
    sync->offset = {1, 1, 1};
    // A zero switches an axis off: x and z become source plus offset, 10 + 1 and 30 + 1, while y
    // keeps the target's 5.
    sync->constraints = {1, 0, 1};
    Step(1, kDt);
    test::ExpectVec3(target->position(), {11, 5, 31});  // keeps its own height

    // Easing at 5 per second, 60 frames a second: a twelfth of what is left each frame.
    sync->constraints = {1, 1, 1};
    sync->offset = {};
    target->SetPosition({0, 0, 0});
    source->SetPosition({12, 0, 0});
    sync->lerp = 5.0f;
    Step(1, kDt);
    EXPECT_NEAR(target->position().x, 1.0f, 1e-4f);
    Step(1, kDt);
    // The second frame takes a twelfth of the remaining 11, not of the original 12, so the steps
    // shrink as the target closes in.
    EXPECT_NEAR(target->position().x, 1.0f + 11.0f / 12.0f, 1e-4f);

    // The shake adds the curve's value times the amplitude on top of the follow.
    sync->lerp = 0.0f;
    sync->VerticalShaking = 2.0f;
    // A constant curve makes the result independent of the moment it is read: 0.25 times 2 lifts
    // the target by 0.5.
    sync->verticalShakingCurve = eng::Curve::Constant(0, 1, 0.25f);
    Step(1, kDt);
    test::ExpectVec3(target->position(), {12, 0.5f, 0}, 1e-4f);
}

TEST_F(Motion, SnapperWithAFixedLocalPositionMovesWithItsParentInSteps) {
    eng::Transform* parent = Obj("Parent")->transform();
    eng::GameObject* child = eng::GameObject::Create("Child", parent);
    child->transform()->SetLocalPosition({0.35f, 0.35f, 0});
    auto* snapper = child->AddComponent<zot::Snapper>();
    snapper->snapValue = 10.0f;  // a tenth of a unit
    // The local 0.35 is restored before each snap. Otherwise the snapped 0.3 would become the new
    // offset, and moving the parent to 0.07 would give 0.37, floored to 0.3 instead of the
    // expected 0.4.
    snapper->fixLocalPosition = true;
    struct Case {
        float parentX, wantX;
    } cases[] = {{0.0f, 0.3f}, {0.04f, 0.3f}, {0.07f, 0.4f}, {1.0f, 1.3f}};  // floored to a tenth
    for (const Case& c : cases) {
        parent->SetPosition({c.parentX, 0, 0});
        Step(1, kDt);
        SCOPED_TRACE(c.parentX);
        EXPECT_NEAR(child->transform()->position().x, c.wantX, 1e-4f);
        EXPECT_NEAR(child->transform()->position().y, 0.3f, 1e-4f);  // restored, then snapped again
    }
    // x lands on 1.25, where a grid of tenths would give 1.2, so its grid is finer than that of y.
    // The -0.01 goes to -0.1, which shows flooring and not rounding towards zero.
    EXPECT_EQ(zot::SpriteSnapper_Matrix::GetSnapPosition({1.26f, 0.77f, -0.01f}), (eng::Vec3{1.25f, 0.7f, -0.1f}));
}

TEST_F(Motion, ClampInCameraAreaKeepsAHeroInsideSidewaysOnlyAndStopsItsBodyAtTheEdge) {
    test::CameraRig rig;
    rig.Build({0, 4, 0});
    rig.manager->disable = true;
    Step(1, kDt);
    eng::Camera* cam = rig.gameCam;
    eng::GameObject* hero = Obj("Hero", {-500, 0, 0});
    auto* clamp = hero->AddComponent<zot::ClampInCameraArea>();
    clamp->PercMarginX = 0.9f;  // clamped to 0.5 when it starts
    Step(1, kDt);
    EXPECT_FLOAT_EQ(clamp->PercMarginX, 0.5f);
    clamp->PercMarginX = 0.02f;
    // Sent out again, because the step that started the clamp also had a chance to pull the hero
    // in, and with a different margin.
    hero->transform()->SetPosition({-500, 0, 0});
    Step(1, kDt);
    const eng::Vec3 vp = cam->WorldToViewportPoint(hero->transform()->position());
    EXPECT_GE(vp.x, -1e-3f);
    EXPECT_LE(vp.x, 1.0f + 1e-3f);
    EXPECT_GT(hero->transform()->position().x, -500.0f);
    EXPECT_FLOAT_EQ(hero->transform()->position().y, 0.0f);
    EXPECT_FLOAT_EQ(hero->transform()->position().z, 0.0f);

    // Far to the right: back to the right edge.
    hero->transform()->SetPosition({500, 0, 0});
    Step(1, kDt);
    EXPECT_LT(hero->transform()->position().x, 500.0f);
    EXPECT_LE(cam->WorldToViewportPoint(hero->transform()->position()).x, 1.0f + 1e-3f);

    // High above the view but centred: outside, yet never pulled down.
    hero->transform()->SetPosition({0, 60, 0});
    ASSERT_GT(cam->WorldToViewportPoint(hero->transform()->position()).y, 0.75f);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(hero->transform()->position().y, 60.0f);
    EXPECT_NEAR(hero->transform()->position().x, 0.0f, 1e-2f);

    // What the player sees: a hero stopped at the edge of the picture is all in it, and a point at the
    // margin.
    struct Case {
        // Measured in world units from the hero's position to the side of his body; zero treats
        // him as a point.
        float halfWidth;
        float side;  // +1 out to the right, -1 out to the left
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{0.0f, -1.0f}, Case{1.5f, 1.0f}, Case{1.5f, -1.0f}}) {
        SCOPED_TRACE(testing::Message() << "half width " << c.halfWidth << ", side " << c.side);
        clamp->halfWidth = c.halfWidth;
        hero->transform()->SetPosition({c.side * 40.0f, 0, 0});
        Step(1, kDt);
        const eng::Vec3 p = hero->transform()->position();
        const float centre = cam->WorldToViewportPoint(p).x;
        // Projects the side of the body that faces the edge he was pushed over; for a zero width
        // this is the centre itself.
        const float outerEdge = cam->WorldToViewportPoint(p + eng::Vec3{c.side * c.halfWidth, 0, 0}).x;
        // The margin binds the centre whatever the width: with 0.02 it must lie between 0.02 and
        // 0.98 of the picture.
        EXPECT_GE(centre, clamp->PercMarginX - 1e-3f);
        EXPECT_LE(centre, 1.0f - clamp->PercMarginX + 1e-3f);
        if (c.halfWidth > 0.0f)  // the body is wider than the margin: it stops touching the edge
            EXPECT_NEAR(outerEdge, c.side > 0 ? 1.0f : 0.0f, 1e-3f);
        else EXPECT_NEAR(centre, c.side > 0 ? 1.0f - clamp->PercMarginX : clamp->PercMarginX, 1e-3f);
        // A second frame without moving him shows that the clamped position is stable and does not
        // creep from frame to frame.
        Step(1, kDt);
        EXPECT_FLOAT_EQ(hero->transform()->position().x, p.x) << "held where it stopped";
    }
}

}  // namespace
