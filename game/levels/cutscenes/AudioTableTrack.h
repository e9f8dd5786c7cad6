// The dialogue audio track: a clip plays a dialogue event whose voice slot is filled from the clip's key,
// either a line of the loaded language banks or, for a key with a ".", a sound file of that name in the
// content's audio folder. The line starts when the clip starts playing and stops (or fades, or runs on)
// when it stops, which includes the game being paused.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/core/math/Vector.h"
#include "game/levels/cutscenes/CutsceneTrack.h"

namespace zot {

enum class STOP_MODE { AllowFadeout = 0, Immediate = 1, None = 2 };

namespace DialogueAudio {
// A key that names a file must name one inside the content folder; anything else is refused and logged,
// since keys come from data.
bool KeyAllowed(std::string_view key);
// Starts `eventName` with its voice taken from `key` and lets go of it (it ends by itself). An empty
// event, or a refused key, plays nothing; an unknown key or a missing file plays the event silently.
eng::AudioInstance Play(std::string_view eventName, const std::string& key, bool highPriority,
                        const eng::Vec3& position = {});
}  // namespace DialogueAudio

class AudioTablePlayableBehavior : public CutsceneClipBehaviour {
public:
    std::string eventName;
    std::string audioKey;
    STOP_MODE stopType = STOP_MODE::AllowFadeout;
    bool highPriority = false;
    bool isPlayheadInside = false;
    eng::AudioInstance dialogueInstance;

    void OnClipPlay(const eng::TimelineInput&) override { OnEnter(); }
    void OnClipPause(const eng::TimelineInput&) override { OnExit(); }
    void OnEnter();
    void PlayEvent();
    void OnExit();
};

class AudioTablePlayable : public CutsceneClipAsset<AudioTablePlayableBehavior> {
public:
    float eventLength = 0.0f;
    std::string eventName;
    std::string audioKey;
    STOP_MODE stopType = STOP_MODE::AllowFadeout;
    bool highPriority = false;

    void Read(const eng::JsonView& data) override;

protected:
    void Fill(AudioTablePlayableBehavior& b, eng::TimelineGraph&, eng::GameObject*) override;
};

// The clips act only on their play and pause notifications: nothing to mix.
class AudioTableTrackMixerBehaviour : public CutsceneMixer {};
class AudioTableTrack : public CutsceneTrack<AudioTableTrackMixerBehaviour> {};

}  // namespace zot
