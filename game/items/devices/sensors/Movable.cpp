/*
 * Remembers where a prop was and tells whether it has moved further than a threshold since then.
 * SensorCone asks IsMoving when a ray meets the prop and then calls UpdatePos, which also sets
 * whether Update keeps refreshing the remembered position.
 */
#include "game/items/devices/sensors/Movable.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace zot {

void Movable::Awake() {
    gameObject()->SetTag("Movable");
    _lastPos = transform()->position();
    UpdatePos(true);
    // Has to follow UpdatePos(true), which has just switched the following off.
    if (startUpdating) _updateSync = true;
}

void Movable::Update() {
    if (_updateSync) _lastPos = transform()->position();
}

bool Movable::IsMoving() {
    const eng::Vec3 p = transform()->position();
    const float d = (p - _lastPos).Length();
    // Each check starts from the last one, so slow steps never add up: with a threshold of 0.2,
    // two steps of 0.15 both count as standing still.
    const bool moving = d > movingThreshold;
    if (moving) eng::Log::Info("*-------------------------------**-*-*-*   " + std::to_string(d));
    _lastPos = p;
    return moving;
}

void Movable::UpdatePos(bool updateSync) {
    _lastPos = transform()->position();
    // The flag is inverted: true stops the per-frame following, false starts it. Without
    // startUpdating it is left alone.
    if (startUpdating) _updateSync = !updateSync;
}

static const auto kReg = eng::Register<Movable, eng::Component>("Movable")
                             .Field("startUpdating", &Movable::startUpdating)
                             .Field("movingThreshold", &Movable::movingThreshold)
                             .Field("hidden", &Movable::hidden)
                             .Method("UpdatePos", &Movable::UpdatePos);

}  // namespace zot
