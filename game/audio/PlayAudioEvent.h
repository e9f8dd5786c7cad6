// A one-shot sound a scene starts after a delay, optionally following its object.
#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace zot {

// Plays one event after a delay; Stop silences the game's current music (not this sound).
class PlayAudioEvent : public eng::Component {
public:
    std::string eventRef;
    float volume = 1.0f;
    float delay = 0.0f;
    bool syncPosition = false;

    void Play();
    void Stop();
    const eng::AudioInstance& eventInstance() const { return eventInstance_; }

    void Start() override;
    void Update() override;

private:
    eng::AudioInstance eventInstance_;
};

}  // namespace zot
