// 2D contacts: Box2D's contact list for solid pairs and our own overlap pass for triggers (Box2D makes
// no contact between a kinematic body and a static sensor, which the game needs), turned into
// Enter/Stay/Exit calls by the contact tracker the 3D world uses too.
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace eng::physics2d_detail {

namespace {

using physics_detail::ContactEvent;

struct ContactData {
    std::vector<ContactPoint2D> points;  // normals towards a
    void Clear() { points.clear(); }
};
using Contacts = physics_detail::ContactTracker<Collider2D, ContactData>;
using Pair = Contacts::Pair;

Contacts& Tracker() {
    static Contacts* t = new Contacts;
    return *t;
}

void CollectTriggers() {
    b2World* world = ExistingWorld();
    AabbCollect q;
    for (Collider2D* t : Colliders()) {
        ColliderState2D& st = t->state();
        if (!t->isTrigger() || !st.fixture) continue;
        q.found.clear();
        world->QueryAABB(&q, st.fixture->GetAABB(0));
        for (b2Fixture* f : q.found) {
            Collider2D* other = ColliderOf(f);
            if (!other || other == t || !other->state().fixture) continue;
            RigidBody2D* ba = st.body;
            RigidBody2D* bb = other->state().body;
            if (!ba && !bb) continue;
            if (ba && ba == bb) continue;
            if (!LayersCollide(t, other)) continue;
            if (b2TestOverlap(st.fixture->GetShape(), 0, f->GetShape(), 0, st.fixture->GetBody()->GetTransform(),
                              f->GetBody()->GetTransform()))
                Tracker().Touch(t, other, true, StepCount());
        }
    }
}

void CollectCollisions() {
    for (b2Contact* c = ExistingWorld()->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        Collider2D* ca = ColliderOf(fa);
        Collider2D* cb = ColliderOf(fb);
        // Box2D runs its filter only when it makes a contact, so a layer change is caught here.
        if (!ca || !cb || !LayersCollide(ca, cb)) continue;
        Pair& p = Tracker().Touch(ca, cb, false, StepCount());
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // Box2D's normal points from A to B; ours points towards the pair's first collider.
        const Vec2 towardsA = -FromB2(wm.normal);
        const Vec2 n = p.a == ca ? towardsA : -towardsA;
        for (int i = 0; i < c->GetManifold()->pointCount; ++i) p.points.push_back({FromB2(wm.points[i]), n});
    }
}

Vec2 VelocityOf(Collider2D* c, bool enter) {
    RigidBody2D* b = c->state().body;
    if (!b || !b->state().body) return {};
    return enter ? b->state().preStepVelocity : FromB2(b->state().body->GetLinearVelocity());
}

void Deliver(Pair& p, ContactEvent ev, bool skipA, bool skipB) {
    const auto info = [&](Collider2D* self, Collider2D* other) {
        Collision2D col;
        if (p.trigger) return col;
        col.collider = other;
        col.otherCollider = self;
        col.rigidbody = other->state().body;
        col.gameObject = col.rigidbody ? col.rigidbody->gameObject() : other->gameObject();
        if (ev != ContactEvent::Exit) {
            const bool enter = ev == ContactEvent::Enter;
            col.relativeVelocity = VelocityOf(other, enter) - VelocityOf(self, enter);
            for (ContactPoint2D cp : p.points) {
                if (self != p.a) cp.normal = -cp.normal;
                col.contacts.push_back(cp);
            }
        }
        return col;
    };
    const auto call = [&](Component* comp, Collider2D* other, const Collision2D& col) {
        if (p.trigger) {
            switch (ev) {
                case ContactEvent::Enter: comp->OnTriggerEnter2D(other); break;
                case ContactEvent::Stay: comp->OnTriggerStay2D(other); break;
                case ContactEvent::Exit: comp->OnTriggerExit2D(other); break;
            }
        } else {
            switch (ev) {
                case ContactEvent::Enter: comp->OnCollisionEnter2D(col); break;
                case ContactEvent::Stay: comp->OnCollisionStay2D(col); break;
                case ContactEvent::Exit: comp->OnCollisionExit2D(col); break;
            }
        }
    };
    physics_detail::DeliverToSides(p, skipA, skipB, info, call);
}

// Every pair touched this step came out of a scan that applied the layer matrix and the body rules
// then and there (Box2D itself drops a body's contacts when its type changes and never keeps one
// without a dynamic side), so nothing seen needs checking again.
bool AlwaysValid(const Pair&) { return true; }

}  // namespace

void DeliverContacts() {
    if (!ExistingWorld()) return;
    CollectTriggers();
    CollectCollisions();
    Tracker().Advance(StepCount(), AlwaysValid, Deliver);
}

void EndContactsOf(Collider2D* c) { Tracker().End(c, Deliver); }

void ResetContacts() { Tracker().Clear(); }

}  // namespace eng::physics2d_detail
