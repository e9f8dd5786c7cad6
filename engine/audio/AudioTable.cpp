// Reading bank files into the records of AudioTable.h, and the path checks that keep every sound file
// the content names inside the content folder.
#include "engine/audio/AudioTable.h"
#include "engine/platform/Json.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng {

using Json = nlohmann::json;

namespace {

// A missing key and a value of the wrong type both give the fallback, as in the getters below, so
// a mistake in content costs one setting and not the whole bank.
float GetFloat(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    // Through double and clamped: a silly number in content must not overflow the float.
    return static_cast<float>(std::clamp(it->get<double>(), -1e30, 1e30));
}

// Not clamped like GetFloat; callers set the lower bounds themselves.
double GetDouble(const Json& j, const char* key, double fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    return it->get<double>();
}

bool GetBool(const Json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_boolean()) return fallback;
    return it->get<bool>();
}

std::string GetString(const Json& j, const char* key, std::string fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
}

// Returns -1 for anything else, which ParseAudioGuid uses to refuse the text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Matching is exact and case-sensitive. Unknown text gives None, so the parameter is kept but
// moves nothing in the mixer.
ParameterDrive ParseDrive(const std::string& s) {
    if (s == "volume") return ParameterDrive::Volume;
    if (s == "pitch") return ParameterDrive::Pitch;
    if (s == "sound") return ParameterDrive::Sound;
    if (s == "section") return ParameterDrive::Section;
    return ParameterDrive::None;
}

// Malformed points are dropped one by one and the rest are kept. An empty result is valid:
// Evaluate then returns 1.
std::vector<std::pair<float, float>> ParseCurve(const Json& j) {
    std::vector<std::pair<float, float>> out;
    auto it = j.find("curve");
    if (it == j.end() || !it->is_array()) return out;
    for (const Json& p : *it) {
        if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
            out.emplace_back(p[0].get<float>(), p[1].get<float>());
    }
    // Evaluate walks the points in ascending order. The sort is not stable, so points that share
    // an x may come out in either order.
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return out;
}

AudioParameterDef ParseParameter(const std::string& name, const Json& j) {
    AudioParameterDef p;
    p.name = name;
    p.min = GetFloat(j, "min", 0.0f);
    p.max = GetFloat(j, "max", 1.0f);
    // A reversed range is turned round before anything is clamped to it, because std::clamp is
    // undefined when the lower bound is above the upper. With min 10, max 0 and no default, the
    // range becomes 0 to 10 and the default 0.
    if (p.max < p.min) std::swap(p.min, p.max);
    p.defaultValue = p.Clamp(GetFloat(j, "default", p.min));
    p.drives = ParseDrive(GetString(j, "drives", ""));
    p.curve = ParseCurve(j);
    p.global = GetBool(j, "global", false);
    return p;
}

// An unreadable id is logged and replaced by one derived from the path, so the entry still loads
// and has an id.
AudioGuid IdOf(const Json& j, const std::string& path) {
    std::string text = GetString(j, "id", "");
    if (!text.empty()) {
        if (auto id = ParseAudioGuid(text)) return *id;
        Log::Warning("Audio: bad id \"" + text + "\" for " + path);
    }
    return AudioGuidFromPath(path);
}

