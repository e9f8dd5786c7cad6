// Lying items grow while the view is wide, so that they stay readable from afar.
#pragma once

#include "game/camera/CameraManager.h"

namespace eng {
class Transform;
}

namespace zot {

// Sets `drawer`'s local scale for a zoom: `wide` when the view's half-height is above 10 (the game
// camera's own when no zoom is given), else 1; over `duration` seconds, completing a scale tween still
// running.
void ScaleForZoom(eng::Transform* drawer, const CameraManager::ZoomState* zoom, float duration, float wide);

}  // namespace zot
