/*
 * Turns a drawn wheel each frame to match its linked wheel, with an optional quarter turn on top.
 */
#include "game/vehicles/race/DuneBugged_Wheel.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Wheel.h"

namespace zot {

void DuneBugged_Wheel::Start() {
    if (eng::Transform* t = linkedWheel.Get())
        wheel = eng::Ref<eng::Wheel>(t->gameObject()->GetComponent<eng::Wheel>());
}

void DuneBugged_Wheel::Update() {
    eng::Transform* linked = linkedWheel.Get();
    if (doRotation && linked) transform()->SetRotation(linked->rotation());
    // Must follow the copy above, which would overwrite it. With doRotation and a link the offset
    // stays at 90 degrees; otherwise it adds up each frame.
    if (doSpeed) transform()->Rotate({0, 0, 90});
}

static const auto kReg = eng::Register<DuneBugged_Wheel, eng::Component>("DuneBugged_Wheel")
                             .Field("linkedWheel", &DuneBugged_Wheel::linkedWheel)
                             .Field("doSpeed", &DuneBugged_Wheel::doSpeed)
                             .Field("doRotation", &DuneBugged_Wheel::doRotation);

}  // namespace zot
