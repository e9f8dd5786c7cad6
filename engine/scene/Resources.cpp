// Resource lookup: an index of the resource folder built on first use, the case fallback, and caches.
#include "engine/scene/Resources.h"
#include "engine/core/Strings.h"
#include "engine/platform/Json.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <system_error>
#include <unordered_map>

#include "engine/core/ContentPath.h"
#include "engine/core/Fields.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/SceneLoader.h"

namespace eng {

namespace {

// Turns resource paths into files and loaded objects. The first lookup scans the content roots
// into an index keyed by path without extension, and a later one rebuilds it if the list of roots
// has changed. Loading goes through Resolve, which refuses unacceptable paths, tries the exact key
// and then the lower-case one; the result is kept in a cache of shared pointers. Index, caches and
// recorded case mismatches live in one process-wide state. The order of the extensions here is
// also their rank when files compete for one key.
constexpr const char* kExtensions[] = {".json", ".txt", ".xml"};

// A key enters `folded` once, when it is first added to `exact`, so a folded list longer than one
// means paths that differ in case. The sorted map gives AllPaths its order.
struct Index {
    std::vector<std::filesystem::path> roots;  // the content root and overlays it was built for
    bool built = false;
    std::map<std::string, std::filesystem::path> exact;                // "HUD/x" -> file
    std::unordered_map<std::string, std::vector<std::string>> folded;  // "hud/x" -> exact paths
};

// `templates` may hold one object under two keys, the asked spelling and the real one; `texts` is
// keyed by the asked spelling. `mismatches` being a set limits the case warning to one per (asked,
// found) pair.
struct State {
    Index index;
    std::unordered_map<std::string, std::shared_ptr<const Template>> templates;
    std::unordered_map<std::string, std::shared_ptr<const TextResource>> texts;
    std::set<std::pair<std::string, std::string>> mismatches;
};

State& S() {
    // Allocated once and not deleted, so the state stays usable while other static objects are
    // destroyed at exit.
    static State* s = new State;
    return *s;
}

const bool kReset = (Statics::Register([] { Resources::ClearCache(); }), true);

void AddFolder(Index& idx, const std::filesystem::path& folder, bool localization) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    // A path an earlier folder already serves stays with it; the extension order only decides within
    // one folder.
    std::set<std::string> earlier;
    // Snapshot of the keys before the scan. Without it the rank test below could not tell this
    // folder's files from an earlier folder's, and an overlay's x.json would replace the content
    // folder's x.txt.
    for (const auto& [key, file] : idx.exact) earlier.insert(key);
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::filesystem::path& file = it->path();
        const std::string ext = Lower(file.extension().string());
        if (std::find(std::begin(kExtensions), std::end(kExtensions), ext) == std::end(kExtensions)) continue;
        std::filesystem::path rel = std::filesystem::relative(file, folder, ec);
        if (ec) continue;
        // "HUD/Score.json" becomes the key "HUD/Score"; generic_string gives forward slashes on
        // Windows too, as lookups expect.
        rel.replace_extension();
        const std::string key = rel.generic_string();
        // Localization tables are served by language name only, and a resource of that name wins.
        if (localization && (key.find('/') != std::string::npos || idx.exact.count(key))) continue;
        if (earlier.count(key)) continue;
        // One file per path: json, then txt, then xml.
        auto found = idx.exact.find(key);
        if (found != idx.exact.end()) {
            auto rank = [](const std::filesystem::path& p) {
                const std::string e = Lower(p.extension().string());
                return std::find(std::begin(kExtensions), std::end(kExtensions), e) - std::begin(kExtensions);
            };
            // With x.xml (rank 2) indexed and x.json (rank 0) met now, 0 < 2 swaps the file. The
            // key is unchanged, so `folded` needs no second entry.
            if (rank(file) < rank(found->second)) found->second = file;
            continue;
        }
        idx.exact.emplace(key, file);
        idx.folded[Lower(key)].push_back(key);
    }
}

// The roots are compared on each call, so a change of content folder takes effect at the next
// lookup. The reference returned is to shared state that a rebuild or ClearCache empties.
Index& GetIndex() {
    State& s = S();
    std::vector<std::filesystem::path> roots = ContentPath::Roots();
    if (!s.index.built || s.index.roots != roots) {
        // Other content folders: what was cached came from the old ones.
        s.templates.clear();
        s.texts.clear();
        s.index = Index{};
        s.index.roots = std::move(roots);
        s.index.built = true;
        for (const std::filesystem::path& root : s.index.roots) {
            AddFolder(s.index, root / "resources", false);
            AddFolder(s.index, root / "localization", true);
        }
    }
    return s.index;
}

