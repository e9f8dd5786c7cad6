// Parsing and caching of timeline assets. Authored files are trusted for nothing: every value is checked
// for its kind, bad entries are skipped with a warning, and a file that is not JSON gives no asset.
#include "engine/timeline/TimelineAsset.h"
#include "engine/platform/Json.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <limits>
#include <map>

#include "engine/core/ContentPath.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace eng {

using nlohmann::json;

// ---- JsonView ----

const json* JsonView::Get(std::string_view key) const {
    // A view over nothing, or over a value that is not an object, answers like a missing key, so
    // the typed readers below need no check of their own. The pointer returned points into the
    // parsed document and lasts only as long as that document does.
    if (!j_ || !j_->is_object()) return nullptr;
    auto it = j_->find(key);
    return it == j_->end() ? nullptr : &*it;
}

bool JsonView::Has(std::string_view key) const { return Get(key) != nullptr; }

double JsonView::Number(std::string_view key, double fallback) const {
    const json* v = Get(key);
    if (v && v->is_number()) return v->get<double>();
    if (v && v->is_boolean()) return v->get<bool>() ? 1.0 : 0.0;
    return fallback;
}

float JsonView::Float(std::string_view key, float fallback) const { return static_cast<float>(Number(key, fallback)); }

int JsonView::Int(std::string_view key, int fallback) const {
    const json* v = Get(key);
    // Clamped into int range first: converting a larger number is undefined.
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Unsigned must be tested first, because nlohmann's is_number_integer is also true for
    // unsigned values, and a huge one read as int64 would come out negative. Here 3000000000
    // becomes INT_MAX, 2147483647.
    if (v && v->is_number_unsigned())
        return static_cast<int>(std::min<std::uint64_t>(v->get<std::uint64_t>(), INT_MAX));
    if (v && v->is_number_integer())
        return static_cast<int>(std::clamp<std::int64_t>(v->get<std::int64_t>(), INT_MIN, INT_MAX));
    // Only floating-point values get this far. The cast cuts toward zero, so 2.9 gives 2 and -2.9
    // gives -2.
    if (v && v->is_number()) return static_cast<int>(std::clamp(v->get<double>(), lo, hi));
    if (v && v->is_boolean()) return v->get<bool>() ? 1 : 0;
    return fallback;
}

bool JsonView::Bool(std::string_view key, bool fallback) const {
    const json* v = Get(key);
    if (v && v->is_boolean()) return v->get<bool>();
    if (v && v->is_number()) return v->get<double>() != 0.0;
    return fallback;
}

std::string JsonView::String(std::string_view key, std::string_view fallback) const {
    const json* v = Get(key);
    if (v && v->is_string()) return v->get<std::string>();
    return std::string(fallback);
}

namespace {
// Fills out[] from an array by position or from an object by the given names. It may return false
// with some entries already overwritten, so callers pass a scratch copy and drop it on failure.
bool ReadFloats(const json& v, const char* const* names, int count, float* out) {
    if (v.is_array()) {
        // Four floats are a colour, whose last one may be left out: with count 4, three entries
        // pass and out[3] keeps the value the caller put there.
        if (static_cast<int>(v.size()) < count - (count == 4 ? 1 : 0)) return false;
        for (int i = 0; i < count && i < static_cast<int>(v.size()); ++i) {
            if (!v[i].is_number()) return false;
            out[i] = v[i].get<float>();
        }
        return true;
    }
    if (v.is_object()) {
        // A key that is missing or not a number leaves out[i] alone, so { "y": 5 } over a fallback
        // of (1, 2, 3) gives (1, 5, 3).
        for (int i = 0; i < count; ++i) {
            auto it = v.find(names[i]);
            if (it != v.end() && it->is_number()) out[i] = it->get<float>();
        }
        return true;
    }
    return false;
}
}  // namespace

Vec3 JsonView::Vector3(std::string_view key, const Vec3& fallback) const {
    const json* v = Get(key);
    if (!v) return fallback;
    static const char* const names[] = {"x", "y", "z"};
    float f[3] = {fallback.x, fallback.y, fallback.z};
    // Two entries mean x and y with z at 0, not the fallback's z: [4, 5] gives (4, 5, 0) whatever
    // the fallback is. The count passed below is then 2, so ReadFloats does not refuse the short
    // array.
    if (v->is_array() && v->size() == 2) f[2] = 0.0f;
    if (v->is_array() && v->size() < 2) return fallback;
    if (!ReadFloats(*v, names, v->is_array() ? std::min<int>(3, static_cast<int>(v->size())) : 3, f)) return fallback;
    return {f[0], f[1], f[2]};
}