// Does not fail: missing or wrongly typed fields take defaults and numbers are brought into range
// here, so that the mixer can rely on them.
std::shared_ptr<AudioEventDef> ParseEvent(const std::string& path, const Json& j, std::string_view bank) {
    auto e = std::make_shared<AudioEventDef>();
    e->path = path;
    e->id = IdOf(j, path);
    e->bank = std::string(bank);
    if (auto it = j.find("sounds"); it != j.end() && it->is_array()) {
        for (const Json& s : *it) {
            AudioSoundDef sd;
            // A bare string is short for an object with only a file; volume and pitch keep the
            // defaults of AudioSoundDef.
            if (s.is_string()) {
                sd.file = s.get<std::string>();
            } else if (s.is_object()) {
                sd.file = GetString(s, "file", "");
                sd.volume = std::clamp(GetFloat(s, "volume", 1.0f), 0.0f, 10.0f);
                sd.pitch = std::clamp(GetFloat(s, "pitch", 1.0f), 0.01f, 16.0f);
            } else {
                // A skipped entry moves the later ones down a place, which matters when a
                // parameter picks the sound by index.
                continue;
            }
            e->sounds.push_back(std::move(sd));
        }
    }
    e->loop = GetBool(j, "loop", false);
    e->stream = GetBool(j, "stream", false);
    // The presence of the object is what makes the event 3D; an empty one is enough and gives
    // distances 1 and 20.
    if (auto it = j.find("3d"); it != j.end() && it->is_object()) {
        e->is3D = true;
        e->minDistance = std::max(0.0f, GetFloat(*it, "min", 1.0f));
        // The far distance never ends up below the near one: a min of 30 without a max gives 30
        // for both.
        e->maxDistance = std::max(e->minDistance, GetFloat(*it, "max", 20.0f));
    }
    e->bus = GetString(j, "bus", "bus:/");
    e->volume = std::clamp(GetFloat(j, "volume", 1.0f), 0.0f, 10.0f);
    e->pitch = std::clamp(GetFloat(j, "pitch", 1.0f), 0.01f, 16.0f);
    e->fadeOutMs = std::max(0.0, GetDouble(j, "fadeOut", 0.0));
    e->lengthMs = std::max(0.0, GetDouble(j, "length", 0.0));
    // Clamped before the cast, as converting a float that does not fit an int is undefined.
    // Fractions are cut off, so 99.9 becomes 99.
    e->priority = static_cast<int>(std::clamp(GetFloat(j, "priority", 128.0f), 0.0f, 256.0f));
    e->programmerSlot = GetBool(j, "programmer", false);
    // nlohmann::json keeps object keys sorted, so parameters end up in name order and not in file
    // order. When two of them drive the section or the sound, the mixer takes the first by name.
    if (auto it = j.find("parameters"); it != j.end() && it->is_object()) {
        for (auto p = it->begin(); p != it->end(); ++p)
            if (p.value().is_object()) e->parameters.push_back(ParseParameter(p.key(), p.value()));
    }
    if (auto it = j.find("markers"); it != j.end() && it->is_array()) {
        for (const Json& m : *it) {
            if (!m.is_object()) continue;
            e->markers.push_back({GetString(m, "name", ""), std::max(0.0, GetDouble(m, "time", 0.0))});
        }
        // QueueMarkers stops at the first marker past its range and so needs this order. Being
        // stable, the sort lets markers at the same time fire in file order.
        std::stable_sort(e->markers.begin(), e->markers.end(), [](auto& a, auto& b) { return a.timeMs < b.timeMs; });
    }
    if (auto it = j.find("sections"); it != j.end() && it->is_array()) {
        for (const Json& s : *it) {
            if (!s.is_object()) continue;
            // A negative start is raised to 0 before the check, so a section from -100 to 0 counts
            // as empty and is skipped.
            AudioSectionDef sec{std::max(0.0, GetDouble(s, "start", 0.0)), GetDouble(s, "end", 0.0)};
            if (sec.endMs <= sec.startMs) {
                Log::Warning("Audio: empty section skipped in " + path);
                continue;
            }
            // File order is kept because SectionFor picks by index; a skipped section shifts those
            // after it.
            e->sections.push_back(sec);
        }
    }
    return e;
}

// Like ParseEvent, falls back to defaults field by field and always returns a snapshot, even one
// that touches no bus.
std::shared_ptr<AudioSnapshotDef> ParseSnapshot(const std::string& path, const Json& j, std::string_view bank) {
    auto s = std::make_shared<AudioSnapshotDef>();
    s->path = path;
    s->id = IdOf(j, path);
    s->bank = std::string(bank);
    s->fadeInMs = std::max(0.0, GetDouble(j, "fadeIn", 0.0));
    s->fadeOutMs = std::max(0.0, GetDouble(j, "fadeOut", 0.0));
    if (auto it = j.find("buses"); it != j.end() && it->is_object()) {
        for (auto b = it->begin(); b != it->end(); ++b) {
            if (!b.value().is_object()) continue;
            AudioSnapshotBusDef bd;
            // Compared as a whole with the bus path in ResolveBuses, so the snapshot does not name
            // child buses; they are affected through their parent's gain and cutoff.
            bd.bus = b.key();
            bd.volume = std::clamp(GetFloat(b.value(), "volume", 1.0f), 0.0f, 10.0f);
            // Zero means no filter. ResolveBuses takes the logarithm of anything above it, so
            // negative values are brought to 0 here.
            bd.lowpassHz = std::max(0.0f, GetFloat(b.value(), "lowpass", 0.0f));
            s->buses.push_back(std::move(bd));
        }
    }
    return s;
}

// substr shortens the count to what is there, so a text shorter than the prefix compares unequal
// and does not throw.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

// Needs min not above max, which ParseParameter guarantees for parameters read from a bank.
float AudioParameterDef::Clamp(float v) const { return std::clamp(v, min, max); }

