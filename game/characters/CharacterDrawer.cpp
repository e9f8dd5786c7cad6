/*
 * Keeps a table from animation id to clip name and copies the chosen entry, with its speed, into
 * the fields the getters read.
 */
#include "game/characters/CharacterDrawer.h"

#include "engine/core/Registry.h"

namespace zot {

void CharacterDrawer::SetAnimationClipName(AnimationId anim, const std::string& clipName, bool replace) {
    auto it = clips_.find(anim);
    if (it == clips_.end() || replace) clips_[anim] = clipName;
}

void CharacterDrawer::PlayAnimation(AnimationId anim, float fps, float) {
    auto it = clips_.find(anim);
    // An id without a clip leaves the current one showing.
    if (it == clips_.end()) return;
    currentClip_ = it->second;
    currentFps_ = fps;
}

static const auto kReg = eng::Register<CharacterDrawer, CharacterComponent>("CharacterDrawer");

}  // namespace zot
