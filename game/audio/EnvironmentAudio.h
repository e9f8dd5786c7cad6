// Ambient sound of a level: one loop by path, and the trigger volumes that switch it (path, volume and
// parameters) when a hero driven by a human player walks in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Collider;
}

namespace zot {

// One ambient loop by path; walking through a trigger with the path already playing does not restart it.
class EnvironmentAudio : public eng::Component {
public:
    std::string eventPath;
    float volume = 1.0f;
    float delay = 0.0f;
    bool syncPosition = false;

    void Play();
    void Play(const std::string& evtpath);
    void SetParameter(std::string_view key, float value);
    // Forgets the path, so the next Play(path) of any path plays.
    void Stop();
    const eng::AudioInstance& eventInstance() const { return eventInstance_; }

    void Start() override;
    void Update() override;

private:
    eng::AudioInstance eventInstance_;
    float lastVolume_ = 1.0f;
};

// Switches an EnvironmentAudio when a hero driven by a human player walks in.
class TriggerEnvironmentAudio : public eng::Component {
public:
    eng::Ref<EnvironmentAudio> environmentSfx;
    bool StopCurrentSoundOnEnter = false;
    std::string eventPath;
    float volume = 1.0f;
    std::vector<std::string> parameters;
    std::vector<float> values;  // parallel to parameters
    bool onEnter = true;
    bool onTriggerStay = false;
    bool played = false;

    // Only human players' heroes switch ambient sound.
    static bool IsPlayer(eng::Collider* c);

    void Start() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerStay(eng::Collider* other) override;

private:
    void Apply();
};

}  // namespace zot
