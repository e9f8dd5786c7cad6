// The default drawer's clip events and frame anchors. The artwork times the gameplay: the main animator
// reports the event text of each frame it shows, and states and attacks consume it in their next update.
// Anchors are pixels of the frame picture (origin of the character at pixel (128, 200), 20 pixels a unit)
// turned into world points around the drawer or the character.
#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/SpriteAnimator.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"

namespace zot {

void CharacterDrawer_DEFAULT::hAnimationEvent(eng::SpriteAnimator*, const eng::SpriteClip* clip, int frameNo) {
    if (!clip || frameNo < 0 || frameNo >= clip->frameCount()) return;
    const std::string& text = clip->frames[std::size_t(frameNo)].eventText;
    if (std::find(_events.begin(), _events.end(), text) != _events.end()) return;
    _events.push_back(text);
}

bool CharacterDrawer_DEFAULT::HasEvent(std::string_view eventName) {
    auto it = std::find(_events.begin(), _events.end(), eventName);
    if (it == _events.end()) return false;
    // The first caller takes it; the next report of the text brings it back.
    _events.erase(it);
    return true;
}

eng::Vec3 CharacterDrawer_DEFAULT::AnchorOffset(const SpriteAnimationFramePoint& p) const {
    const float ppm = CameraManager::PIXELS_PER_METERS;
    float x = (p.point.x - 128.0f) / ppm;
    if (_flipped()) x = -x;
    return {x, (200.0f - p.point.y) / ppm, 0.0f};
}

std::optional<SpriteAnimationFramePoint> CharacterDrawer_DEFAULT::GetHandPosition(int handID,
                                                                                  eng::Vec3& worldPosition) {
    const std::string name = GetCurrentSpriteName();
    if (name.empty()) {
        worldPosition = {};
        return std::nullopt;
    }
    const char* library = handID == 0 ? "Hand0" : handID == 2 ? "Foot1" : "Hand1";
    SpriteAnimationFramePoint p = SpriteAnimatorFrameTracker::instance()->GetPoint(library, name);
    const eng::Vec3 offset = AnchorOffset(p);
    // The hand follows the drawer object, which jumps and carries move away from the character's root.
    worldPosition = character() ? transform()->position() + offset : offset;
    return p;
}

std::optional<SpriteAnimationFramePoint> CharacterDrawer_DEFAULT::GetPointOfCurrentFrame(std::string_view libID,
                                                                                         eng::Vec3& worldPosition) {
    const std::string name = GetCurrentSpriteName();
    if (name.empty()) {
        worldPosition = {};
        return std::nullopt;
    }
    SpriteAnimationFramePoint p = SpriteAnimatorFrameTracker::instance()->GetPoint(libID, name);
    const eng::Vec3 offset = AnchorOffset(p);
    Character* c = character();
    worldPosition = c ? c->GetPosition() + offset : offset;
    return p;
}

eng::Vec3 CharacterDrawer_DEFAULT::GetMidPoint() {
    Character* c = character();
    const eng::Vec3 origin = c ? c->GetPosition() : transform()->position();
    const std::string name = GetCurrentSpriteName();
    if (!name.empty()) {
        SpriteAnimationFramePoint p = SpriteAnimatorFrameTracker::instance()->GetPoint(midPointLibraryID, name);
        // Only here is the zero point read as "no anchor authored".
        if (p.point.x != 0.0f || p.point.y != 0.0f) return origin + AnchorOffset(p);
    }
    return origin;
}

}  // namespace zot
