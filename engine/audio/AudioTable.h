// The authored side of sound: what a bank file under content/audio/banks/ says about events, snapshots,
// buses, VCAs, global parameters and dialogue lines, read into plain records. Nothing here plays; the
// mixer reads these records and the game only ever names them by path.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// 16-byte event id, written in content as "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" or 32 hex digits.
using AudioGuid = std::array<std::uint8_t, 16>;

// What a parameter's value does to its event.
enum class ParameterDrive {
    None,     // only stored (read back by the game, or used by a global effect that lives in content)
    Volume,   // gain from the curve
    Pitch,    // pitch factor from the curve
    Sound,    // value - min picks the sound (at start and at each loop)
    Section,  // value - min picks the timeline section played next
};

struct AudioParameterDef {
    std::string name;
    float min = 0.0f;
    float max = 1.0f;
    float defaultValue = 0.0f;
    ParameterDrive drives = ParameterDrive::None;
    // Linear curve of (value, factor) points for Volume and Pitch; empty means factor 1.
    std::vector<std::pair<float, float>> curve;
    // The value is read from the global parameter of the same name instead of the instance.
    bool global = false;

    float Clamp(float v) const;
    float Evaluate(float v) const;  // the curve at v (1 when there is no curve)
};

struct AudioSoundDef {
    std::string file;  // relative to content/audio/, checked when resolved
    float volume = 1.0f;
    float pitch = 1.0f;
};

struct AudioMarkerDef {
    std::string name;
    double timeMs = 0.0;
};

struct AudioSectionDef {
    double startMs = 0.0;
    double endMs = 0.0;
};

struct AudioEventDef {
    std::string path;
    AudioGuid id{};
    std::string bank;  // the bank that defined it: unloading the bank stops its instances
    std::vector<AudioSoundDef> sounds;
    bool loop = false;
    bool stream = false;  // a hint only: every sound is decoded to memory
    bool is3D = false;
    float minDistance = 1.0f;
    float maxDistance = 20.0f;
    std::string bus = "bus:/";
    float volume = 1.0f;
    float pitch = 1.0f;
    double fadeOutMs = 0.0;  // used by Stop(AllowFadeout)
    double lengthMs = 0.0;   // 0: the length of the longest sound
    int priority = 128;
    bool programmerSlot = false;
    std::vector<AudioParameterDef> parameters;
    std::vector<AudioMarkerDef> markers;  // sorted by time
    std::vector<AudioSectionDef> sections;

    int ParameterIndex(std::string_view name) const;  // -1 when absent
};

struct AudioSnapshotBusDef {
    std::string bus;
    float volume = 1.0f;     // gain at full intensity
    float lowpassHz = 0.0f;  // 0: no filter
};

struct AudioSnapshotDef {
    std::string path;
    AudioGuid id{};
    std::string bank;
    double fadeInMs = 0.0;
    double fadeOutMs = 0.0;
    std::vector<AudioSnapshotBusDef> buses;
};

struct AudioBusDef {
    std::string path;
    float volume = 1.0f;
};

struct AudioVcaDef {
    std::string path;
    std::vector<std::string> buses;
};

struct AudioGlobalParameterDef {
    std::string name;
    float min = -1e30f;
    float max = 1e30f;
    float defaultValue = 0.0f;
};

struct AudioDialogueLine {
    std::string file;
    int subSound = 0;
};

// One bank file: everything it declares. Events are shared with the instances that play them, so a
// bank can be unloaded while a voice still fades out.
struct AudioBankData {
    std::string name;
    std::string path;  // the file it came from ("" for a bank given as text)
    std::vector<std::shared_ptr<const AudioEventDef>> events;
    std::vector<std::shared_ptr<const AudioSnapshotDef>> snapshots;
    std::vector<AudioBusDef> buses;
    std::vector<AudioVcaDef> vcas;
    std::vector<AudioGlobalParameterDef> globals;
    std::map<std::string, AudioDialogueLine, std::less<>> dialogue;
};

// Reads a bank from its JSON text. Bad entries are skipped with a log line; a text that is not JSON
// gives nothing.
std::optional<AudioBankData> ParseAudioBank(std::string_view name, std::string_view jsonText);

// Parses "{8-4-4-4-12}" or 32 hex digits.
std::optional<AudioGuid> ParseAudioGuid(std::string_view text);
// A stable id made from a path, for entries that do not give one.
AudioGuid AudioGuidFromPath(std::string_view path);
std::string FormatAudioGuid(const AudioGuid& id);

// A relative path that stays inside its folder: not empty, not absolute, no "..", no backslash, no
// drive letter, no empty or "." components. With plainName only a single file name is accepted.
bool IsSafeRelativePath(std::string_view path, bool plainName = false);
// root + "/" + relative, or "" when the relative part is not safe or the result leaves root once
// links are followed.
std::string SafeJoin(std::string_view root, std::string_view relative, bool plainName = false);

}  // namespace eng
