// Particle collisions: against planes and against the 3D world's colliders, what
// a hit does to the particle (bounce, dampen, lifetime loss, kill speed), and the
// collision messages both sides hear with the events behind them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Effects.h"
#include "support/EngineFixture.h"

namespace {

using eng::ParticleCollisionEvent;
using eng::ParticleSystem;
using eng::Vec3;

// Writes down whom it heard about and the events the system gave for them.
class CollisionRecorder : public eng::Component, public eng::ParticleCollisionHandler {
public:
    std::vector<std::string> heard;
    std::vector<ParticleCollisionEvent> events;
    ParticleSystem* system = nullptr;  // asked for the details when set
    void OnParticleCollision(eng::GameObject* other) override {
        heard.push_back(other ? other->name() : "?");
        if (!system) return;
        std::vector<ParticleCollisionEvent> mine;
        system->GetCollisionEvents(other, mine);
        events.insert(events.end(), mine.begin(), mine.end());
    }
};

class ParticleCollisionTest : public test::EngineFixture {
protected:
    // A still system at `pos` that emits nothing by itself; particles are placed
    // by hand.
    ParticleSystem* MakeSystem(Vec3 pos, ParticleSystem::CollisionType type) {
        auto* go = eng::GameObject::Create("Fx");
        go->transform()->SetPosition(pos);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.startLifetime = 10;
        ps->main.startSpeed = 0;
        ps->main.startSize = 0.2f;
        ps->emission.enabled = false;
        ps->shape.enabled = false;
        ps->collision.enabled = true;
        ps->collision.type = type;
        ps->Play();
        return ps;
    }
    static void Launch(ParticleSystem* ps, Vec3 velocity) {
        ps->Emit(1);
        ps->mutableParticles().back().velocity = velocity;
    }
    // Frames of 0.02 s: 1 unit at 10 units per second takes five.
    void Run(int frames = 10) { Step(frames, 0.02f); }
};

TEST_F(ParticleCollisionTest, PlaneHitsBounceDampenAndKillAsTheModuleSays) {
    struct Case {
        const char* what;
        Vec3 velocity;
        float bounce, dampen, lifetimeLoss, minKillSpeed;
        bool survives;
        Vec3 after;  // velocity after the hit
    };
    const Case cases[] = {
        {"full bounce", {0, -10, 0}, 1, 0, 0, 0, true, {0, 10, 0}},
        {"half bounce", {0, -10, 0}, 0.5f, 0, 0, 0, true, {0, 5, 0}},
        {"dampen takes a share of all the speed", {2, -10, 0}, 1, 0.5f, 0, 0, true, {1, 5, 0}},
        {"no bounce slides along", {2, -10, 0}, 0, 0, 0, 0, true, {2, 0, 0}},
        {"whole lifetime lost", {0, -10, 0}, 1, 0, 1, 0, false, {}},
        {"slower than the kill speed", {0, -10, 0}, 0.5f, 0, 0, 6, false, {}},
    };
    // Each case has its own plane and system; planes belong to their system only.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* floor = eng::GameObject::Create("Floor");
        auto* ps = MakeSystem({0, 1, 0}, ParticleSystem::CollisionType::Planes);
        ps->collision.planes = {eng::Ref<eng::Transform>(floor->transform())};
        ps->collision.bounce = c.bounce;
        ps->collision.dampen = c.dampen;
        ps->collision.lifetimeLoss = c.lifetimeLoss;
        ps->collision.minKillSpeed = c.minKillSpeed;
        auto* mine = ps->gameObject()->AddComponent<CollisionRecorder>();
        mine->system = ps;
        Launch(ps, c.velocity);
        Run();
        ASSERT_EQ(mine->events.size(), 1u) << "one hit, then away from the plane or gone";
        const ParticleCollisionEvent& e = mine->events[0];
        EXPECT_NEAR(e.intersection.y, 0.0f, 1e-3f);
        EXPECT_EQ(e.normal, Vec3(0, 1, 0));
        EXPECT_EQ(e.velocity, c.velocity) << "as it arrived";
        EXPECT_EQ(e.other, floor);
        EXPECT_EQ(e.collider, floor->transform());
        ASSERT_EQ(ps->particleCount(), c.survives ? 1 : 0);
        if (c.survives) {
            const auto& p = ps->particles()[0];
            EXPECT_GE(p.position.y, 0.1f - 1e-4f) << "kept its radius off the plane";
            EXPECT_NEAR(p.velocity.x, c.after.x, 1e-3f);
            EXPECT_NEAR(p.velocity.y, c.after.y, 1e-3f);
        }
    }
}

