// Where the touch controls are seen from and how a finger finds a button: a ray from the touch camera
// through the finger, pulled back so that buttons right in front of the camera are still hit.
#pragma once

#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector.h"

namespace eng {
class Camera;
class BoxCollider;
}  // namespace eng

namespace zot {

// The camera the touch controls are laid out for: the running minigame's own touch camera when it has one,
// else the main camera (none in a scene without one).
eng::Camera* TouchCamera();
// The ray through a screen point (pixels, origin bottom-left), its origin moved back 100 units and then
// by the control's own offset.
eng::Ray TouchRay(const eng::Vec2& screenPoint, const eng::Vec3& camRayOffset);
// Whether the ray meets the collider within the reach of the touch controls.
bool TouchHits(const eng::BoxCollider* collider, const eng::Ray& ray);

}  // namespace zot
