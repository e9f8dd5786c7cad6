/*
 * Works out the pose each frame from the clock and the position saved in Start, so no error adds
 * up.
 */
#include "game/props/scenery/LVL_ISLE_Ship.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quat.h"

namespace zot {

void LVL_ISLE_Ship::Start() { _op = transform()->position(); }

void LVL_ISLE_Ship::Update() {
    const float t = float(eng::Time::Now());
    transform()->SetRotation(eng::Quat::Euler(0.0f, 0.0f, std::cos(t) * 0.12f));
    // All three axes shift together by at most 0.1; the offset of 2 keeps this out of step with
    // the roll.
    transform()->SetPosition(_op + eng::Vec3{1, 1, 1} * (-0.1f * std::sin(t + 2.0f)));
}

namespace {
const auto kShip = eng::Register<LVL_ISLE_Ship, eng::Component>("LVL_ISLE_Ship");
}

}  // namespace zot
