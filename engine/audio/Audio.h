// The game's only way to sound: events and snapshots by path, their instances, global parameters,
// buses, VCAs, banks, the listener and dialogue lines. Everything runs on the main thread; the frame
// loop calls Audio::Update once per frame in the audio pass, which follows attached positions, mixes,
// delivers marker and stop notifications in order and frees released instances that have stopped.
// Unknown paths never break the game: they play nothing and their instances still answer.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/math/Vector.h"

namespace eng {

class AudioInstance;
namespace audio_detail {
struct System;
}

enum class AudioStopMode { AllowFadeout, Immediate };

enum class AudioPlaybackState { Playing, Sustaining, Stopped, Starting, Stopping };

enum class AudioSampleState { Unloaded, Loading, Loaded, Error };

// A parameter of one event, resolved once so hot paths skip the name lookup.
struct AudioParameterId {
    int index = -1;
    bool IsValid() const { return index >= 0; }
};

// Where a followed instance is, asked every audio pass. Returns false once the thing it follows is
// gone; the instance then stays where it was last heard.
using AudioPositionProvider = std::function<bool(Vec3& position, Vec3& velocity)>;

// An event or snapshot as the table describes it. Invalid for paths the loaded banks do not have;
// CreateInstance on an invalid description still gives an instance that answers (and stays silent).
class EventDescription {
public:
    EventDescription() = default;

    bool IsValid() const;
    const std::string& path() const { return path_; }
    bool is3D() const;
    bool isSnapshot() const;
    bool isOneShot() const;  // not looping
    int length() const;      // ms; 0 when unknown
    float minDistance() const;
    float maxDistance() const;
    bool HasParameter(std::string_view name) const;
    AudioParameterId GetParameterId(std::string_view name) const;
    AudioInstance CreateInstance() const;

private:
    friend class Audio;
    friend class AudioInstance;
    std::string path_;
    std::uint32_t epoch_ = 0;
};

// A handle to one playing (or ready) event or snapshot. Copyable; every call on a dead handle is a
// no-op with the neutral result.
class AudioInstance {
public:
    AudioInstance() = default;

    bool IsValid() const;
    EventDescription GetDescription() const;
    const std::string& path() const;

    void Start();
    void Stop(AudioStopMode mode);
    // Destroyed once stopped (naturally or by Stop); until then it stays valid and controllable.
    void Release();

    void SetPaused(bool paused);
    bool GetPaused() const;
    void SetVolume(float volume);
    float GetVolume() const;
    void SetPitch(float pitch);
    float GetPitch() const;
    AudioPlaybackState GetPlaybackState() const;

    // Unknown names are ignored on a known event; values are clamped to the parameter's range. An
    // instance of an unknown path stores whatever it is given.
    void SetParameter(std::string_view name, float value);
    void SetParameter(AudioParameterId id, float value);
    float GetParameter(std::string_view name) const;

    void Set3DAttributes(Vec3 position, Vec3 velocity = {}, Vec3 forward = Vec3::forward(), Vec3 up = Vec3::up());
    Vec3 Get3DPosition() const;
    void AttachTo(AudioPositionProvider provider);
    void Detach();
    void SetMinMaxDistance(float minDistance, float maxDistance);

    void SetUserData(std::any data);
    const std::any& GetUserData() const;
    // 0 is the most important; when every voice is busy the least important one is stolen.
    void SetPriority(int priority);

    // Runs in the audio pass, once per marker passed, in timeline order.
    void SetMarkerCallback(std::function<void(const std::string& marker)> handler);
    // The same with where the marker stands on the timeline, in seconds: a frame that came late, or passed
    // several markers at once, still tells each one when it sounded.
    void SetTimedMarkerCallback(std::function<void(const std::string& marker, double seconds)> handler);
    // Runs in the audio pass after the instance stopped (naturally, by Stop, stolen or unloaded).
    void OnStopped(std::function<void()> handler);

    // The sound of the programmer slot, resolved when the instance starts: a key with "." is a file
    // name in the content's audio folder, anything else a dialogue table key of the loaded banks.
    void SetProgrammerSound(std::string key);

    int GetTimelinePosition() const;  // ms
    // Where on its timeline the listener is now, in seconds: the mixed position less what the sound card
    // still holds queued. It moves only as the output plays: a sound card (or SDL's dummy driver) plays
    // in real time whatever the frames claim, the null and recording outputs by the frame times given to
    // Update. Paused, it stands; before the first mix it is 0.
    double GetSongPosition() const;
    void SetTimelinePosition(int ms);
    int length() const;  // ms

    // Unique for the whole run: a key for maps of instances.
    std::uint64_t id() const { return (static_cast<std::uint64_t>(generation_) << 32) | slot_; }

