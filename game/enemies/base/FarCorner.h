// The corner of the screen farthest from the heroes, where the charging enemies walk before they run back
// across the view at them.
#pragma once

#include "engine/core/math/Vector.h"

namespace zot {

class Character;
class InputState;

struct FarCorner {
    eng::Vec3 midPoint;  // between the two heroes when the corner was chosen
    eng::Vec3 corner;    // on the navigation mesh when there is mesh within 10 of the winner
};

// Between the two heroes; the one hero when only one is in the level; the origin without heroes.
eng::Vec3 HeroesMidPoint();

// Twelve candidates every 30 degrees on an ellipse around the heroes' midpoint, `acrossX` wide and `inDepth`
// deep, each pulled horizontally into the camera's view; the farthest wins, the first one on ties (a later
// candidate must be strictly farther).
FarCorner SelectFarCorner(float acrossX, float inDepth);

enum class CornerWalk { Lost, Charging, Walking };

// One frame of the walk to `corner` along the navigation mesh. Lost when the mesh has no whole path there
// (the caller picks another corner); Charging once the next path node is within `arriveDistance`: "Charge"
// is set and the attack begins; else Walking, with `pad` (when given) steering and looking along the path.
CornerWalk WalkToCornerAndCharge(Character* me, const eng::Vec3& corner, float arriveDistance, InputState* pad);

}  // namespace zot
