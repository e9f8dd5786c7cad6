// The two background loops of a level scene: one plain, and one whose "position" parameter follows the
// camera along the level.
#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace zot {

// A background loop started straight on the audio layer; never stopped by this component.
class LevelAudio : public eng::Component {
public:
    std::string background;

    const eng::AudioInstance& backgroundEvent() const { return backgroundEvent_; }
    float backgroundParam() const { return backgroundParam_; }

    void Start() override;

private:
    eng::AudioInstance backgroundEvent_;
    float backgroundParam_ = 0.0f;
};

// A background loop whose "position" runs 0 at minCameraXPos to 2 at maxCameraXPos (not clamped).
class CameraAudioBackground : public eng::Component {
public:
    std::string backgroundFx;
    float minCameraXPos = 0.0f;
    float maxCameraXPos = 100.0f;
    float position = 0.0f;  // the last value sent

    const eng::AudioInstance& eventInstance() const { return eventInstance_; }

    void Start() override;
    void Update() override;

private:
    eng::AudioInstance eventInstance_;
};

}  // namespace zot
