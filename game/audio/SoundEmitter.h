// The sound emitters that level scenes carry as components: one configured event with its parameters;
// the environment variant that plays always, while enabled or while an "AudioTrigger" collider is
// inside; the music variant that never plays twice and holds through the pause menu; and the trigger
// volumes that start and stop lists of emitters.
//
// An event reference in a scene is its path ("event:/…"); it is resolved against the loaded banks when
// the emitter first plays, so missing content simply stays silent.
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

class SoundEmitter : public eng::Component {
public:
    // One parameter handed to every play; the id is resolved from the name by Setup.
    struct Param {
        std::string name;
        float value = 0.0f;
        eng::AudioParameterId id;
    };

    std::string eventRef;  // scene setting: the event path; empty plays nothing
    std::vector<Param> parameters;
    bool overrideAttenuation = false;
    float overrideAttenuationMin = 0.0f;
    float overrideAttenuationMax = 20.0f;

    // Resolves the description and the parameter ids; quietly leaves both invalid for missing events.
    void Setup();

    virtual void OnStart() {}
    virtual void Play();
    virtual void Stop(bool fadeout);
    virtual void OnTriggerBegin(eng::Collider* other) { (void)other; }
    virtual void OnTriggerEnd(eng::Collider* other) { (void)other; }

    void SetPause(bool paused);
    void SetVolume(float volume);  // write-only in content: acts on a live instance only
    // Playing or fading out; starting, sustaining and stopped do not count.
    bool IsPlaying() const;
    Param* GetParameter(std::string_view paramName);
    // Kept for the next play when the emitter has such an entry, and set on the live instance in any case.
    void SetParameter(std::string_view paramName, float value);

    const eng::AudioInstance& eventInstance() const { return eventInstance_; }
    const eng::EventDescription& eventDescription() const { return eventDescription_; }

    void Start() override { OnStart(); }
    void OnApplicationQuit() override { isQuitting_ = true; }
    void OnDestroy() override;

protected:
    eng::EventDescription eventDescription_;
    eng::AudioInstance eventInstance_;
    bool isQuitting_ = false;
};

class SoundEmitter_Environment : public SoundEmitter {
public:
    enum class TYPE { ON_TRIGGER = 0, ALWAYS = 1, TOGGLE = 2 };
    TYPE type = TYPE::ON_TRIGGER;
    static inline bool TRIGGERS_ENABLED = true;

    static bool CheckCollider(eng::Collider* other);

    void OnStart() override;
    void OnTriggerBegin(eng::Collider* other) override;
    void OnTriggerEnd(eng::Collider* other) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

class SoundEmitter_Music : public SoundEmitter {
public:
    // Scene setting kept from the content: a play is also refused while the count is above zero. Every
    // play that goes ahead counts up, every stop that is not refused counts down, so it refuses nothing
    // the playing flag does not already refuse.
    bool playOnce = false;

    static bool CheckCollider(eng::Collider* other);

    void OnStart() override {}
    void Play() override;
    // Refused while playing and the game is paused: the music carries on under the pause menu.
    void Stop(bool fadeout) override;
    void OnTriggerBegin(eng::Collider* other) override;
    void OnTriggerEnd(eng::Collider* other) override;
    void OnDestroy() override;

    bool playing() const { return playing_; }

private:
    bool playing_ = false;
    float playCount_ = 0.0f;
};

// Starts its emitters when something enters, ends them when it leaves and then starts the exit list;
// the emitters decide whether the collider counts.
class SoundTrigger : public eng::Component {
public:
    eng::Ref<eng::Collider> trigger;
    std::vector<eng::Ref<SoundEmitter>> emitters;
    std::vector<eng::Ref<SoundEmitter>> emittersToPlayOnExit;

    void Start() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;
};

}  // namespace zot
