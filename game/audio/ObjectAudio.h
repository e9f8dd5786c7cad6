// Sounds of props: a loop started with the prop, one-shots on a clip's frame events or at random
// intervals of unpaused play, and a list of positional events that scene events start and stop.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace eng {
class SpriteAnimator;
class Transform;
struct SpriteClip;
}  // namespace eng

namespace zot {

class ObjectAudio : public eng::Component {
public:
    std::string LoopAudioFx;  // optional
    float volume = 1.0f;
    std::string oneShotAudioFx;
    std::string animationName;     // empty: any clip
    std::string animationTrigger;  // the frame event text that fires the one-shot
    bool refreshPlay = true;
    bool playRandom = false;
    float minRandomTime = 4.0f;
    float maxRandomTime = 10.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The animator's frame-event handler.
    void PlaySound(eng::SpriteAnimator* animator, const eng::SpriteClip* clip, int frame);

    const eng::AudioInstance& loopInstance() const { return loop_; }
    float randomTimeout() const { return timeout_; }

private:
    eng::Ref<eng::SpriteAnimator> animator_;
    eng::EventToken handler_ = 0;
    eng::AudioInstance loop_;
    float timeout_ = 4.0f;
    float timer_ = 0.0f;
    // A prop's sound never takes a draw from the play's stream: its timeouts come from its own,
    // seeded by its object's name so that props apart creak apart and a run repeats its creaks.
    eng::Rng rng_;
};

class GenericSFX : public eng::Component {
public:
    std::vector<std::string> events;
    std::vector<eng::Ref<eng::Transform>> eventPositions;  // parallel to events; empty: at the game camera

    void Start() override;
    // Starts event i; an instance already in its slot keeps playing.
    void PlayEvent(int idEvent);
    // Fades out and releases the instance in slot i, when it holds a live one.
    void StopEvent(int idEvent);
    const std::vector<eng::AudioInstance>& instances() const { return instances_; }

private:
    std::vector<eng::AudioInstance> instances_;
};

}  // namespace zot
