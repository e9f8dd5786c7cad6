// The level's ray probes: every query casts one ray against the ground (or jump) layers and keeps the hit.
// Ground means solid ground, so those rays pass through trigger colliders; jumpable elements are trigger
// volumes, so the jump ray meets them.
#include "game/levels/runtime/RayCastManager.h"

#include "engine/core/GameObject.h"
#include "game/camera/CameraManager.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/devices/InteractiveItem.h"

namespace zot {

bool RayCastManager::Cast(const eng::Vec3& origin, const eng::Vec3& direction, float length, std::uint32_t mask,
                          eng::QueryTriggers triggers) {
    auto hit = eng::Physics::Raycast(origin, direction, length, mask, triggers);
    hit_ = hit.has_value();
    hitInfo = hit ? *hit : eng::RaycastHit{};
    return hit_;
}

eng::Vec3 RayCastManager::GetGroundPointFromPosition(const eng::Vec3& position) {
    if (Cast(position, {0, -1, 0}, RAY_LENGTH, ZotCONSTS::Get().RAYCAST_GROUND)) return hitInfo.point;
    return position;
}

eng::Vec3 RayCastManager::GetRoofPointFromPosition(const eng::Vec3& position) {
    const eng::Vec3 from = position + eng::Vec3{0, RAY_START_OFFSET, 0};
    if (Cast(from, {0, 1, 0}, RAY_LENGTH, ZotCONSTS::Get().RAYCAST_GROUND)) return hitInfo.point;
    return position;
}

eng::Vec3 RayCastManager::GetGroundPointAheadFromPosition(const eng::Vec3& position, const eng::Vec2& direction) {
    const eng::Vec3 dir{direction.x, direction.y, 0.0f};
    const float length = dir.Length();
    // A zero direction would cast nowhere; treat it as a miss rather than asking physics about it.
    if (length <= 1e-5f) {
        hit_ = false;
        hitInfo = eng::RaycastHit{};
        return position;
    }
    if (Cast(position, dir * (1.0f / length), length, ZotCONSTS::Get().RAYCAST_GROUND)) return hitInfo.point;
    return position;
}

JumpableElement* RayCastManager::GetJumpableElement(const eng::Vec3& position, float screenDist) {
    const float length = screenDist * CameraManager::FIXED_PIXEL;
    if (length <= 0.0f) {
        hit_ = false;
        hitInfo = eng::RaycastHit{};
        return nullptr;
    }
    if (!Cast(position, {0, 1, 0}, length, ZotCONSTS::Get().RAYCAST_JUMP, eng::QueryTriggers::Collide)) return nullptr;
    eng::GameObject* go = hitInfo.gameObject();
    return go ? go->GetComponent<JumpableElement>() : nullptr;
}

eng::GameObject* RayCastManager::GetGroundObjectFromPosition(const eng::Vec3& position) {
    const eng::Vec3 from = position + eng::Vec3{0, RAY_START_OFFSET, 0};
    if (!Cast(from, {0, -1, 0}, RAY_LENGTH, ZotCONSTS::Get().RAYCAST_GROUND)) return nullptr;
    return hitInfo.gameObject();
}

}  // namespace zot
