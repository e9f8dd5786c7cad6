// A patch of rough track (a trigger volume): a buggy's steering lock is cut to 15 degrees while its
// bottom collider is inside, and a human's pad rumbles every few units it drives over it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace eng {
class Collider;
}

namespace zot {

class CarController;

class DuneBuggedGroundMaterial : public eng::Component {
public:
    float steerAngle = 15.0f;
    float drag = 0.0f, angularDrag = 0.0f;  // kept for the scenes that set them; nothing reads them
    float vibrationDistance = 2.5f;
    float vibrationForce = 0.5f;
    eng::Vec3 lastPos;  // where the last rumble began

    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;
    void OnTriggerStay(eng::Collider* other) override;

    // The buggy a collider belongs to: its grandparent's controller.
    static CarController* BuggyOf(eng::Collider* c);

protected:
    // A human's pad rumbles once the collider has gone `vibrationDistance` since the last rumble.
    void Rumble(eng::Collider* other, CarController* car);
};

}  // namespace zot