// The exact key a path resolves to, or empty. `quiet` suppresses every log line.
std::string Resolve(std::string_view path, bool quiet) {
    if (!Resources::IsSafePath(path)) {
        if (!quiet)
            Log::Error("Resource path \"" + std::string(path) + "\" refused: it must stay inside the resources");
        return {};
    }
    Index& idx = GetIndex();
    const std::string key(path);
    if (idx.exact.count(key)) return key;
    auto it = idx.folded.find(Lower(path));
    if (it == idx.folded.end()) {
        if (!quiet) Log::Warning("Resource \"" + key + "\" not found");
        return {};
    }
    // HUD/x and Hud/x share the folded key "hud/x". Asking for "hud/x" cannot choose between them
    // and yields nothing, while either exact spelling was already answered above.
    if (it->second.size() > 1) {
        if (!quiet) Log::Error("Resource \"" + key + "\" is ambiguous: several paths differ from it only in case");
        return {};
    }
    const std::string& found = it->second.front();
    if (!quiet) {
        if (S().mismatches.insert({key, found}).second)
            Log::Warning("Resource \"" + key + "\" found as \"" + found + "\" (case differs)");
    }
    return found;
}

}  // namespace

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    // `start` may equal the size: for "a/" the second pass starts at 2, sees an empty segment and
    // refuses the path. For "a" it becomes 2, past the size of 1, and the loop ends.
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view seg = path.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        start = end + 1;
    }
    return true;
}

std::filesystem::path Resources::Find(std::string_view path) {
    const std::string key = Resolve(path, false);
    if (key.empty()) return {};
    return GetIndex().exact[key];
}

bool Resources::Exists(std::string_view path) { return !Resolve(path, true).empty(); }

std::vector<std::string> Resources::AllPaths() {
    std::vector<std::string> out;
    for (const auto& [k, v] : GetIndex().exact) out.push_back(k);
    return out;
}

std::vector<std::pair<std::string, std::string>> Resources::CaseMismatches() {
    return {S().mismatches.begin(), S().mismatches.end()};
}

// Objects already handed out live on through their shared pointers; a later Load makes new ones.
void Resources::ClearCache() {
    State& s = S();
    s.index = Index{};
    s.templates.clear();
    s.texts.clear();
    s.mismatches.clear();
}

template <>
std::shared_ptr<const Template> Resources::Load<Template>(std::string_view path) {
    // Must come before the cache lookup, because a hit there returns without going through
    // Resolve.
    GetIndex();  // drops the caches when the content root changed
    State& s = S();
    if (auto it = s.templates.find(std::string(path)); it != s.templates.end()) return it->second;
    const std::string key = Resolve(path, false);
    if (key.empty()) return nullptr;
    // Reached when the asked spelling is new but the file was loaded before. The alias makes both
    // spellings share one Template and spares the next request the Resolve call.
    if (auto it = s.templates.find(key); it != s.templates.end()) {
        s.templates.emplace(std::string(path), it->second);
        return it->second;
    }
    const std::filesystem::path file = GetIndex().exact[key];
    std::string text;
    // Failures are not cached, so asking again reads the file and logs again.
    if (file.extension() != ".json" || !ReadTextInto(file, text)) {
        Log::Warning("Resource \"" + key + "\" is not a template");
        return nullptr;
    }
    Json doc = JsonParseOrDiscarded(text);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("root") || !doc["root"].is_object()) {
        Log::Warning("Resource \"" + key + "\" is not a template (a JSON object with a \"root\" object)");
        return nullptr;
    }
    auto t = std::make_shared<const Template>(key, std::move(doc["root"]));
    s.templates.emplace(key, t);
    if (key != path) s.templates.emplace(std::string(path), t);
    return t;
}

template <>
std::shared_ptr<const TextResource> Resources::Load<TextResource>(std::string_view path) {
    GetIndex();
    State& s = S();
    if (auto it = s.texts.find(std::string(path)); it != s.texts.end()) return it->second;
    const std::string key = Resolve(path, false);
    if (key.empty()) return nullptr;
    auto r = std::make_shared<TextResource>();
    r->path = key;
    if (!ReadTextInto(GetIndex().exact[key], r->text)) {
        Log::Warning("Resource \"" + key + "\" could not be read");
        return nullptr;
    }
    s.texts.emplace(std::string(path), r);
    return r;
}

std::shared_ptr<const Template> TemplateRef::Get() const {
    // An unset reference gives null quietly, without the error Resolve would log for an empty
    // path.
    if (path_.empty()) return nullptr;
    return Resources::Load<Template>(path_);
}

}  // namespace eng