TEST_F(ParticleCollisionTest, BothSidesHearTheHitAndParticlesBehindAPlanePassFreely) {
    auto* floor = eng::GameObject::Create("Floor");
    auto* theirs = floor->AddComponent<CollisionRecorder>();
    // Local space, away from the origin and turned: the hit is still found in
    // the world and the particle kept in the system's own space.
    auto* ps = MakeSystem({5, 1, 0}, ParticleSystem::CollisionType::Planes);
    ps->main.simulationSpace = ParticleSystem::Space::Local;
    ps->transform()->SetRotation(eng::Quat::Euler(0, 90, 0));
    ps->collision.planes = {eng::Ref<eng::Transform>(floor->transform())};
    auto* mine = ps->gameObject()->AddComponent<CollisionRecorder>();
    mine->system = ps;
    Launch(ps, {0, -10, 0});
    Run();
    EXPECT_EQ(mine->heard, std::vector<std::string>{"Floor"});
    EXPECT_EQ(theirs->heard, std::vector<std::string>{"Fx"});
    ASSERT_EQ(mine->events.size(), 1u);
    EXPECT_NEAR(mine->events[0].intersection.x, 5.0f, 1e-3f);
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_GT(ps->particles()[0].velocity.y, 9.9f) << "bounced, in local terms";

    // From below, the plane's back: no hit. Nor with messages off.
    mine->heard.clear();
    ps->Clear();
    ps->transform()->SetPosition({5, -1, 0});
    Launch(ps, {0, 10, 0});
    Run();
    EXPECT_TRUE(mine->heard.empty());
    EXPECT_GT(ps->transform()->TransformPoint(ps->particles()[0].position).y, 0.5f);
    ps->Clear();
    ps->transform()->SetPosition({5, 1, 0});
    ps->collision.sendCollisionMessages = false;
    Launch(ps, {0, -10, 0});
    Run(5);
    EXPECT_TRUE(mine->heard.empty());
    EXPECT_TRUE(theirs->heard.size() == 1) << "nothing new";
}

TEST_F(ParticleCollisionTest, WorldCollidersStopParticlesByLayerAndTriggerRule) {
    struct Case {
        const char* what;
        int layer;
        bool trigger;
        std::uint32_t mask;
        bool collideWithTriggers;
        bool hits;
    };
    constexpr int kGround = 10;
    const Case cases[] = {
        {"a plain collider", 0, false, 0xFFFFFFFFu, false, true},
        {"a layer outside the mask", kGround, false, ~(1u << kGround), false, false},
        {"a layer inside the mask", kGround, false, 1u << kGround, false, true},
        {"a trigger, ignored", 0, true, 0xFFFFFFFFu, false, false},
        {"a trigger, asked for", 0, true, 0xFFFFFFFFu, true, true},
    };
    // Side by side, 20 units apart, each over its own box.
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        x += 20.0f;
        auto* ground = eng::GameObject::Create("Water");
        ground->transform()->SetPosition({x, -0.5f, 0});
        ground->SetLayer(c.layer);
        auto* box = ground->AddComponent<eng::BoxCollider>();
        box->SetSize({10, 1, 10});
        box->SetTrigger(c.trigger);
        auto* ps = MakeSystem({x, 1, 0}, ParticleSystem::CollisionType::World);
        ps->collision.collidesWith = c.mask;
        ps->collision.collideWithTriggers = c.collideWithTriggers;
        ps->collision.bounce = 0;
        auto* mine = ps->gameObject()->AddComponent<CollisionRecorder>();
        mine->system = ps;
        Launch(ps, {0, -10, 0});
        Run();
        ASSERT_EQ(ps->particleCount(), 1);
        const Vec3 p = ps->particles()[0].position;
        if (c.hits) {
            EXPECT_EQ(mine->heard, std::vector<std::string>{"Water"});
            ASSERT_EQ(mine->events.size(), 1u);
            EXPECT_NEAR(mine->events[0].intersection.y, 0.0f, 1e-3f);
            EXPECT_EQ(mine->events[0].collider, box);
            EXPECT_NEAR(p.y, 0.1f, 0.01f) << "resting on the surface";
        } else {
            EXPECT_TRUE(mine->heard.empty());
            EXPECT_LT(p.y, -0.5f) << "fell through";
        }
    }
}

}  // namespace
