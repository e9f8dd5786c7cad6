// A hostile car of the chase: it keeps up with the heroes' car, rams it when within 10 units, waits for the
// heroes when it has got ahead of them, and otherwise drives in its lane like traffic. It is not given back
// to the traffic pool: it lives as long as its object.
#pragma once

#include "game/vehicles/chase/Chase_Car.h"

namespace zot {

class Chase_Enemy : public Chase_Car {
public:
    struct Pace {
        float tMaxSpeed, acceleration;
    };
    // The pace for a chase `phase`, with the enemy `distance` from the heroes' car and `ahead` units in
    // front of it along the street.
    static Pace PaceFor(int phase, float distance, float ahead);

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const eng::Collision& c) override;
};

}  // namespace zot
