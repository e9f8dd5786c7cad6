// The view conventions the two world cameras share: where the camera sits under its handler, its view
// matrix, its snap, and the camera values the shaders scroll with.
#pragma once

#include "engine/core/math/Vector.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

namespace zot::cameraview {

// The camera's world x and y in pixels-per-unit steps, published to the shaders as "_CameraSSP".
eng::Vec4 PublishSSP(eng::Transform* t);
// On the diagonal under the handler, at the distance the camera has now: (0, -z, z).
void PlaceOnDiagonal(eng::Transform* t);
// Snapped down to the 1/10 grid.
eng::Vec3 SnapToTenth(const eng::Vec3& p);
// The usual view matrix: world to the camera's local space with z flipped, as the projections expect.
void ApplyView(eng::Camera* cam, eng::Transform* t);

}  // namespace zot::cameraview
