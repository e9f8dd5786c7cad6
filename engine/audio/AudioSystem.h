// Inside the audio layer: the state behind the Audio facade, shared by the API side (Audio.cpp) and
// the mixer (AudioMixer.cpp). Not for use outside engine/audio.
#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioTable.h"

namespace eng::audio_detail {

enum class SlotKind { Event, Snapshot, Silent };

struct InstanceSlot {
    std::uint32_t generation = 0;  // 0: free; otherwise the handle generation that names it
    SlotKind kind = SlotKind::Silent;
    std::string path;
    std::shared_ptr<const AudioEventDef> event;        // Event kind
    std::shared_ptr<const AudioSnapshotDef> snapshot;  // Snapshot kind
    int bus = 0;

    AudioPlaybackState state = AudioPlaybackState::Stopped;
    bool released = false;
    bool paused = false;
    bool stopNotificationPending = false;  // freed only after OnStopped has run
    float volume = 1.0f;
    float pitch = 1.0f;
    int priority = 128;
    std::vector<float> parameters;                              // one per parameter of the event
    std::map<std::string, float, std::less<>> looseParameters;  // what a Silent instance was given

    Vec3 position{};
    Vec3 velocity{};
    AudioPositionProvider follow;
    bool distanceOverride = false;
    float minDistance = 1.0f;
    float maxDistance = 20.0f;

    std::any userData;
    std::function<void(const std::string&)> onMarker;
    std::function<void(const std::string&, double)> onTimedMarker;
    std::function<void()> onStopped;
    std::string programmerKey;

    // Playback, in frames at the mixer rate. The timeline moves with pitch, like the sound it plays.
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioClip> programmerClip;
    float soundVolume = 1.0f;
    float soundPitch = 1.0f;
    double timeline = 0.0;
    // Where the timeline stood at the end of the latest block that moved it, in output frames mixed so
    // far, and the pace it moved at: what the card has not played yet is taken back off when asked.
    std::uint64_t mixedAt = 0;
    float lastPitch = 1.0f;
    int section = -1;  // -1: the plain timeline
    double fadeTotal = 0.0;
    double fadeLeft = 0.0;
    bool hasLastGain = false;
    float lastLeft = 0.0f;
    float lastRight = 0.0f;
    float filterLeft = 0.0f;
    float filterRight = 0.0f;
    std::uint64_t startOrder = 0;

    double intensity = 0.0;  // snapshots: 0..1 of their effect
};

struct BusState {
    std::string path;
    int parent = -1;
    float volume = 1.0f;
    bool mute = false;
    bool paused = false;
    // Resolved each mix block from the chain, VCAs and snapshots.
    float gain = 1.0f;
    bool heldPaused = false;
    float lowpassHz = 0.0f;
};

struct VcaState {
    std::string path;
    float volume = 1.0f;
    bool mute = false;
    bool paused = false;
    std::vector<int> buses;
};

struct BankRecord {
    AudioBankData data;
    AudioSampleState samples = AudioSampleState::Unloaded;
    std::set<std::string> clipFiles;  // resolved file paths this bank decoded
};

// Sample data decoded on a loading thread. The thread only fills `clips` and `problems`; the main
// thread merges them into the cache in the audio pass (or at once when someone needs a clip).
struct DecodeJob {
    std::string bank;
    std::vector<std::string> files;  // resolved paths
    std::vector<std::shared_ptr<AudioClip>> clips;
    std::vector<std::string> problems;
    std::atomic<bool> done{false};
    std::thread worker;
};

struct Notification {
    bool stopped = false;  // otherwise a marker
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    std::string marker;
    double seconds = 0.0;  // the marker's place on the timeline
};

struct System {
    AudioSettings settings;
    std::string contentDir;
    std::string audioDir;  // contentDir + "/audio"
    AudioOutput output;
    std::uint32_t epoch = 0;

    std::vector<BankRecord> banks;  // load order; later banks win on a shared path
    std::unordered_map<std::string, std::shared_ptr<const AudioEventDef>> events;
    std::unordered_map<std::string, std::shared_ptr<const AudioSnapshotDef>> snapshots;
    std::map<AudioGuid, std::string> ids;

    std::vector<BusState> buses;
    std::unordered_map<std::string, int> busIndex;
    std::vector<VcaState> vcas;
    std::unordered_map<std::string, int> vcaIndex;
    std::map<std::string, float, std::less<>> globals;
    std::map<std::string, AudioGlobalParameterDef, std::less<>> globalDefs;

    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;  // null: could not be read
    std::vector<std::unique_ptr<DecodeJob>> jobs;
    std::shared_ptr<std::mutex> decodeLock = std::make_shared<std::mutex>();
    std::set<std::string, std::less<>> loggedOnce;

    std::vector<InstanceSlot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<Notification> pending;

    Vec3 listenerPosition{};
    Vec3 listenerForward = Vec3::forward();
    Vec3 listenerUp = Vec3::up();
    Vec3 listenerVelocity{};

    std::uint32_t rng = 12345;
    std::uint64_t startCounter = 0;
    std::uint64_t mixedFrames = 0;  // output frames mixed since Init
    std::vector<float> mixBuffer;
    std::vector<AudioVoiceGain> lastGains;

    // Helpers shared by both halves.
    AudioInstance NewInstance(SlotKind kind, const std::string& path, std::shared_ptr<const AudioEventDef> event,
                              std::shared_ptr<const AudioSnapshotDef> snapshot);
    InstanceSlot* Find(std::uint32_t slot, std::uint32_t generation);
    int EnsureBus(const std::string& path);
    ~System();
    std::shared_ptr<AudioClip> Clip(const std::string& relativeFile, const std::string& bank);
    std::string ResolveFile(const std::string& relativeFile);  // "" (logged once) when refused
    void StartDecoding(const std::string& bank, std::vector<std::string> files);
    void PollJobs(bool wait);
    void StopSlot(std::uint32_t index, AudioStopMode mode);
    void BeginPlayback(std::uint32_t index);
    double LengthFrames(const InstanceSlot& s) const;
    float Random01();
    bool LogOnce(const std::string& key, const std::string& text, bool warning);
    void RebuildTables();

    // The mixer (AudioMixer.cpp).
    void Mix(size_t frames);
    void ResolveBuses();
    void ProcessSnapshot(InstanceSlot& s, size_t frames);
    void ProcessEvent(std::uint32_t index, size_t frames, bool render);
    void ChooseSound(InstanceSlot& s);
    float ParameterValue(const InstanceSlot& s, int index) const;
    int SectionFor(const InstanceSlot& s) const;
    void QueueMarkers(std::uint32_t index, double from, double to, bool inclusiveEnd);
};

System* Sys();  // null when audio is not initialised

}  // namespace eng::audio_detail
