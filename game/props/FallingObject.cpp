// Rigid body adder and falling objects.
#include "game/props/FallingObject.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/core/ZotCONSTS.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

void AddRigidBody::Start() {
    // Null when the object already has a body, so the constraints of an existing body are left
    // alone.
    eng::RigidBody* body =
        gameObject()->GetComponent<eng::RigidBody>() ? nullptr : gameObject()->AddComponent<eng::RigidBody>();
    // The flags are added to those already set. Rotation about Z stays free, so the object can
    // still spin in the XY plane.
    if (body && freeze3Drotation)
        body->SetConstraints(body->constraints() | eng::FreezeRotationX | eng::FreezeRotationY);
}

// Unlike AddRigidBody, this also constrains a body that was there before.
void FallingObject::Initialize() {
    initialized_ = true;
    eng::RigidBody* body = GetComponent<eng::RigidBody>();
    if (!body) body = gameObject()->AddComponent<eng::RigidBody>();
    body->SetConstraints(body->constraints() | eng::FreezeRotationX | eng::FreezeRotationY);
    body_ = body;
    // Without a collider there would be no contact and OnCollisionEnter would not run. Any
    // existing collider is kept.
    if (!GetComponent<eng::Collider>()) gameObject()->AddComponent<eng::SphereCollider>();
}

// The setup happens once, but with `fallOnEnable` the push is given on every enable.
void FallingObject::OnEnable() {
    if (!initialized_) Initialize();
    if (fallOnEnable) Fall();
}

void FallingObject::Fall() {
    // Fall is registered by name and may be called before the first enable, so it does the setup
    // itself when needed.
    if (!initialized_) Initialize();
    eng::RigidBody* body = body_.Get();
    if (!body) return;
    // The mass comes first because an impulse changes velocity by force divided by mass: at 0.1, a
    // force of 1 adds 10 units per second.
    body->SetMass(0.1f);
    body->AddForce(fallForce, eng::ForceMode::Impulse);
}

void FallingObject::OnCollisionEnter(const eng::Collision& collision) {
    // Walls and props do not stop the fall; only the ground does. Once is enough: the object is going.
    if (landed_ || !collision.gameObject || collision.gameObject->layer() != ZotCONSTS::Get().LAYER_GROUND) return;
    // Set before the rest, so a further ground contact does not release the objects again.
    landed_ = true;
    // The level manager is found or made on access, like every level service.
    LevelManager* lm = LevelManager::instance();
    eng::Transform* holder = lm ? lm->transform() : nullptr;
    for (auto& r : ToActivateOnCollision) {
        eng::GameObject* go = r.Get();
        if (!go) continue;
        // Moved out from under this object first; a child would be switched off and destroyed with
        // it below. Without a level manager the holder is null.
        go->transform()->SetParent(holder, true);
        go->SetActive(true);
        // Each released object gets 4 seconds before it is removed.
        eng::Destroy(go, 4.0f);
    }
    // Switched off at once, so it disappears without depending on when the destruction takes
    // effect.
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}

static const auto kRegAddRigidBody = eng::Register<AddRigidBody, eng::Component>("AddRigidBody")
                                         .Field("freeze3Drotation", &AddRigidBody::freeze3Drotation);
static const auto kRegFallingObject = eng::Register<FallingObject, eng::Component>("FallingObject")
                                          .Field("fallOnEnable", &FallingObject::fallOnEnable)
                                          .Field("fallForce", &FallingObject::fallForce)
                                          .Field("ToActivateOnCollision", &FallingObject::ToActivateOnCollision)
                                          .Method("Fall", &FallingObject::Fall);

}  // namespace zot