// Straight lines between the points and flat beyond both ends. Without a curve the result is 1,
// which is neutral because the mixer multiplies by it. With points (0, 1) and (1, 0.2), a value of
// 0.25 gives 0.8.
float AudioParameterDef::Evaluate(float v) const {
    if (curve.empty()) return 1.0f;
    if (v <= curve.front().first) return curve.front().second;
    if (v >= curve.back().first) return curve.back().second;
    for (size_t i = 1; i < curve.size(); ++i) {
        // Two inner points at the same x make a step: a value exactly on it takes the first point,
        // anything above goes on from the second.
        if (v <= curve[i].first) {
            auto [x0, y0] = curve[i - 1];
            auto [x1, y1] = curve[i];
            float t = x1 > x0 ? (v - x0) / (x1 - x0) : 1.0f;
            return y0 + (y1 - y0) * t;
        }
    }
    // Reached by a NaN, which fails every comparison above.
    return curve.back().second;
}

// Names are compared exactly; -1 means the event has no such parameter.
int AudioEventDef::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Only text that is not a JSON object fails the whole bank. Below that level a bad entry is
// skipped or given defaults and the rest still loads. The bank's name is copied into each event
// and snapshot, and the mixer passes it on when it asks for a clip.
std::optional<AudioBankData> ParseAudioBank(std::string_view name, std::string_view jsonText) {
    // Broken JSON comes back as a discarded value, so it is tested for and not caught.
    Json root = JsonParseOrDiscarded(jsonText);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Audio: bank " + std::string(name) + " is not a JSON object");
        return std::nullopt;
    }
    AudioBankData bank;
    bank.name = std::string(name);
    if (auto it = root.find("events"); it != root.end() && it->is_object()) {
        for (auto e = it->begin(); e != it->end(); ++e) {
            if (!e.value().is_object()) continue;
            // Paths are kept with their prefix, so the full text is what names the event from here
            // on.
            if (!StartsWith(e.key(), "event:/")) {
                Log::Warning("Audio: event path without \"event:/\" skipped: " + e.key());
                continue;
            }
            bank.events.push_back(ParseEvent(e.key(), e.value(), name));
        }
    }
    if (auto it = root.find("snapshots"); it != root.end() && it->is_object()) {
        for (auto s = it->begin(); s != it->end(); ++s) {
            if (!s.value().is_object()) continue;
            if (!StartsWith(s.key(), "snapshot:/")) {
                Log::Warning("Audio: snapshot path without \"snapshot:/\" skipped: " + s.key());
                continue;
            }
            bank.snapshots.push_back(ParseSnapshot(s.key(), s.value(), name));
        }
    }
    if (auto it = root.find("buses"); it != root.end() && it->is_object()) {
        for (auto b = it->begin(); b != it->end(); ++b) {
            // Unlike events and snapshots, a bus or VCA without its prefix is skipped without a
            // warning.
            if (!StartsWith(b.key(), "bus:/")) continue;
            // The key alone declares the bus; any value that is not an object means volume 1.
            float volume = b.value().is_object() ? GetFloat(b.value(), "volume", 1.0f) : 1.0f;
            bank.buses.push_back({b.key(), std::clamp(volume, 0.0f, 10.0f)});
        }
    }
    if (auto it = root.find("vcas"); it != root.end() && it->is_object()) {
        for (auto v = it->begin(); v != it->end(); ++v) {
            if (!StartsWith(v.key(), "vca:/")) continue;
            AudioVcaDef vd;
            vd.path = v.key();
            if (v.value().is_object()) {
                if (auto b = v.value().find("buses"); b != v.value().end() && b->is_array())
                    for (const Json& bus : *b)
                        if (bus.is_string()) vd.buses.push_back(bus.get<std::string>());
            }
            // Added even when it lists no buses, so the VCA exists though it controls nothing.
            bank.vcas.push_back(std::move(vd));
        }
    }
    if (auto it = root.find("globalParameters"); it != root.end() && it->is_object()) {
        for (auto g = it->begin(); g != it->end(); ++g) {
            AudioGlobalParameterDef gd;
            gd.name = g.key();
            // Without an object the parameter is still declared, with the range and default of
            // AudioGlobalParameterDef.
            if (g.value().is_object()) {
                gd.min = GetFloat(g.value(), "min", gd.min);
                gd.max = GetFloat(g.value(), "max", gd.max);
                if (gd.max < gd.min) std::swap(gd.min, gd.max);
                // A default outside the range moves to the nearest end: a range of 1 to 5 with no
                // default starts at 1. The swap above has to come first, for std::clamp needs
                // ordered bounds.
                gd.defaultValue = std::clamp(GetFloat(g.value(), "default", 0.0f), gd.min, gd.max);
            }
            bank.globals.push_back(std::move(gd));
        }
    }
    if (auto it = root.find("dialogue"); it != root.end() && it->is_object()) {
        for (auto d = it->begin(); d != it->end(); ++d) {
            AudioDialogueLine line;
            // A plain string is short for an object with just a file.
            if (d.value().is_string()) {
                line.file = d.value().get<std::string>();
            } else if (d.value().is_object()) {
                line.file = GetString(d.value(), "file", "");
                // Limited before the cast so that the number fits an int; negative indexes become
                // 0.
                line.subSound = static_cast<int>(std::clamp(GetFloat(d.value(), "index", 0.0f), 0.0f, 1e6f));
            } else {
                continue;
            }
            bank.dialogue[d.key()] = std::move(line);
        }
    }
    return bank;
}

