/*
 * Picks one of two uniform sizes for an object from how wide the view is, and applies it at once
 * or through a tween.
 */
#include "game/items/base/ZoomScale.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace zot {

void ScaleForZoom(eng::Transform* drawer, const CameraManager::ZoomState* zoom, float duration, float wide) {
    if (!drawer) return;
    // With neither a zoom nor a camera the size stays 0, so the target is 1.
    float size = 0.0f;
    if (zoom) {
        size = zoom->orthoSize;
    } else if (CameraManager* cm = CameraManager::existing()) {
        if (eng::Camera* cam = cm->gameCamera.Get()) size = cam->orthographicSize();
    }
    const float target = size > 10.0f ? wide : 1.0f;
    if (duration <= 0.0f) {
        drawer->SetLocalScale({target, target, target});
        return;
    }
    eng::Tweens::KillFor(drawer, true);
    eng::Tweens::Scale(drawer, target, duration);
}

}  // namespace zot
