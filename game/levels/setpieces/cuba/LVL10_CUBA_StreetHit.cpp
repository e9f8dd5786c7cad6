/*
 * Works out which object a hazard ran into and which way to push it, then passes that push on to
 * props and loose items.
 */
#include "game/levels/setpieces/cuba/LVL10_CUBA_StreetHit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GameElements.h"

namespace zot {

LVL10_CUBA_StreetHit::LVL10_CUBA_StreetHit(eng::Collider* other, float fromX) {
    touched = other->gameObject();
    if (eng::RigidBody* body = other->attachedBody()) touched = body->gameObject();
    // A collider exactly at `fromX` goes left too.
    if (other->transform()->position().x <= fromX) push = {-1, 0, 0};
}

// The early return keeps an object that has both components from being dropped as well as damaged.
void LVL10_CUBA_StreetHit::KnockAsideItem(float damage) const {
    if (auto* damageable = touched->GetComponent<IDamageableItem>()) {
        damageable->ApplyDamage(damage, push, nullptr);
        return;
    }
    if (auto* pickable = touched->GetComponent<IPickableItem>()) pickable->Drop({push.x * 333.0f, 1.0f, 111.0f});
}

}  // namespace zot
