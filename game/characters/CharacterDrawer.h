// Draws a character from named sprite clips. Only what the base state calls is here so far: the clip
// mapping, playing by animation id and the name of the sprite shown now.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "game/characters/CharacterComponent.h"

namespace zot {

class CharacterDrawer : public CharacterComponent {
public:
    using AnimationId = std::int32_t;

    void SetAnimationClipName(AnimationId anim, const std::string& clipName, bool replace);
    void PlayAnimation(AnimationId anim, float fps, float startTime);
    std::string GetCurrentSpriteName() const { return currentClip_; }

    const std::string& currentClip() const { return currentClip_; }
    float currentFps() const { return currentFps_; }

private:
    std::unordered_map<AnimationId, std::string> clips_;
    std::string currentClip_;
    float currentFps_ = 0.0f;
};

}  // namespace zot
