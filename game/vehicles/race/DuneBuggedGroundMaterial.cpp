/*
 * A trigger area that limits the steering of buggies driving through it and rumbles the pad of a
 * human driver. It reacts only to the collider named ColliderBottom, so a buggy's other colliders
 * neither repeat nor undo the effect. Entering sets the steering limit, leaving restores it, and
 * staying inside feeds the rumble.
 */
#include "game/vehicles/race/DuneBuggedGroundMaterial.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/vehicles/race/CarController.h"
#include "game/vehicles/race/CarUserControl.h"

namespace zot {

// Expects the collider exactly two levels below the object that holds the CarController; at
// another depth no buggy is found and the trigger does nothing.
CarController* DuneBuggedGroundMaterial::BuggyOf(eng::Collider* c) {
    eng::Transform* t = c ? c->transform() : nullptr;
    eng::Transform* root = t && t->parent() ? t->parent()->parent() : nullptr;
    return root ? root->gameObject()->GetComponent<CarController>() : nullptr;
}

void DuneBuggedGroundMaterial::OnTriggerEnter(eng::Collider* other) {
    if (!other || other->gameObject()->name() != "ColliderBottom") return;
    if (CarController* car = BuggyOf(other)) car->m_MaximumSteerAngle = steerAngle;
}

void DuneBuggedGroundMaterial::OnTriggerExit(eng::Collider* other) {
    if (!other || other->gameObject()->name() != "ColliderBottom") return;
    // Matches the controller's default limit, so the two values must change together.
    if (CarController* car = BuggyOf(other)) car->m_MaximumSteerAngle = 45.0f;
}

void DuneBuggedGroundMaterial::OnTriggerStay(eng::Collider* other) {
    if (!other || other->gameObject()->name() != "ColliderBottom") return;
    Rumble(other, BuggyOf(other));
}

// Rumble is spaced by distance, not time, so a buggy standing still stops shaking. A
// computer-driven buggy is skipped because its CarUserControl is disabled.
void DuneBuggedGroundMaterial::Rumble(eng::Collider* other, CarController* car) {
    CarUserControl* human = car ? car->GetComponent<CarUserControl>() : nullptr;
    if (!human || !human->enabled()) return;
    const eng::Vec3 p = other->transform()->position();
    if ((p - lastPos).Length() <= vibrationDistance) return;
    human->VibrateGamepad(vibrationForce, vibrationForce, 0.25f);
    lastPos = p;
}

static const auto kReg = eng::Register<DuneBuggedGroundMaterial, eng::Component>("DuneBuggedGroundMaterial")
                             .Field("steerAngle", &DuneBuggedGroundMaterial::steerAngle)
                             .Field("drag", &DuneBuggedGroundMaterial::drag)
                             .Field("angularDrag", &DuneBuggedGroundMaterial::angularDrag)
                             .Field("vibrationDistance", &DuneBuggedGroundMaterial::vibrationDistance)
                             .Field("vibrationForce", &DuneBuggedGroundMaterial::vibrationForce);

}  // namespace zot
