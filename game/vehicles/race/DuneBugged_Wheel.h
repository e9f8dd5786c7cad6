// A drawn wheel of a buggy: it takes its wheel collider's turn, and spins.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Wheel;
}

namespace zot {

class DuneBugged_Wheel : public eng::Component {
public:
    eng::Ref<eng::Transform> linkedWheel;
    eng::Ref<eng::Wheel> wheel;  // the collider of linkedWheel
    bool doSpeed = false, doRotation = false;

    void Start() override;
    void Update() override;
};

}  // namespace zot