    bool operator==(const AudioInstance& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    bool operator!=(const AudioInstance& o) const { return !(*this == o); }

private:
    friend class Audio;
    friend class EventDescription;
    friend struct audio_detail::System;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0 never names a live instance
};

class AudioBus {
public:
    AudioBus() = default;
    bool IsValid() const;
    const std::string& path() const;
    void SetVolume(float volume);
    float GetVolume() const;
    void SetMute(bool mute);
    bool GetMute() const;
    // Pausing a bus holds every instance routed under it where it is.
    void SetPaused(bool paused);
    bool GetPaused() const;
    void StopAllEvents(AudioStopMode mode);

private:
    friend class Audio;
    int index_ = -1;
    std::uint32_t epoch_ = 0;
};

class AudioVca {
public:
    AudioVca() = default;
    bool IsValid() const;
    const std::string& path() const;
    void SetVolume(float volume);  // linear, clamped to 0..10
    float GetVolume() const;
    void SetMute(bool mute);
    bool GetMute() const;
    void SetPaused(bool paused);  // holds every instance on the VCA's buses
    bool GetPaused() const;

private:
    friend class Audio;
    int index_ = -1;
    std::uint32_t epoch_ = 0;
};

struct AudioSettings {
    AudioOutputKind output = AudioOutputKind::Device;
    int sampleRate = 48000;
    int maxVoices = 64;
    // Empty: the engine's content folder (ContentPath::Root) at Init.
    std::string contentDir;
    // Loaded by Init when their files exist.
    std::vector<std::string> startupBanks = {"Master"};
    std::uint32_t seed = 12345;  // random choice between sounds
};

struct AudioBankInfo {
    std::string name;
    std::string path;
};

struct AudioTableLine {
    std::string file;
    int subSound = 0;
};

// What the recording output saw of one voice in the latest mix: the gains it was mixed with after
// every factor (event, instance, parameters, buses, VCAs, snapshots, distance and pan).
struct AudioVoiceGain {
    AudioInstance instance;
    std::string path;
    float left = 0.0f;
    float right = 0.0f;
    float pitch = 1.0f;
    float lowpassHz = 0.0f;  // 0: unfiltered
};

class Audio {
public:
    // Init again re-opens with the new settings; every handle from before reads as invalid.
    static bool Init(const AudioSettings& settings = {});
    static void Shutdown();
    static bool IsInitialized();
    static const std::string& contentDir();
    static AudioOutputKind outputKind();

    // The audio pass of the frame (unscaled time: pause menus still hear their sounds).
    static void Update(float unscaledDt);

    // Banks: content/audio/banks/NAME.json.
    static bool LoadBank(std::string_view name, bool withSampleData = true);
    // The same from text, for tools and tests.
    static bool LoadBankFromText(std::string_view name, std::string_view jsonText, bool withSampleData = true);
    static void UnloadBank(std::string_view name);
    static bool IsBankLoaded(std::string_view name);
    // Sample data decodes on a loading thread; the state turns Loaded in a later audio pass. A sound
    // needed before then is waited for.
    static void LoadSampleData(std::string_view bank);
    static void WaitForSampleData();
    static AudioSampleState GetSampleLoadingState(std::string_view bank);
    static bool AllSampleDataLoaded();
    static void LoadedBanks(std::vector<AudioBankInfo>& out);

    // "event:/…", "snapshot:/…" or an id "{…}". Unknown: invalid description, one log line per path.
    static EventDescription GetEvent(std::string_view pathOrId);
    // Silent lookup, for content checks.
    static bool HasEvent(std::string_view path);
    static AudioInstance CreateInstance(std::string_view path);
    // Create, place, start, release. An empty path plays nothing.
    static void PlayOneShot(std::string_view path, Vec3 position = {});
    static void PlayOneShot(std::string_view path, AudioPositionProvider follow);

    static void SetGlobalParameter(std::string_view name, float value);
    static float GetGlobalParameter(std::string_view name);

    static AudioBus GetBus(std::string_view path);
    static AudioVca GetVCA(std::string_view path);

    static void SetListener(Vec3 position, Vec3 forward = Vec3::forward(), Vec3 up = Vec3::up(), Vec3 velocity = {});
    static Vec3 listenerPosition();

    static std::optional<AudioTableLine> HasTableKey(std::string_view key);

    // Instances alive now (debug overlay, tests).
    static int InstanceCount();
    static int PlayingVoiceCount();

    // Recording output only: the mix since the last clear, and the voices of the latest mix block.
    static const std::vector<float>& RecordedSamples();
    static void ClearRecording();
    static const std::vector<AudioVoiceGain>& LastVoiceGains();
};

}  // namespace eng
