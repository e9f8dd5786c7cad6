// One leg of the wall-ball flight prediction, apart from the scene so that it can be checked against the
// physics world: the flight from a point at a velocity, stepped with gravity and linear drag at the fixed
// step until it crosses a face of the court's inner box.
#pragma once

#include <vector>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector.h"

namespace zot {

struct PelotaFlightLeg {
    // The faces in the order they are tested, the goal wall (high x) first.
    enum Face : int { GOAL = 0, LOW_X = 1, ROOF = 2, GROUND = 3, BACK = 4, FRONT = 5 };
    static constexpr int MAX_STEPS = 10000;
    int face = -1;       // the face crossed, none (-1) after MAX_STEPS steps
    eng::Vec3 point;     // where it strikes it
    eng::Vec3 normal;    // the face's normal, into the box
    eng::Vec3 velocity;  // at the last step
    int steps = 0;
    int lastVertex = -1;  // the last line vertex written
};

// `vertices`, when given, receives every `everyStep`-th step's point up to its size.
PelotaFlightLeg PredictPelotaLeg(eng::Vec3 p, eng::Vec3 v, float drag, const eng::Vec3& g, float dt,
                                 const eng::Bounds& A, int everyStep, std::vector<eng::Vec3>* vertices);

}  // namespace zot