Color JsonView::ColorOf(std::string_view key, const Color& fallback) const {
    const json* v = Get(key);
    if (!v) return fallback;
    if (v->is_string()) {
        Color c;
        return Color::TryParseHex(v->get<std::string>(), c) ? c : fallback;
    }
    static const char* const names[] = {"r", "g", "b", "a"};
    // Alpha starts at 1 and not at the fallback's alpha, so a colour authored without one comes
    // out opaque.
    float f[4] = {fallback.r, fallback.g, fallback.b, 1.0f};
    if (v->is_array() && v->size() < 3) return fallback;
    if (!ReadFloats(*v, names, 4, f)) return fallback;
    return {f[0], f[1], f[2], f[3]};
}

// A missing key gives a view over nothing, so lookups can be chained and the last reader still
// returns its fallback.
JsonView JsonView::Child(std::string_view key) const { return JsonView(Get(key)); }

const json& JsonView::raw() const {
    static const json null;
    return j_ ? *j_ : null;
}

// ---- clips ----

double TimelineClip::WeightAt(double time) const {
    if (!Contains(time)) return 0.0;
    double w = 1.0;
    // Both ramps are worked out and the smaller one wins, so overlapping ramps neither add up nor
    // multiply. With start 0, duration 2, easeIn 1 and easeOut 1.5, time 0.75 gives min(0.75, 1.25
    // / 1.5) = 0.75, and time 1 gives 1 / 1.5, about 0.67.
    if (easeIn > 0.0 && time - start < easeIn) w = std::min(w, (time - start) / easeIn);
    if (easeOut > 0.0 && end() - time < easeOut) w = std::min(w, (end() - time) / easeOut);
    return std::clamp(w, 0.0, 1.0);
}

int TimelineAsset::FindTrack(std::string_view trackName) const {
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (tracks[i].name == trackName) return static_cast<int>(i);
    return -1;
}

// ---- parsing ----

