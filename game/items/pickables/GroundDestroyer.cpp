// An item is taken by its body's object, so a collider on a child of the item counts too.
#include "game/items/pickables/GroundDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {

void GroundDestroyer::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    eng::GameObject* go = other->attachedBody() ? other->attachedBody()->gameObject() : other->gameObject();
    if (auto* item = go->GetComponent<PickableItem>()) item->Destroy();
}

void GroundDestroyer::OnCollisionEnter(const eng::Collision& c) {
    if (auto* item = c.gameObject ? c.gameObject->GetComponent<PickableItem>() : nullptr) item->Destroy();
}

static const auto kRegGround = eng::Register<GroundDestroyer, eng::Component>("GroundDestroyer");

}  // namespace zot
