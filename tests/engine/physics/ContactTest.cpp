// Contact sequences: trigger pairing rules, enter -> stay -> exit with what each reports, exits on
// disable, deactivation and destruction, compound receivers, and solid collisions with their data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PhysicsTestUtil.h"
#include "engine/core/World.h"

namespace test {
namespace {

using eng::Vec3;

class ContactTest : public PhysicsFixture {
protected:
    // A unit box that rides a kinematic body, with a recorder beside it.
    eng::BoxCollider* Mover(const std::string& name, Vec3 pos, ContactRecorder** rec) {
        eng::BoxCollider* box = Box(name, pos);
        auto* body = box->gameObject()->AddComponent<eng::RigidBody>();
        body->SetKinematic(true);
        *rec = box->gameObject()->AddComponent<ContactRecorder>();
        return box;
    }
};

TEST_F(ContactTest, TriggerPairingTable) {
    struct Case {
        const char* what;
        bool triggerHasBody, otherHasBody, otherKinematic;
        bool expectPair;
    };
    const Case cases[] = {
        {"static trigger, static collider", false, false, false, false},
        {"static trigger, kinematic body", false, true, true, true},
        {"static trigger, dynamic body", false, true, false, true},
        {"kinematic trigger, static collider", true, false, false, true},
    };
    for (const Case& c : cases) {
        eng::World::ResetForTests();
        eng::Physics::SetGravity({0, 0, 0});
        eng::BoxCollider* trig = Box("Trig", {0, 0, 0}, {2, 2, 2}, 0, true);
        auto* trigRec = trig->gameObject()->AddComponent<ContactRecorder>();
        if (c.triggerHasBody) trig->gameObject()->AddComponent<eng::RigidBody>()->SetKinematic(true);
        eng::BoxCollider* other = Box("Other", {0.5f, 0, 0});
        auto* otherRec = other->gameObject()->AddComponent<ContactRecorder>();
        if (c.otherHasBody) other->gameObject()->AddComponent<eng::RigidBody>()->SetKinematic(c.otherKinematic);
        FixedSteps(2);
        if (c.expectPair) {
            ASSERT_EQ(trigRec->log.size(), 2u) << c.what;
            EXPECT_EQ(trigRec->log[0], "TE:Other") << c.what;
            EXPECT_EQ(trigRec->log[1], "TS:Other") << c.what;
            EXPECT_EQ(otherRec->log[0], "TE:Trig") << c.what;
        } else {
            EXPECT_TRUE(trigRec->log.empty()) << c.what;
            EXPECT_TRUE(otherRec->log.empty()) << c.what;
        }
    }
}

TEST_F(ContactTest, EnterStayExitAsTheOverlapStartsAndEnds) {
    Box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    ContactRecorder* rec;
    eng::BoxCollider* mover = Mover("M", {5, 0, 0}, &rec);
    FixedSteps(2);
    EXPECT_TRUE(rec->log.empty());
    mover->transform()->SetPosition({1.2f, 0, 0});  // overlapping by 0.3
    FixedSteps(1);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"TE:Zone"}));
    FixedSteps(3);
    EXPECT_EQ(rec->Count("TS:Zone"), 3);
    mover->transform()->SetPosition({1.6f, 0, 0});  // a gap of 0.1
    FixedSteps(1);
    EXPECT_EQ(rec->log.back(), "TX:Zone");
    FixedSteps(2);
    EXPECT_EQ(rec->log.size(), 5u);
    // Layers the matrix keeps apart never pair.
    mover->gameObject()->SetLayer(8);
    eng::Physics::IgnoreLayerCollision(8, 0);
    mover->transform()->SetPosition({0, 0, 0});
    FixedSteps(2);
    EXPECT_EQ(rec->log.size(), 5u);
    // Moving to a layer that does collide, in place, pairs them from the next step.
    mover->gameObject()->SetLayer(9);
    FixedSteps(1);
    EXPECT_EQ(rec->log.back(), "TE:Zone");
}

