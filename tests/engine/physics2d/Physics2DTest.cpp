// 2D physics: trigger and collision enter/stay/exit (kinematic against static triggers too), exits on
// disable and destruction, callbacks that destroy a side, ray casts with masks, triggers and the start-inside rule, circle overlaps, forces and the
// pose write-back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "support/EngineFixture.h"

namespace test {
namespace {

using eng::Vec2;
using eng::Vec3;

// The tests build small scenes with Box and Ball, advance them with FixedSteps, and then read the
// result from callback logs, queries or the transform. Recorder2D writes what its object hears as
// a tag plus the other collider's name, so a test can check order and count by comparing strings.
// Collision stays are not logged, so a resting contact leaves a single "CE:" line however long it
// lasts. Destruction and disabling are checked from the surviving side, whose log must gain one
// exit and then stay unchanged.
class Recorder2D : public eng::Component {
public:
    std::vector<std::string> log;
    // Filled on enter only, in step with the "CE:" lines, so front() is the first contact made.
    std::vector<eng::Collision2D> collisions;
    void OnTriggerEnter2D(eng::Collider2D* c) override { log.push_back("TE:" + c->name()); }
    void OnTriggerStay2D(eng::Collider2D* c) override { log.push_back("TS:" + c->name()); }
    void OnTriggerExit2D(eng::Collider2D* c) override { log.push_back("TX:" + c->name()); }
    void OnCollisionEnter2D(const eng::Collision2D& c) override {
        log.push_back("CE:" + c.collider->name());
        collisions.push_back(c);
    }
    void OnCollisionExit2D(const eng::Collision2D& c) override { log.push_back("CX:" + c.collider->name()); }
};

class Physics2DTest : public EngineFixture {
protected:
    // Makes a collider with no RigidBody2D, which serves as static scenery here. The position is
    // the centre: pos {0, -0.5} with size {20, 1} covers y from -1 to 0, so the top face lies at
    // 0.
    eng::BoxCollider2D* Box(const std::string& name, Vec2 pos, Vec2 size = {1, 1}, bool trigger = false) {
        eng::GameObject* o = eng::GameObject::Create(name);
        o->transform()->SetPosition(Vec3(pos));
        auto* b = o->AddComponent<eng::BoxCollider2D>();
        b->SetSize(size);
        b->SetTrigger(trigger);
        return b;
    }
    // Returns the body, and callers reach the object through it. With the default radius a ball
    // resting on a floor at y = 0 has its centre at 0.5.
    eng::RigidBody2D* Ball(const std::string& name, Vec2 pos, float r = 0.5f) {
        eng::GameObject* o = eng::GameObject::Create(name);
        o->transform()->SetPosition(Vec3(pos));
        o->AddComponent<eng::CircleCollider2D>()->SetRadius(r);
        return o->AddComponent<eng::RigidBody2D>();
    }
    // Gives each frame the length of one fixed step. The force test relies on 10 steps being 0.2
    // s, that is 0.02 s a step.
    void FixedSteps(int n) { Step(n, eng::Time::FixedStep()); }
};

TEST_F(Physics2DTest, FallingBallPassesATriggerAndLandsOnTheFloor) {
    eng::BoxCollider2D* floor = Box("Floor", {0, -0.5f}, {20, 1});
    // Covers y from 2.5 to 3.5. A ball of radius 0.5 touches it with its centre at 4 and has left
    // it below 2, well before landing at 0.5, so the exit must come before the floor contact.
    Box("Water", {0, 3}, {4, 1}, true);
    eng::RigidBody2D* ball = Ball("Ball", {0, 6});
    auto* rec = ball->gameObject()->AddComponent<Recorder2D>();
    FixedSteps(150);
    // Enter, stay, exit and landing make at least four entries. The ASSERT also guards the
    // indexing below.
    ASSERT_GE(rec->log.size(), 4u);
    EXPECT_EQ(rec->log[0], "TE:Water");
    EXPECT_EQ(rec->log[1], "TS:Water");
    auto exitAt = std::find(rec->log.begin(), rec->log.end(), "TX:Water");
    ASSERT_NE(exitAt, rec->log.end());
    auto landAt = std::find(rec->log.begin(), rec->log.end(), "CE:Floor");
    ASSERT_NE(landAt, rec->log.end());
    EXPECT_LT(exitAt, landAt);
    // Not empty here: the "CE:Floor" entry found above was logged together with a stored
    // collision.
    const eng::Collision2D& hit = rec->collisions.front();
    EXPECT_EQ(hit.collider, floor);
    // Null because the floor has a collider but no body.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    // The normal points up, from the floor towards the ball that listens.
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f);
    // Positive although the ball falls: the value is the other side's velocity minus the
    // listener's, and the floor stands still.
    EXPECT_GT(hit.relativeVelocity.y, 3.0f);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);

