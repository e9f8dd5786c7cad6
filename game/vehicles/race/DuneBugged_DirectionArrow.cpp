/*
 * Turns the arrow each frame in one of two ways, chosen by isGui: copying the target's rotation or
 * pointing at its position. Without a target it keeps its last rotation.
 */
#include "game/vehicles/race/DuneBugged_DirectionArrow.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/vehicles/race/DuneBugged_Car.h"

namespace zot {

void DuneBugged_DirectionArrow::Update() {
    eng::GameObject* t = target.Get();
    if (!t) return;
    // The target's world rotation is written as a local one, so the arrow's parent adds its own
    // turn on top.
    if (isGui) transform()->SetLocalRotation(t->transform()->rotation());
    else transform()->LookAt(t->transform()->position());
}

static const auto kReg = eng::Register<DuneBugged_DirectionArrow, eng::Component>("DuneBugged_DirectionArrow")
                             .Field("myDuneBuggy", &DuneBugged_DirectionArrow::myDuneBuggy)
                             .Field("target", &DuneBugged_DirectionArrow::target)
                             .Field("isGui", &DuneBugged_DirectionArrow::isGui)
                             .Field("goalRotation", &DuneBugged_DirectionArrow::goalRotation);

}  // namespace zot
