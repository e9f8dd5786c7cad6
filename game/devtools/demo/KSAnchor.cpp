/*
 * Finds the anchor in the shared frame tracker by the current sprite's name, after importing the
 * collection's anchors that the lookup needs.
 */
#include "game/devtools/demo/KSAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/camera/CameraManager.h"
#include "game/characters/drawer/SpriteAnimatorFrameTracker.h"

namespace zot {

eng::Vec3 KSAnchorPosition(eng::SpriteAnimator* animator, std::string_view anchor, float xOffset, float yOffset,
                           float z) {
    if (!animator) return {};
    SpriteAnimatorFrameTracker* store = SpriteAnimatorFrameTracker::instance();
    std::string frame;
    if (auto* sprite = animator->GetComponent<eng::ToolkitSprite>()) {
        frame = sprite->CurrentSpriteName();
        // A demo actor is no character: nothing else brought its collection's anchors into the store.
        if (sprite->collection()) store->ImportAnchors(*sprite->collection());
    }
    const eng::Vec2 p = store->GetPoint(anchor, frame).point;
    constexpr float ppm = CameraManager::PIXELS_PER_METERS;
    // Pixel y grows downwards, hence the swapped order: with yOffset 50, an anchor at y 30 lies 20
    // pixels above the origin. The animator's rotation and scale are not applied.
    return animator->transform()->position() + eng::Vec3((p.x - xOffset) / ppm, (yOffset - p.y) / ppm, z);
}

}  // namespace zot