    // Lifted off the floor: the collision ends.
    ball->transform()->SetPosition({0, 10, 0});
    // One step is enough for the body to take the written position and for the old contact to end.
    FixedSteps(1);
    EXPECT_EQ(rec->log.back(), "CX:Floor");
}

TEST_F(Physics2DTest, KinematicBodyMeetsStaticTriggerAndExitsWhenDisabled) {
    eng::BoxCollider2D* zone = Box("Zone", {0, 0}, {2, 2}, true);
    auto* zoneRec = zone->gameObject()->AddComponent<Recorder2D>();
    // Starts clear of the zone, which covers x from -1 to 1, while the ball covers 4.5 to 5.5.
    eng::RigidBody2D* k = Ball("K", {5, 0});
    k->SetBodyType(eng::BodyType2D::Kinematic);
    Box("Static", {0, 0.5f});  // static against static trigger: never a pair
    FixedSteps(2);
    EXPECT_TRUE(zoneRec->log.empty());
    k->transform()->SetPosition({0.5f, 0, 0});
    FixedSteps(2);
    // The whole log is compared, so the first step gives only the enter and the second only the
    // stay.
    EXPECT_EQ(zoneRec->log, (std::vector<std::string>{"TE:K", "TS:K"}));
    k->gameObject()->GetComponent<eng::CircleCollider2D>()->SetEnabled(false);
    // No step has run since the disable, so the exit must be delivered inside SetEnabled itself.
    EXPECT_EQ(zoneRec->log.back(), "TX:K");
    FixedSteps(1);
    // Enter, stay and exit: the next step must not report the exit again.
    EXPECT_EQ(zoneRec->log.size(), 3u);
    eng::Destroy(k->gameObject());
    FixedSteps(1);
    // Zone and Static still exist, so this count leaves out colliders that have no body.
    EXPECT_EQ(eng::Physics2D::BodyCount(), 0);
}

TEST_F(Physics2DTest, DestroyingASideMidContactEndsItsPairs) {
    // Writes what its object hears into a log that outlives the object.
    struct Sink : eng::Component {
        // Not owned. It is set right after AddComponent, before a step can deliver an exit.
        std::vector<std::string>* out = nullptr;
        void OnTriggerExit2D(eng::Collider2D* c) override { out->push_back("TX:" + c->name()); }
        void OnCollisionExit2D(const eng::Collision2D& c) override { out->push_back("CX:" + c.collider->name()); }
    };
    eng::BoxCollider2D* floor = Box("Floor", {0, -0.5f}, {20, 1});
    auto* floorRec = floor->gameObject()->AddComponent<Recorder2D>();
    eng::BoxCollider2D* zone = Box("Zone", {0, 0.5f}, {2, 2}, true);
    auto* zoneRec = zone->gameObject()->AddComponent<Recorder2D>();
    // The ball's lowest point is at y = 0, on the floor's top, and its centre is inside the zone,
    // so the contact and the trigger pair both exist from the start.
    eng::RigidBody2D* ball = Ball("Ball", {0, 0.5f});
    std::vector<std::string> dying;
    ball->gameObject()->AddComponent<Sink>()->out = &dying;
    FixedSteps(3);
    ASSERT_EQ(floorRec->log.front(), "CE:Ball");
    ASSERT_EQ(zoneRec->log.front(), "TE:Ball");

    // Both pairs end in the destruction pass; the destroyed side does not hear its own exits.
    eng::Destroy(ball->gameObject());
    FixedSteps(1);
    EXPECT_EQ(floorRec->log.back(), "CX:Ball");
    EXPECT_EQ(zoneRec->log.back(), "TX:Ball");
    EXPECT_TRUE(dying.empty());
    // Taken after the exits, so later growth would mean a pair was ended twice or left alive.
    const std::size_t floorCount = floorRec->log.size(), zoneCount = zoneRec->log.size();
    FixedSteps(2);
    EXPECT_EQ(floorRec->log.size(), floorCount);
    EXPECT_EQ(zoneRec->log.size(), zoneCount);
    EXPECT_EQ(eng::Physics2D::BodyCount(), 0);
}

