// A prop the heroes hide behind in a stealth section: the laser cones see through it only while it moves,
// measured against the position it had at its last check.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace zot {

class Movable : public eng::Component {
public:
    bool startUpdating = false;    // the remembered position may follow the prop every frame
    float movingThreshold = 0.0f;  // units between two checks that count as moving
    eng::Vec3 _lastPos;
    bool _updateSync = false;  // the remembered position follows the prop every frame
    bool hidden = false;       // the cone draws its ray through the prop at full length

    // Whether it moved past the threshold since the last check; the check resets the remembered position.
    bool IsMoving();
    void UpdatePos(bool updateSync);

    void Awake() override;
    void Update() override;
};

}  // namespace zot
