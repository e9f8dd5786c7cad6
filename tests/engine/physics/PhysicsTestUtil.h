// Small scene builders and a contact recorder shared by the 3D physics tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineFixture.h"

namespace test {

// Writes every contact callback it gets as "TE:other", "TS:other", "TX:other", "CE:other", ...
class ContactRecorder : public eng::Component {
public:
    // Holds trigger and collision entries together in the order the callbacks arrive, so a test
    // can check sequence as well as number.
    std::vector<std::string> log;
    // Filled by the three collision callbacks but not by triggers, so once a trigger is logged its
    // indices no longer match those of log.
    std::vector<eng::Collision> collisions;
    void OnTriggerEnter(eng::Collider* c) override { log.push_back("TE:" + c->name()); }
    void OnTriggerStay(eng::Collider* c) override { log.push_back("TS:" + c->name()); }
    void OnTriggerExit(eng::Collider* c) override { log.push_back("TX:" + c->name()); }
    void OnCollisionEnter(const eng::Collision& c) override { Add("CE:", c); }
    void OnCollisionStay(const eng::Collision& c) override { Add("CS:", c); }
    void OnCollisionExit(const eng::Collision& c) override { Add("CX:", c); }
    int Count(const std::string& entry) const {
        int n = 0;
        // The whole entry must match, as each comparison adds 0 or 1: with TE:A, TS:A, TS:A
        // logged, "TS:A" gives 2 and "TS" gives 0.
        for (const auto& e : log) n += e == entry;
        return n;
    }

private:
    void Add(const char* kind, const eng::Collision& c) {
        log.push_back(kind + c.collider->name());
        collisions.push_back(c);
    }
};

// The builders add no RigidBody, so a test that needs a moving object adds one through the
// returned collider's gameObject().
class PhysicsFixture : public EngineFixture {
protected:
    // size is the full edge length, not half: a unit box at z = 5 has its front face at 4.5.
    eng::BoxCollider* Box(const std::string& name, eng::Vec3 pos, eng::Vec3 size = {1, 1, 1}, int layer = 0,
                          bool trigger = false) {
        eng::GameObject* o = eng::GameObject::Create(name);
        o->transform()->SetPosition(pos);
        o->SetLayer(layer);
        auto* b = o->AddComponent<eng::BoxCollider>();
        b->SetSize(size);
        b->SetTrigger(trigger);
        return b;
    }
    // Takes no layer, unlike Box; a test that needs another one sets it on the game object
    // afterwards.
    eng::SphereCollider* Sphere(const std::string& name, eng::Vec3 pos, float r = 0.5f, bool trigger = false) {
        eng::GameObject* o = eng::GameObject::Create(name);
        o->transform()->SetPosition(pos);
        auto* s = o->AddComponent<eng::SphereCollider>();
        s->SetRadius(r);
        s->SetTrigger(trigger);
        return s;
    }
    // Steps exactly one fixed step per frame.
    void FixedSteps(int n) { Step(n, eng::Time::FixedStep()); }
};

}  // namespace test
