// Camera sea motion. The roll replaces the camera's Euler z each frame instead of adding to it, so a long
// voyage never leaves the horizon tilted.
#include "game/levels/setpieces/village/LVL01CameraSeaMovement.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace zot {

// Only the height is kept, as the middle line of the bobbing. The camera has to be assigned before
// this runs, or LateUpdate would bob around an older _backupY.
void LVL01CameraSeaMovement::OnEnable() {
    if (eng::Transform* cam = cameraTransform.Get()) _backupY = cam->position().y;
}

// Height returns to the stored value and roll to zero; x, z and the other two angles stay as they
// are now.
void LVL01CameraSeaMovement::OnDisable() {
    eng::Transform* cam = cameraTransform.Get();
    if (!cam) return;
    eng::Vec3 p = cam->position();
    p.y = _backupY;
    cam->SetPosition(p);
    eng::Vec3 e = cam->localEulerAngles();
    e.z = 0.0f;
    cam->SetLocalEulerAngles(e);
}

void LVL01CameraSeaMovement::LateUpdate() {
    eng::Transform* cam = cameraTransform.Get();
    if (!cam) return;
    const float dt = eng::Time::Delta();
    // The phases are not reset on enabling, so the wave goes on from where it stopped.
    _t += dt * speedFloating;
    eng::Vec3 p = cam->position();
    // Measured from the stored height, so offsets never add up. With the default speed 2 and
    // amplitude 1, the camera is 1 unit up after about 0.79 s and completes a wave in about 3.14
    // s.
    p.y = _backupY + std::sin(_t) * floatingAmplitude;
    cam->SetPosition(p);
    // A separate phase lets the roll run at its own pace, by default half that of the floating.
    _t2 += dt * speedRolling;
    eng::Vec3 e = cam->localEulerAngles();
    e.z = std::sin(_t2) * floatingRoll;
    cam->SetLocalEulerAngles(e);
}

namespace {

const auto kReg = eng::Register<LVL01CameraSeaMovement, eng::Component>("LVL01CameraSeaMovement")
                      .Field("cameraTransform", &LVL01CameraSeaMovement::cameraTransform)
                      .Field("speedFloating", &LVL01CameraSeaMovement::speedFloating)
                      .Field("floatingAmplitude", &LVL01CameraSeaMovement::floatingAmplitude)
                      .Field("speedRolling", &LVL01CameraSeaMovement::speedRolling)
                      .Field("floatingRoll", &LVL01CameraSeaMovement::floatingRoll)
                      .Field("_t", &LVL01CameraSeaMovement::_t)
                      .Field("_t2", &LVL01CameraSeaMovement::_t2)
                      .Field("_backupY", &LVL01CameraSeaMovement::_backupY);

}  // namespace

}  // namespace zot
