// An animator with plain named clips (frames without pictures), for devices whose logic reads and sets
// the clip and the frame they show.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAnimator.h"

namespace test {

struct ClipSpec {
    std::string name;
    int frames = 10;
    eng::ClipWrapMode wrap = eng::ClipWrapMode::Once;
};

inline eng::SpriteAnimator* AnimatorWithClips(eng::GameObject* go, const std::vector<ClipSpec>& clips,
                                              float fps = 10.0f) {
    auto lib = std::make_shared<eng::AnimationLibrary>("test_clips");
    for (const ClipSpec& c : clips) {
        eng::SpriteClip clip;
        clip.name = c.name;
        clip.fps = fps;
        clip.wrapMode = c.wrap;
        clip.frames.resize(std::size_t(c.frames));
        lib->AddClip(std::move(clip));
    }
    auto* a = go->AddComponent<eng::SpriteAnimator>();
    a->SetLibrary(lib);
    return a;
}

}  // namespace test
