// Sprite-animation players for scene decorations: random clips, a random start delay, clips switched by
// the heroes' distance and a clip started by a character entering a trigger.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class SpriteAnimator;
struct SpriteClip;
}  // namespace eng

namespace zot {

class Character;

// Plays one clip picked at random on every listed animator, again whenever the first one stops and,
// with timers, every random while.
class RandomAnimationsPlayer : public eng::Component {
public:
    std::vector<eng::Ref<eng::SpriteAnimator>> animators;
    std::vector<std::string> animationsNames;
    bool useTimers = false;
    eng::Vec2 timersRange{0, 0};  // seconds
    float overrideFPS = -1.0f;    // above 0: the rate every clip plays at

    void Start() override;
    void Update() override;
    void PlayRandom();

private:
    static eng::Routine TimerLoop(eng::Ref<RandomAnimationsPlayer> self);
};

// Holds an animator's automatic play back and starts its default clip after a random delay, so that
// copies of one decoration do not move in step.
class RandomDelayAnimator : public eng::Component {
public:
    eng::Ref<eng::SpriteAnimator> animator;  // its own when not set
    eng::Vec2 DelayMinMax{0, 0};             // seconds

    void Start() override;
    void PlayAnimation();

private:
    static eng::Routine Delayed(eng::Ref<RandomDelayAnimator> self, float seconds);
};

// One clip while a hero (or a listed character) is near, another while everyone is far; each plays once
// per change of side, and a side whose clip completed last waits for the running clip to complete.
class AnimateOnDistance : public eng::Component {
public:
    std::string animNear;
    std::string animFar;
    float switchDistance = 5.0f;
    std::vector<eng::Ref<Character>> extraCharacters;
    std::string soundOn;        // fired with the near clip
    std::string soundOff;       // fired with the far clip
    std::string lastAnimation;  // the clip that completed last

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The animator's completion handler.
    void OnAnimationCompleted(eng::SpriteAnimator* animator, const eng::SpriteClip* clip);
    bool IsNear() const;
    eng::SpriteAnimator* animator() const { return animator_.Get(); }

private:
    eng::Ref<eng::SpriteAnimator> animator_;
    eng::EventToken completedToken_ = 0;
};

// Plays a clip when a character walks into the trigger on this object.
class PlayAnimationOnTrigger : public eng::Component {
public:
    eng::Ref<eng::SpriteAnimator> animator;  // its own when not set
    std::string animName;

    void Start() override;
    void OnTriggerEnter(eng::Collider* other) override;
};

}  // namespace zot
