/*
 * Picks the camera for the touch controls, builds a finger's ray from it and tests that ray
 * against a button's box.
 */
#include "game/ui/touch/TouchRay.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/minigames/base/Minigame.h"

namespace zot {

eng::Camera* TouchCamera() {
    if (Minigame* running = Minigame::currentMinigame.Get())
        if (eng::Camera* own = running->MobileMGCamera.Get()) return own;
    return eng::Camera::main();
}

eng::Ray TouchRay(const eng::Vec2& screenPoint, const eng::Vec3& camRayOffset) {
    eng::Camera* cam = TouchCamera();
    // Without a camera the pixel position itself serves as the origin, looking along +z.
    if (!cam) return eng::Ray({screenPoint.x, screenPoint.y, -100.0f}, eng::Vec3::forward());
    eng::Ray r = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    r.origin = r.origin + eng::Vec3(0, 0, -100.0f) + camRayOffset;
    return r;
}

bool TouchHits(const eng::BoxCollider* collider, const eng::Ray& ray) {
    // A missing or disabled collider is a miss; the reach counts from the pulled-back origin.
    return collider && collider->enabled() && collider->Raycast(ray, 1000.0f).has_value();
}

}  // namespace zot
