// The film director in his chair, without the flowchart AI: he goes through his poses, stands up and sits
// down again on cue, and shows or hides his megaphone on animation events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class SpriteAnimator;
struct SpriteClip;
}  // namespace eng

namespace zot {

class DirectorAI : public eng::Component {
public:
    eng::Ref<eng::SpriteAnimator> animator;
    eng::Ref<eng::GameObject> megafono;   // the megaphone, shown and hidden by frame events
    std::vector<std::string> animations;  // poses in order; entry 0 is the first
    eng::Vec3 standUpOffset{0, 0, 0};     // from seated to standing
    float _t = 0.0f;
    float _timeLoop = 3.0f;  // seconds a looping pose holds
    int _currentAnimation = 0;
    bool _stop = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void StopAI();
    void StartAI();

private:
    void NextPose();
    void hCompleted(eng::SpriteAnimator* a, const eng::SpriteClip* clip);
    void hFrameEvent(eng::SpriteAnimator* a, const eng::SpriteClip* clip, int frame);
    std::uint64_t completedToken_ = 0, frameToken_ = 0;
};

}  // namespace zot