TEST_F(Physics2DTest, CallbackThatDestroysTheOtherSideIsSafe) {
    struct Killer : eng::Component {
        // Removes the other object while the physics callbacks are still being delivered, so pairs
        // of the dead collider must be dropped, not visited.
        void OnTriggerEnter2D(eng::Collider2D* c) override { eng::DestroyImmediate(c->gameObject()); }
    };
    eng::BoxCollider2D* zone = Box("Zone", {0, 0}, {2, 2}, true);
    zone->gameObject()->AddComponent<Killer>();
    // Both balls overlap the zone at once, so one is destroyed while the other's pair may still be
    // waiting. Without gravity they stay inside it.
    for (const char* name : {"A", "B"}) Ball(name, {0, 0})->SetGravityScale(0);
    FixedSteps(3);
    EXPECT_EQ(eng::Physics2D::BodyCount(), 0);
    // Unlike BodyCount, this also counts the zone, which has no RigidBody2D.
    EXPECT_EQ(eng::Physics2D::WorldBodyCount(), 1);  // the zone
}

TEST_F(Physics2DTest, RaycastAndOverlapCircle) {
    eng::BoxCollider2D* wall = Box("Wall", {5, 0});
    eng::BoxCollider2D* trig = Box("Trig", {2, 0}, {1, 1}, true);
    eng::BoxCollider2D* far = Box("Far", {9, 0});
    far->gameObject()->SetLayer(eng::Layers::Ground);

    // No step has run yet, so queries must see new colliders by themselves. Along x the boxes
    // cover 1.5 to 2.5, 4.5 to 5.5 and 8.5 to 9.5.
    auto hit = eng::Physics2D::Raycast({0, 0}, {1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, trig);
    EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
    hit = eng::Physics2D::Raycast({0, 0}, {1, 0}, 100, eng::Layers::kDefaultQuery, eng::QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    EXPECT_NEAR(hit->point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
    hit = eng::Physics2D::Raycast({0, 0}, {1, 0}, 100, 1u << eng::Layers::Ground);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far);
    // The ray ends at x = 1, short of the nearest face at 1.5.
    EXPECT_FALSE(eng::Physics2D::Raycast({0, 0}, {1, 0}, 1.0f));
    EXPECT_FALSE(eng::Physics2D::Raycast({0, 0}, {0, 1}, 100));
    hit = eng::Physics2D::Raycast({5, 0}, {1, 0}, 100);  // from inside the wall
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far);

    // A write is seen by the next query.
    wall->transform()->SetPosition({5, 10, 0});
    hit = eng::Physics2D::Raycast({0, 0}, {1, 0}, 100, eng::Layers::kDefaultQuery, eng::QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    // Far is on the Ground layer, so this hit also shows that the default mask includes that
    // layer.
    EXPECT_EQ(hit->collider, far);

    // The trigger's top edge is at y = 0.5, a distance of 0.5 from the centre {2, 1}: radius 0.6
    // reaches it and 0.4 does not.
    EXPECT_EQ(eng::Physics2D::OverlapCircle({2, 1}, 0.6f), trig);
    EXPECT_EQ(eng::Physics2D::OverlapCircle({2, 1}, 0.4f), nullptr);
    EXPECT_EQ(eng::Physics2D::OverlapCircle({2, 1}, 0.6f, eng::Layers::kDefaultQuery, eng::QueryTriggers::Ignore),
              nullptr);
    std::vector<eng::Collider2D*> all;
    // Reaches x from 2.4 to 4.6. The wall would be touched at 4.5 had it not been moved up to y =
    // 10.
    eng::Physics2D::OverlapCircleAll(all, {3.5f, 0}, 1.1f);
    EXPECT_EQ(all, (std::vector<eng::Collider2D*>{trig}));
    eng::Physics2D::OverlapCircleAll(all, {7, 0}, 10.0f, eng::Layers::kAll);
    // The list is replaced, not extended. Its order is that of creation, not distance: Far is
    // nearest to {7, 0} but comes last. The moved wall is about 9.6 away, just inside the radius.
    EXPECT_EQ(all, (std::vector<eng::Collider2D*>{wall, trig, far}));
}

TEST_F(Physics2DTest, PolygonColliderAsFloorAndOnABody) {
    // A ramp-shaped floor: flat top at y = 0 from x = -5 to 5.
    eng::GameObject* floor = eng::GameObject::Create("Ramp");
    auto* poly = floor->AddComponent<eng::PolygonCollider2D>();
    poly->SetPoints({{-5, -1}, {5, -1}, {5, 0}, {-5, 0}});
    auto hit = eng::Physics2D::Raycast({0, 5}, {0, -1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, poly);
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
    // A triangle on a dynamic body lands on it.
    eng::GameObject* o = eng::GameObject::Create("Tri");
    o->transform()->SetPosition({0, 3, 0});
    // The base lies at local y = 0, so the object's own y is 0 when the triangle rests on the
    // ramp.
    o->AddComponent<eng::PolygonCollider2D>()->SetPoints({{-0.5f, 0}, {0.5f, 0}, {0, 0.8f}});
    o->AddComponent<eng::RigidBody2D>();
    FixedSteps(100);
    EXPECT_NEAR(o->transform()->position().y, 0.0f, 0.05f);
    poly->SetPoints({{0, 0}, {1, 1}});  // degenerate: the floor has no shape any more
    // Cast at x = 3, clear of the triangle, so only the floor could be hit.
    hit = eng::Physics2D::Raycast({3, 5}, {0, -1}, 100);
    EXPECT_FALSE(hit);
}

TEST_F(Physics2DTest, ForcesAndPoseWriteBack) {
    eng::Physics2D::SetGravity({0, 0});
    eng::RigidBody2D* b = Ball("B", {0, 0});
    b->SetMass(2.0f);
    b->AddForce({4, 0}, eng::ForceMode2D::Impulse);
    // An impulse changes velocity at once, before any step: 4 / 2 = 2.
    EXPECT_NEAR(b->velocity().x, 2.0f, 1e-4f);
    // An impulse off the centre also spins the body, counter-clockwise for a push right below it.
    b->AddForceAtPosition({1, 0}, {0, -0.5f}, eng::ForceMode2D::Impulse);
    // The offset {0, -0.5} crossed with the push {1, 0} gives 0 * 0 - (-0.5) * 1 = 0.5, a positive
    // turn.
    EXPECT_GT(b->angularVelocity(), 0.0f);
    FixedSteps(10);
    // The second impulse added 1 / 2, so the speed is 2.5 over 0.2 s.
    EXPECT_NEAR(b->transform()->position().x, 2.5f * 0.2f, 0.01f);
    EXPECT_GT(b->transform()->eulerAngles().z, 1.0f);
    EXPECT_NEAR(b->rotation(), b->transform()->eulerAngles().z, 1e-3f);

    // Rotation written on the transform is taken by the body.
    b->SetVelocity({0, 0});
    // With the spin left in, the step would turn the body past the 30 degrees written next.
    b->SetAngularVelocity(0);
    b->transform()->SetRotation(eng::Quat::Euler(0, 0, 30));
    FixedSteps(1);
    EXPECT_NEAR(b->transform()->eulerAngles().z, 30.0f, 0.01f);

    b->SetConstraints(eng::Freeze2DPositionY);
    b->AddForce({0, 100}, eng::ForceMode2D::Force);
    b->AddForce({100, 0}, eng::ForceMode2D::Force);
    FixedSteps(5);
    EXPECT_NEAR(b->transform()->position().y, 0.0f, 1e-4f);
    // A force of 100 on mass 2 for a single 0.02 s step already gives a speed of 1.
    EXPECT_GT(b->velocity().x, 0.5f);

    b->AddForce({std::nanf(""), 0});
    // One error in the whole test: the NaN is reported, and nothing before it logged an error.
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace test
