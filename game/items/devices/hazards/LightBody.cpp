/*
 * Finds or adds the two components and overwrites their settings, whatever they were before.
 */
#include "game/items/devices/hazards/LightBody.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace zot {

LightBody SetUpLightBody(eng::Component* owner, float drag) {
    LightBody out;
    eng::GameObject* go = owner->gameObject();
    out.trigger = go->GetComponent<eng::BoxCollider>();
    if (!out.trigger) out.trigger = go->AddComponent<eng::BoxCollider>();
    out.trigger->SetTrigger(true);
    out.body = go->GetComponent<eng::RigidBody>();
    if (!out.body) out.body = go->AddComponent<eng::RigidBody>();
    out.body->SetMass(0.1f);
    // The drag is the caller's choice and the rest is fixed. With a mass of 0.1, an impulse of 1
    // changes the velocity by 10.
    out.body->SetDrag(drag);
    out.body->SetAngularDrag(0.01f);
    out.body->SetUseGravity(false);
    out.body->SetKinematic(false);
    return out;
}

}  // namespace zot
