/*
 * Plays a line of dialogue while the timeline's playhead is inside a clip. The clip asset reads
 * its settings from JSON and copies them into a behavior, whose OnEnter starts the line through
 * DialogueAudio and whose OnExit stops it as stopType says. isPlayheadInside pairs the two, so a
 * repeated enter starts no second line.
 */
#include "game/levels/cutscenes/AudioTableTrack.h"

#include "engine/core/ContentPath.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/audio/AudioManager.h"

namespace zot {

bool DialogueAudio::KeyAllowed(std::string_view key) {
    if (key.find('.') == std::string_view::npos) return true;  // a bank key: never a path
    // The key itself must be a relative path without a way up; only then is it joined to the folder.
    if (!eng::ContentPath::Resolve(key).empty() && !eng::ContentPath::Resolve("audio/" + std::string(key)).empty())
        return true;
    eng::Log::Error("Dialogue key refused, not a file of the audio folder: " + std::string(key));
    return false;
}

eng::AudioInstance DialogueAudio::Play(std::string_view eventName, const std::string& key, bool highPriority,
                                       const eng::Vec3& position) {
    if (eventName.empty() || !KeyAllowed(key)) return {};
    eng::EventDescription description = AudioManager::GetEvent(eventName);
    if (!description.IsValid()) return {};
    eng::AudioInstance line = description.CreateInstance();
    if (highPriority) line.SetPriority(0);
    // The key is attached before Start so that the line has its sound to play. Release follows at
    // once although the handle is still returned, which is why OnExit asks IsValid before stopping
    // it.
    line.SetUserData(key);
    line.SetProgrammerSound(key);
    if (position.SqrLength() > 0.0f) line.Set3DAttributes(position);
    line.Start();
    line.Release();
    return line;
}

void AudioTablePlayable::Read(const eng::JsonView& data) {
    eventLength = data.Float("eventLength", 0.0f);
    eventName = data.String("eventName");
    audioKey = data.String("audioKey");
    const int stop = data.Int("stopType", 0);
    // 1 stops at once and 2 lets the line play on; a missing value or any other number, such as 7,
    // fades out.
    stopType = stop == 1 ? STOP_MODE::Immediate : stop == 2 ? STOP_MODE::None : STOP_MODE::AllowFadeout;
    highPriority = data.Bool("highPriority", false);
}

void AudioTablePlayable::Fill(AudioTablePlayableBehavior& b, eng::TimelineGraph&, eng::GameObject*) {
    b.eventName = eventName;
    b.audioKey = audioKey;
    b.stopType = stopType;
    b.highPriority = highPriority;
}

void AudioTablePlayableBehavior::OnEnter() {
    if (isPlayheadInside) return;
    PlayEvent();
    isPlayheadInside = true;
}

void AudioTablePlayableBehavior::PlayEvent() {
    if (eventName.empty()) return;
    dialogueInstance = DialogueAudio::Play(eventName, audioKey, highPriority);
}

void AudioTablePlayableBehavior::OnExit() {
    if (!isPlayheadInside) return;
    if (dialogueInstance.IsValid() && stopType != STOP_MODE::None)
        dialogueInstance.Stop(stopType == STOP_MODE::Immediate ? eng::AudioStopMode::Immediate
                                                               : eng::AudioStopMode::AllowFadeout);
    // The handle is dropped in every case, so a line left playing under None can no longer be
    // stopped from here.
    dialogueInstance = {};
    isPlayheadInside = false;
}

static const auto kRegTrack = eng::Register<AudioTableTrack, eng::TimelineTrack>("AudioTableTrack");
static const auto kRegClip = eng::Register<AudioTablePlayable, eng::TimelineClipAsset>("AudioTablePlayable");

}  // namespace zot