namespace {

std::vector<TimelineMarker> ReadMarkers(const json& list) {
    std::vector<TimelineMarker> out;
    if (!list.is_array()) return out;
    for (const json& m : list) {
        JsonView v(&m);
        TimelineMarker mk;
        mk.time = std::max(0.0, v.Number("time"));
        mk.name = v.String("name");
        if (m.is_object() && m.contains("data")) mk.data = m["data"];
        out.push_back(std::move(mk));
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return out;
}

// An argument as authored: a number, a boolean, a string, [x, y] or [x, y, z], or { "object": "path" }.
bool ReadArg(const json& a, TimelineSignal& s) {
    if (a.is_null()) return true;
    // Integers have to be tested before numbers in general, since is_number is true for both and 2
    // would otherwise arrive as a float.
    if (a.is_boolean()) s.arg = a.get<bool>();
    else if (a.is_number_integer()) s.arg = static_cast<int>(a.get<std::int64_t>());
    else if (a.is_number()) s.arg = a.get<float>();
    else if (a.is_string()) s.arg = a.get<std::string>();
    else if (a.is_array() && (a.size() == 2 || a.size() == 3) &&
             std::all_of(a.begin(), a.end(), [](const json& e) { return e.is_number(); })) {
        if (a.size() == 2) s.arg = Vec2(a[0].get<float>(), a[1].get<float>());
        else s.arg = Vec3(a[0].get<float>(), a[1].get<float>(), a[2].get<float>());
    } else if (a.is_object() && a.contains("object") && a["object"].is_string()) {
        s.objectArg = a["object"].get<std::string>();
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<const TimelineAsset> TimelineAsset::Parse(std::string_view text, std::string_view name) {
    const json root = JsonParseOrDiscarded(text);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Timeline \"" + std::string(name) + "\" is not a JSON object");
        return nullptr;
    }
    auto asset = std::make_shared<TimelineAsset>();
    asset->name = std::string(name);
    JsonView top(&root);
    // Latest moment used by a clip end, signal or marker, muted tracks included; it becomes the
    // duration when the file gives none.
    double lastEnd = 0.0;
    if (auto it = root.find("tracks"); it != root.end() && it->is_array()) {
        int index = 0;
        for (const json& t : *it) {
            ++index;
            if (!t.is_object()) {
                Log::Warning("Timeline \"" + asset->name + "\": track " + std::to_string(index) + " skipped");
                continue;
            }
            JsonView tv(&t);
            TimelineTrackInfo track;
            track.type = tv.String("type", "TimelineTrack");
            // Unnamed tracks take their type as name, so two unnamed tracks of one type share it.
            // FindTrack then returns the first, and the second can only be reached by index.
            track.name = tv.String("name", track.type);
            track.binding = tv.String("binding");
            track.muted = tv.Bool("muted");
            if (auto d = t.find("data"); d != t.end()) track.data = *d;
            if (auto cl = t.find("clips"); cl != t.end() && cl->is_array()) {
                for (const json& c : *cl) {
                    JsonView cv(&c);
                    if (!c.is_object() || !cv.Has("start")) {
                        Log::Warning("Timeline \"" + asset->name + "\": a clip of \"" + track.name +
                                     "\" has no start; skipped");
                        continue;
                    }
                    TimelineClip clip;
                    clip.name = cv.String("name");
                    clip.start = std::max(0.0, cv.Number("start"));
                    // A missing or negative duration becomes 0. Such a clip contains no time at
                    // all, since Contains needs start <= time < end, and its weight is 0
                    // throughout.
                    clip.duration = std::max(0.0, cv.Number("duration"));
                    clip.easeIn = std::max(0.0, cv.Number("easeIn"));
                    clip.easeOut = std::max(0.0, cv.Number("easeOut"));
                    clip.assetClass = cv.String("asset");
                    if (auto d = c.find("data"); d != c.end()) clip.data = *d;
                    lastEnd = std::max(lastEnd, clip.end());
                    track.clips.push_back(std::move(clip));
                }
            }
            if (auto sg = t.find("signals"); sg != t.end() && sg->is_array()) {
                for (const json& s : *sg) {
                    JsonView sv(&s);
                    TimelineSignal sig;
                    sig.time = std::max(0.0, sv.Number("time"));
                    sig.method = sv.String("method");
                    const json* a = nullptr;
                    if (s.is_object())
                        if (auto ai = s.find("arg"); ai != s.end()) a = &*ai;
                    // The pointer stays null when there is no "arg" key, and the signal is then
                    // kept with its default argument. A refused argument drops this one signal,
                    // not the track.
                    if (sig.method.empty() || (a && !ReadArg(*a, sig))) {
                        Log::Warning("Timeline \"" + asset->name + "\": a signal of \"" + track.name +
                                     "\" has no method or an unreadable argument; skipped");
                        continue;
                    }
                    lastEnd = std::max(lastEnd, sig.time);
                    track.signals.push_back(std::move(sig));
                }
                // Sorted after all are read, as the file may list them in any order; signals at
                // one time keep their authored order.
                std::stable_sort(track.signals.begin(), track.signals.end(),
                                 [](const auto& a, const auto& b) { return a.time < b.time; });
            }
            if (auto mk = t.find("markers"); mk != t.end()) track.markers = ReadMarkers(*mk);
            for (const auto& m : track.markers) lastEnd = std::max(lastEnd, m.time);
            asset->tracks.push_back(std::move(track));
        }
    }
    if (auto mk = root.find("markers"); mk != root.end()) asset->markers = ReadMarkers(*mk);
    for (const auto& m : asset->markers) lastEnd = std::max(lastEnd, m.time);
    // An authored duration wins even when content runs past it. Without one, a clip from 0.5
    // lasting 2 and a signal at 3 give max(2.5, 3) = 3.
    asset->duration = top.Has("duration") ? std::max(0.0, top.Number("duration")) : lastEnd;
    return asset;
}

namespace {

std::map<std::string, std::shared_ptr<const TimelineAsset>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const TimelineAsset>, std::less<>> cache;
    static const bool registered = (Statics::Register([] { TimelineAsset::ClearCache(); }), true);
    (void)registered;
    // Assets are files under the content root; another root means another set of files.
    static std::filesystem::path from;
    // Checked on each call, so entries read under the former root are not handed out once the root
    // has changed. Assets still held elsewhere live on through their shared_ptr.
    if (auto root = ContentPath::Root(); root != from) {
        cache.clear();
        from = std::move(root);
    }
    return cache;
}

}  // namespace

std::shared_ptr<const TimelineAsset> TimelineAsset::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    // Two dots anywhere are refused, so "a..b" is too; a slash is accepted and reaches a subfolder
    // of timelines.
    if (name.empty() || name.find("..") != std::string_view::npos) {
        Log::Error("Timeline name \"" + std::string(name) + "\" refused");
        return nullptr;
    }
    const std::string path = ContentPath::Root().string() + "/timelines/" + std::string(name) + ".json";
    const FileRead<std::string> text = ReadTextFile(path);
    if (!text) {
        Log::Error("Timeline \"" + std::string(name) + "\" not found (" + text.message + ")");
        return nullptr;
    }
    auto asset = Parse(*text, name);
    // Only a parsed asset is kept. A missing or broken file is read and reported again on the next
    // Load, so it can be corrected while running.
    if (asset) cache.emplace(std::string(name), asset);
    return asset;
}

void TimelineAsset::ClearCache() { Cache().clear(); }

}  // namespace eng
