// Timeline assets (content/timelines/NAME.json): tracks of clips, signals and markers, as authored. An
// asset is read-only once parsed and shared by every director that plays it.
//
//   { "duration": 6,                                       // optional: defaults to the end of the last clip
//     "markers": [ { "time": 2.5, "name": "Midpoint" } ],
//     "tracks": [
//       { "type": "ActivationTrack", "name": "Door", "binding": "Door",
//         "clips": [ { "start": 0.5, "duration": 2, "asset": "ActivationClip", "data": { } } ] },
//       { "type": "SignalTrack", "name": "Cues", "binding": "Skipper",
//         "signals": [ { "time": 1, "method": "NextStep", "arg": 2 } ] } ] }
//
// `type` and `asset` are registered class names; `data` is handed to the clip asset (and the track's
// own `data` to the track) to read. Clips may also say "name", "easeIn" and "easeOut" (seconds of
// weight ramp at each end).
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace eng {

// Reads authored JSON without surprises: a missing key or a value of another kind gives the fallback.
class JsonView {
public:
    JsonView() = default;
    explicit JsonView(const nlohmann::json* j) : j_(j) {}

    bool Has(std::string_view key) const;
    double Number(std::string_view key, double fallback = 0.0) const;
    float Float(std::string_view key, float fallback = 0.0f) const;
    int Int(std::string_view key, int fallback = 0) const;
    bool Bool(std::string_view key, bool fallback = false) const;
    std::string String(std::string_view key, std::string_view fallback = {}) const;
    // [x, y, z] or { "x":, "y":, "z": }.
    Vec3 Vector3(std::string_view key, const Vec3& fallback = {}) const;
    // [r, g, b, a], { "r":.. } or "#RRGGBB(AA)".
    Color ColorOf(std::string_view key, const Color& fallback = Color::white()) const;
    JsonView Child(std::string_view key) const;
    // The node itself (null when there is none).
    const nlohmann::json& raw() const;

private:
    const nlohmann::json* Get(std::string_view key) const;
    const nlohmann::json* j_ = nullptr;
};

struct TimelineClip {
    std::string name;
    double start = 0.0;
    double duration = 0.0;
    double easeIn = 0.0;
    double easeOut = 0.0;
    std::string assetClass;
    nlohmann::json data;

    double end() const { return start + duration; }
    // Inside a clip means start <= time < end.
    bool Contains(double time) const { return time >= start && time < end(); }
    // 1 inside the clip, ramping over easeIn and easeOut; 0 outside.
    double WeightAt(double time) const;
};

// A named point in time the director reports as the playhead passes it.
struct TimelineMarker {
    double time = 0.0;
    std::string name;
    nlohmann::json data;
};

// A method called by name on the components of the track's bound object as the playhead passes `time`.
struct TimelineSignal {
    double time = 0.0;
    std::string method;
    ArgValue arg;
    std::string objectArg;  // an argument naming a scene object, resolved when the signal fires
};

struct TimelineTrackInfo {
    std::string type;     // registered track class
    std::string name;     // output name, e.g. "TL Skip Track"
    std::string binding;  // default bound object (path or name), may be empty
    bool muted = false;
    nlohmann::json data;
    std::vector<TimelineClip> clips;
    std::vector<TimelineSignal> signals;
    std::vector<TimelineMarker> markers;
};

class TimelineAsset {
public:
    std::string name;
    double duration = 0.0;
    std::vector<TimelineTrackInfo> tracks;
    std::vector<TimelineMarker> markers;

    // Index of the track with that output name, or -1.
    int FindTrack(std::string_view trackName) const;

    // None (and one error line) for text that is not a timeline.
    static std::shared_ptr<const TimelineAsset> Parse(std::string_view text, std::string_view name = "timeline");
    // content/timelines/NAME.json, kept after the first load. None (and one error line) when missing.
    static std::shared_ptr<const TimelineAsset> Load(std::string_view name);
    static void ClearCache();
};

}  // namespace eng