TEST_F(ContactTest, ExitWhenASideIsDisabledDeactivatedOrDestroyed) {
    eng::BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    auto* zoneRec = zone->gameObject()->AddComponent<ContactRecorder>();
    ContactRecorder* rec;
    eng::BoxCollider* mover = Mover("M", {0.5f, 0, 0}, &rec);
    FixedSteps(2);
    ASSERT_EQ(zoneRec->log, (std::vector<std::string>{"TE:M", "TS:M"}));

    // Disabling the mover's collider: both sides hear the exit at once (the mover's object is still active).
    mover->SetEnabled(false);
    EXPECT_EQ(zoneRec->log.back(), "TX:M");
    EXPECT_EQ(rec->log.back(), "TX:Zone");
    FixedSteps(2);
    EXPECT_EQ(zoneRec->Count("TS:M"), 1);
    mover->SetEnabled(true);  // a fresh Enter
    FixedSteps(1);
    EXPECT_EQ(zoneRec->log.back(), "TE:M");

    // Deactivating the mover: only the zone hears it.
    const std::size_t before = rec->log.size();
    mover->gameObject()->SetActive(false);
    EXPECT_EQ(zoneRec->log.back(), "TX:M");
    EXPECT_EQ(rec->log.size(), before);
    mover->gameObject()->SetActive(true);
    FixedSteps(1);
    EXPECT_EQ(zoneRec->log.back(), "TE:M");

    // Destroying it: the exit comes in the destruction pass, the pair is gone after.
    eng::Destroy(mover->gameObject());
    FixedSteps(1);
    EXPECT_EQ(zoneRec->log.back(), "TX:M");
    const std::size_t n = zoneRec->log.size();
    FixedSteps(2);
    EXPECT_EQ(zoneRec->log.size(), n);
    EXPECT_EQ(eng::Physics::BodyCount(), 0);

    // A disabled receiver gets nothing, an enabled one on the same object does.
    ContactRecorder* rec2;
    Mover("N", {0.5f, 0, 0}, &rec2);
    auto* off = zone->gameObject()->AddComponent<ContactRecorder>();
    off->SetEnabled(false);
    FixedSteps(1);
    EXPECT_TRUE(off->log.empty());
    EXPECT_EQ(zoneRec->log.back(), "TE:N");
}

TEST_F(ContactTest, DestroyedSideDoesNotHearItsOwnExit) {
    // Writes what its object hears into a log that outlives the object.
    struct Sink : eng::Component {
        std::vector<std::string>* out = nullptr;
        void OnTriggerExit(eng::Collider* c) override { out->push_back("TX:" + c->name()); }
    };
    eng::BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    auto* zoneRec = zone->gameObject()->AddComponent<ContactRecorder>();
    ContactRecorder* rec;
    eng::BoxCollider* mover = Mover("M", {0.5f, 0, 0}, &rec);
    std::vector<std::string> dying;
    mover->gameObject()->AddComponent<Sink>()->out = &dying;
    FixedSteps(2);
    ASSERT_EQ(zoneRec->log.front(), "TE:M");
    eng::Destroy(mover->gameObject());
    FixedSteps(1);
    EXPECT_EQ(zoneRec->log.back(), "TX:M");
    EXPECT_TRUE(dying.empty());
}