// Braces and dashes are ignored wherever they stand, so bare digits and the form FormatAudioGuid
// writes are both read, in either case. Any other character, or a count other than 32 digits,
// gives nullopt.
std::optional<AudioGuid> ParseAudioGuid(std::string_view text) {
    std::string hex;
    for (char c : text) {
        if (c == '{' || c == '}' || c == '-') continue;
        if (HexDigit(c) < 0) return std::nullopt;
        hex.push_back(c);
    }
    if (hex.size() != 32) return std::nullopt;
    AudioGuid id{};
    // Two digits make a byte, high half first: "1f" is 1 * 16 + 15 = 31. FormatAudioGuid writes
    // them in the same order, so an id survives the round trip.
    for (size_t i = 0; i < 16; ++i)
        id[i] = static_cast<std::uint8_t>(HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]));
    return id;
}

AudioGuid AudioGuidFromPath(std::string_view path) {
    // Two FNV-1a runs with different offsets: stable across runs and machines, which is all an id
    // made up for an entry that has none needs.
    AudioGuid id{};
    // Changing these offsets or the multiplier below would change every id derived from a path,
    // and anything that stored one would no longer match.
    std::uint64_t h[2] = {14695981039346656037ull, 1099511628211ull * 31ull};
    for (int k = 0; k < 2; ++k) {
        for (char c : path) {
            // Whether char is signed depends on the platform; without the cast, bytes above 127
            // would hash differently from one to another.
            h[k] ^= static_cast<unsigned char>(c);
            h[k] *= 1099511628211ull;
        }
        // Shifts take the lowest byte first whatever the machine's byte order, so the id is the
        // same everywhere.
        for (int i = 0; i < 8; ++i) id[k * 8 + i] = static_cast<std::uint8_t>(h[k] >> (8 * i));
    }
    return id;
}

std::string FormatAudioGuid(const AudioGuid& id) {
    static const char* digits = "0123456789abcdef";
    std::string s = "{";
    for (size_t i = 0; i < 16; ++i) {
        // Dashes after bytes 4, 6, 8 and 10 give the usual 8-4-4-4-12 grouping, 38 characters with
        // the braces.
        if (i == 4 || i == 6 || i == 8 || i == 10) s.push_back('-');
        s.push_back(digits[id[i] >> 4]);
        s.push_back(digits[id[i] & 15]);
    }
    s.push_back('}');
    return s;
}

// Looks at the text alone and never at the disk; links are dealt with in SafeJoin. With plainName
// set the path must be a single name without folders.
bool IsSafeRelativePath(std::string_view path, bool plainName) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find(':') != std::string_view::npos) return false;  // drive letters, URLs
    if (path.find('\0') != std::string_view::npos) return false;
    if (plainName && path.find('/') != std::string_view::npos) return false;
    size_t start = 0;
    // The test includes the end of the path so that a trailing slash yields one last empty part:
    // "a/" is refused, just like "a//b" and "a/../b".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Checks the text first and then the resolved location. Every refusal and every file system error
// gives an empty string, which callers must test for.
std::string SafeJoin(std::string_view root, std::string_view relative, bool plainName) {
    if (root.empty() || !IsSafeRelativePath(relative, plainName)) return {};
    namespace fs = std::filesystem;
    std::error_code ec;
    // The weak form resolves links in the part that exists and accepts a missing rest, so a file
    // that is not there still gets a path. Errors go to ec instead of being thrown.
    fs::path base = fs::weakly_canonical(fs::path(root), ec);
    if (ec) return {};
    fs::path joined = fs::weakly_canonical(base / fs::path(relative), ec);
    if (ec) return {};
    // A link inside the folder may still point out of it: compare the resolved paths.
    auto b = base.begin();
    auto j = joined.begin();
    // Goes part by part, because a plain text prefix would take "/data/audio2" for something
    // inside "/data/audio".
    for (; b != base.end(); ++b, ++j) {
        if (b->empty()) break;  // a trailing separator on the root
        if (j == joined.end() || *b != *j) return {};
    }
    // The resolved path is returned, so different spellings that lead through links to one file
    // give the same text.
    return joined.string();
}

}  // namespace eng
