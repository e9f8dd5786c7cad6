// A level's music as scene components: the level music player (boss fights swap their own music in and
// back), and trigger volumes that start and stop music emitters and push parameter values into them.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Collider;
}

namespace zot {

class SoundEmitter;
class SoundEmitter_Music;

class LevelMusic : public eng::Component {
public:
    std::string musicReference;  // event path of the level music

    // The level's music player; none in a level without one.
    static LevelMusic* instance() { return instance_.Get(); }

    void Play();
    // Fades the current music out and starts the given one at the player's position, volume 0.5.
    void Play(const std::string& eventReference);
    void Stop();
    const eng::AudioInstance& eventInstance() const { return eventInstance_; }

    void Awake() override;
    void Start() override;
    static void ResetStatics();

private:
    static inline eng::Ref<LevelMusic> instance_;
    eng::AudioInstance eventInstance_;
};

// Starts and stops emitters (normally music emitters) as colliders pass through or as it is switched.
class MusicTrigger : public eng::Component {
public:
    eng::Ref<eng::Collider> trigger;
    std::vector<eng::Ref<SoundEmitter>> emittersToPlayOnEnter, emittersToPlayOnExit, emittersToPlayOnEnable,
        emittersToPlayOnDisable, emittersToStopOnEnter, emittersToStopOnExit, emittersToStopOnEnable,
        emittersToStopOnDisable;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Nothing happens while the game is paused.
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

private:
    void Run(const std::vector<eng::Ref<SoundEmitter>>& play, const std::vector<eng::Ref<SoundEmitter>>& stop,
             eng::Collider* other, bool stopFirst);
};

// One parameter value for a music emitter: starts the emitter when it is silent, then sets the value.
struct MusicParamSwitcher {
    eng::Ref<SoundEmitter_Music> emitter;
    std::string paramName;
    float paramValue = 0.0f;

    void Play();
};

// Pushes parameter values into music emitters; any collider counts and the pause plays no part.
class MusicParamTrigger : public eng::Component {
public:
    eng::Ref<eng::Collider> trigger;
    std::vector<MusicParamSwitcher> paramSwitchOnEnter, paramSwitchOnExit, paramSwitchOnEnable, paramSwitchOnDisable;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;
};

}  // namespace zot