TEST_F(ContactTest, CompoundBodyReportsToTheColliderAndTheBodyObject) {
    eng::GameObject* root = eng::GameObject::Create("Root");
    root->AddComponent<eng::RigidBody>()->SetKinematic(true);
    auto* rootRec = root->AddComponent<ContactRecorder>();
    eng::GameObject* child = eng::GameObject::Create("Hand", root->transform());
    child->transform()->SetLocalPosition({3, 0, 0});
    auto* hand = child->AddComponent<eng::SphereCollider>();
    auto* handRec = child->AddComponent<ContactRecorder>();
    Box("Zone", {3, 0, 0}, {1, 1, 1}, 0, true);
    FixedSteps(1);
    EXPECT_EQ(hand->attachedBody(), root->GetComponent<eng::RigidBody>());
    EXPECT_EQ(handRec->log, (std::vector<std::string>{"TE:Zone"}));
    EXPECT_EQ(rootRec->log, (std::vector<std::string>{"TE:Zone"}));
    // The body moves the child with it: out of the zone.
    root->transform()->SetPosition({0, 5, 0});
    FixedSteps(1);
    EXPECT_EQ(rootRec->log.back(), "TX:Zone");
    // Queries name the body too.
    auto hit = eng::Physics::Raycast({3, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, hand);
    EXPECT_EQ(hit->rigidbody, root->GetComponent<eng::RigidBody>());
    EXPECT_EQ(hit->transform(), root->transform());
}

TEST_F(ContactTest, EachChildOfACompoundReportsAsItself) {
    // Two hands on one kinematic body, each inside its own zone: the pairs name the right hand.
    eng::GameObject* root = eng::GameObject::Create("Root");
    root->AddComponent<eng::RigidBody>()->SetKinematic(true);
    for (float x : {-3.0f, 3.0f}) {
        eng::GameObject* hand = eng::GameObject::Create(x < 0 ? "Left" : "Right", root->transform());
        hand->transform()->SetLocalPosition({x, 0, 0});
        hand->AddComponent<eng::SphereCollider>()->SetRadius(0.4f);
    }
    eng::BoxCollider* leftZone = Box("LeftZone", {-3, 0, 0}, {1, 1, 1}, 0, true);
    eng::BoxCollider* rightZone = Box("RightZone", {3, 0.8f, 0}, {1, 1, 1}, 0, true);
    auto* leftRec = leftZone->gameObject()->AddComponent<ContactRecorder>();
    auto* rightRec = rightZone->gameObject()->AddComponent<ContactRecorder>();
    FixedSteps(1);
    EXPECT_EQ(leftRec->log, (std::vector<std::string>{"TE:Left"}));
    EXPECT_EQ(rightRec->log, (std::vector<std::string>{"TE:Right"}));
    // Rays name the child they hit too.
    auto hit =
        eng::Physics::Raycast({3, -5, 0}, {0, 1, 0}, 100, eng::Layers::kDefaultQuery, eng::QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "Right");
    hit = eng::Physics::Raycast({-3, -5, 0}, {0, 1, 0}, 100, eng::Layers::kDefaultQuery, eng::QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "Left");
    // Moving one hand inside the body moves only it.
    eng::World::FindByName("Right")->transform()->SetLocalPosition({3, 5, 0});
    FixedSteps(1);
    EXPECT_EQ(rightRec->log.back(), "TX:Right");
    EXPECT_EQ(leftRec->log.back(), "TS:Left");
}

TEST_F(ContactTest, FallingBodyCollidesWithTheFloor) {
    eng::Physics::SetGravity({0, -10, 0});
    eng::BoxCollider* floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* floorRec = floor->gameObject()->AddComponent<ContactRecorder>();
    eng::SphereCollider* ball = Sphere("Ball", {0, 2, 0}, 0.5f);
    auto* body = ball->gameObject()->AddComponent<eng::RigidBody>();
    auto* rec = ball->gameObject()->AddComponent<ContactRecorder>();
    FixedSteps(60);
    ASSERT_FALSE(rec->collisions.empty());
    EXPECT_EQ(rec->log.front(), "CE:Floor");
    const eng::Collision& enter = rec->collisions.front();
    EXPECT_EQ(enter.collider, floor);
    EXPECT_EQ(enter.rigidbody, nullptr);
    EXPECT_EQ(enter.gameObject, floor->gameObject());
    ASSERT_FALSE(enter.contacts.empty());
    EXPECT_NEAR(enter.contacts[0].normal.y, 1.0f, 1e-3f);  // from the floor towards the ball
    EXPECT_NEAR(enter.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_GT(enter.relativeVelocity.y, 4.0f);  // the floor's velocity minus the ball's (falling ~ -6)
    EXPECT_GT(enter.impulse.y, 0.0f);
    EXPECT_EQ(floorRec->log.front(), "CE:Ball");
    EXPECT_NEAR(floorRec->collisions.front().contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(floorRec->collisions.front().rigidbody, body);
    EXPECT_EQ(rec->log.back(), "CS:Floor");
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);

    // Lifted away by a transform write: the next step ends the contact.
    ball->transform()->SetPosition({0, 5, 0});
    FixedSteps(1);
    EXPECT_EQ(rec->log.back(), "CX:Floor");
    EXPECT_TRUE(rec->collisions.back().contacts.empty());

    // A kinematic body resting on the floor makes no collision pair.
    body->SetKinematic(true);
    ball->transform()->SetPosition({0, 0.45f, 0});
    const std::size_t n = rec->log.size();
    FixedSteps(3);
    EXPECT_EQ(rec->log.size(), n);
}

TEST_F(ContactTest, TriggerRidingADynamicBodyFollowsIt) {
    eng::Physics::SetGravity({0, -10, 0});
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    eng::SphereCollider* ball = Sphere("Ball", {0, 3, 0}, 0.5f);
    ball->gameObject()->AddComponent<eng::RigidBody>();
    auto* rec = ball->gameObject()->AddComponent<ContactRecorder>();
    eng::GameObject* senseObj = eng::GameObject::Create("Sense", ball->transform());
    auto* sense = senseObj->AddComponent<eng::SphereCollider>();
    sense->SetRadius(1.0f);
    sense->SetTrigger(true);
    FixedSteps(60);
    // The sensing sphere reaches the floor first, then the ball lands; both reach the body's object.
    auto te = std::find(rec->log.begin(), rec->log.end(), "TE:Floor");
    auto ce = std::find(rec->log.begin(), rec->log.end(), "CE:Floor");
    ASSERT_NE(te, rec->log.end());
    ASSERT_NE(ce, rec->log.end());
    EXPECT_LT(te, ce);
    EXPECT_EQ(sense->attachedBody(), ball->attachedBody());
    EXPECT_NEAR(sense->bounds().center.y, ball->transform()->position().y, 1e-3f);
}

// A character walking about inside a zone (a kick pole's reach, a sound volume) stays in it: one Enter,
// then a Stay every step and no Exit, and the same whatever else the world holds and moves elsewhere.
TEST_F(ContactTest, ABodyWalkingInsideAZoneStaysInItWhateverHappensElsewhere) {
    const auto walk = [this](bool busyElsewhere) {
        eng::World::ResetForTests();
        eng::Physics::SetGravity({0, 0, 0});
        Box("Zone", {8, 2, 1.5f}, {5, 4, 3}, 0, true);
        eng::GameObject* walker = eng::GameObject::Create("Walker");
        auto* capsule = walker->AddComponent<eng::CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(4.3f);
        capsule->SetCenter({0, 0.5f, 0});
        walker->AddComponent<eng::RigidBody>()->SetKinematic(true);
        auto* rec = walker->AddComponent<ContactRecorder>();
        std::vector<eng::BoxCollider*> crowd;
        if (busyElsewhere) {
            Box("FarZone", {100, 0, 0}, {2, 2, 2}, 0, true);
            for (int i = 0; i < 30; ++i) {
                ContactRecorder* r;
                crowd.push_back(Mover("C" + std::to_string(i), {100, 0, float(i % 5)}, &r));
            }
        }
        for (int t = 0; t < 600; ++t) {
            walker->transform()->SetPosition(
                {8 + 1.5f * std::sin(0.05f * float(t)), 0, 1.2f + 0.6f * std::sin(0.07f * float(t))});
            for (std::size_t i = 0; i < crowd.size(); ++i)  // in and out of the far zone, each at its pace
                crowd[i]->transform()->SetPosition({100 + 3 * std::sin(float(t) / float(7 + i)), 0, float(i % 5)});
            if (busyElsewhere && t % 40 == 0)
                eng::Destroy(Box("Passer", {104, 0, 0}, {1, 1, 1}, 0, true)->gameObject());
            FixedSteps(1);
        }
        return rec->log;
    };
    const std::vector<std::string> alone = walk(false);
    ASSERT_FALSE(alone.empty());
    EXPECT_EQ(alone.front(), "TE:Zone");
    EXPECT_EQ(std::count(alone.begin(), alone.end(), "TS:Zone"), 599);
    EXPECT_EQ(std::count(alone.begin(), alone.end(), "TX:Zone"), 0);
    EXPECT_EQ(walk(true), alone);
}

// A character stepping into two zones at once (a pole's reach inside a sound volume) hears their Enters in
// one order, and their Exits as he steps out, whatever else the world holds far away.
TEST_F(ContactTest, TwoZonesEnteredInOneStepAreHeardInTheSameOrderWhateverTheWorldHoldsFarAway) {
    const auto walk = [this](int farColliders, int farZones) {
        eng::World::ResetForTests();
        eng::Physics::SetGravity({0, 0, 0});
        for (int i = 0; i < farColliders; ++i) Box("Far" + std::to_string(i), {100.0f + 3.0f * float(i), 0, 0});
        for (int i = 0; i < farZones; ++i) {
            ContactRecorder* r;
            Mover("FarMover" + std::to_string(i), {-100.0f - 3.0f * float(i), 0, 0}, &r);
            Box("FarZone" + std::to_string(i), {-100.0f - 3.0f * float(i), 0, 0.5f}, {1, 1, 1}, 0, true);
        }
        Box("Reach", {0, 0, 0}, {2, 2, 2}, 0, true);
        Box("Volume", {0.5f, 0, 0}, {3, 2, 3}, 0, true);
        ContactRecorder* rec;
        eng::BoxCollider* walker = Mover("Walker", {10, 0, 0}, &rec);
        FixedSteps(2);
        walker->transform()->SetPosition({0.3f, 0, 0});
        FixedSteps(2);
        walker->transform()->SetPosition({10, 0, 0});
        FixedSteps(1);
        return rec->log;
    };
    const std::vector<std::string> alone = walk(0, 0);
    ASSERT_EQ(alone,
              (std::vector<std::string>{"TE:Reach", "TE:Volume", "TS:Reach", "TS:Volume", "TX:Reach", "TX:Volume"}));
    for (int colliders = 0; colliders < 8; ++colliders)
        for (int zones = 0; zones < 3; ++zones)
            EXPECT_EQ(walk(colliders, zones), alone) << colliders << " far colliders, " << zones << " far zones";
}

// A crate settles on the floor, is made a still trigger where it lies (a box coming to float), then solid
// and free again: each switch ends the pair of the old kind and opens one of the new, Exit before Enter.
TEST_F(ContactTest, AColliderSwitchedBetweenSolidAndTriggerEndsOnePairAndOpensTheOther) {
    eng::Physics::SetGravity({0, -10, 0});
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    eng::BoxCollider* crate = Box("Crate", {0, 0.5f, 0});
    auto* body = crate->gameObject()->AddComponent<eng::RigidBody>();
    auto* rec = crate->gameObject()->AddComponent<ContactRecorder>();
    FixedSteps(30);
    ASSERT_EQ(rec->log.back(), "CS:Floor");
    const auto next = [&](int steps) {
        const std::size_t n = rec->log.size();
        FixedSteps(steps);
        return std::vector<std::string>(rec->log.begin() + static_cast<long>(n), rec->log.end());
    };
    body->SetKinematic(true);
    crate->SetTrigger(true);
    EXPECT_EQ(next(2), (std::vector<std::string>{"CX:Floor", "TE:Floor", "TS:Floor"}));
    body->SetKinematic(false);
    crate->SetTrigger(false);
    EXPECT_EQ(next(2), (std::vector<std::string>{"TX:Floor", "CE:Floor", "CS:Floor"}));
}

TEST_F(ContactTest, CallbackThatDestroysTheOtherSideIsSafe) {
    struct Killer : eng::Component {
        void OnTriggerEnter(eng::Collider* c) override { eng::DestroyImmediate(c->gameObject()); }
    };
    eng::BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    zone->gameObject()->AddComponent<Killer>();
    ContactRecorder* a;
    ContactRecorder* b;
    Mover("A", {0.2f, 0, 0}, &a);
    Mover("B", {-0.2f, 0, 0}, &b);
    FixedSteps(3);
    EXPECT_EQ(eng::Physics::BodyCount(), 0);
    EXPECT_EQ(eng::Physics::WorldObjectCount(), 1);  // the zone
}

TEST_F(ContactTest, ATriggerSwitchedOnAroundABodyAtRestReportsItsEnter) {
    // A level switches on a trigger (a ladder let down, a route opened) where a character has stood still
    // for a while: whether it is the trigger's object or its collider that comes on, the body inside is
    // told he is in it.
    for (const bool wholeObject : {true, false}) {
        eng::World::ResetForTests();
        eng::Physics::SetGravity({0, 0, 0});
        ContactRecorder* rec;
        Mover("M", {0.5f, 0, 0}, &rec);
        eng::BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
        auto* zoneRec = zone->gameObject()->AddComponent<ContactRecorder>();
        if (wholeObject) zone->gameObject()->SetActive(false);
        else zone->SetEnabled(false);
        FixedSteps(600);  // ten seconds at rest: long past any sleep
        ASSERT_TRUE(rec->log.empty());
        if (wholeObject) zone->gameObject()->SetActive(true);
        else zone->SetEnabled(true);
        FixedSteps(2);
        EXPECT_EQ(rec->log, (std::vector<std::string>{"TE:Zone", "TS:Zone"})) << wholeObject;
        EXPECT_EQ(zoneRec->log, (std::vector<std::string>{"TE:M", "TS:M"})) << wholeObject;
    }
}

}  // namespace
}  // namespace test
